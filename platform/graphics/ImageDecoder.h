#pragma once
// Decoding picture files (BMP of 1, 4, 8, 16, 24 or 32 bits, and PNG) into
// Cairo ARGB32 surfaces, through stb_image.
#include <cairo.h>

#include <cstddef>
#include <string>

namespace dgse {

// A new surface (the caller destroys it), or null with Problem saying why
// when the bytes are not a picture of a known format. The header is judged
// first (ImageHeader.h): a picture larger than the limits, or than its
// bytes can hold, is refused before anything is allocated for it.
cairo_surface_t* DecodeImage(const unsigned char* Data, std::size_t Size, std::string& Problem);

}  // namespace dgse
