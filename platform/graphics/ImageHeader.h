#pragma once
// What a picture file's header promises, checked before a single pixel is
// decoded: a few bytes must not make the decoder allocate what the file
// cannot fill, so a header's size is held against fixed limits and, for a
// BMP, against the bytes the file really has.
#include <cstddef>
#include <string>

namespace dgse {

// No side longer than an image surface can have, and no more pixels than
// 128 MB of them.
inline constexpr long long kMaxImageSide = 32767;
inline constexpr long long kMaxImagePixels = 1LL << 25;

// Empty when a picture of Width x Height pixels is within the limits;
// otherwise what is wrong, in words for a message.
std::string CheckImageSize(long long Width, long long Height);

// The same for bytes that start as a BMP: empty when the header describes
// a picture the decoder can read (an uncompressed or bit-field BMP of 1, 4,
// 8, 16, 24 or 32 bits) whose palette and pixels the bytes hold in full.
std::string CheckBmpHeader(const unsigned char* Data, std::size_t Size);

}  // namespace dgse
