#include "drawgridse/platform/graphics/ImageHeader.h"

#include <cstdint>

namespace dgse {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the OS/2 header: 16-bit sides, 3-byte colours
constexpr std::uint32_t kInfoHeaderSize = 40;

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;

std::uint32_t Get16(const unsigned char* p) { return static_cast<std::uint32_t>(p[0] | (p[1] << 8)); }
std::uint32_t Get32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool KnownHeaderSize(unsigned long long Size) {
  return Size == kCoreHeaderSize || Size == kInfoHeaderSize || Size == 56 || Size == 108 || Size == 124;
}

bool KnownBitDepth(unsigned long long Bits) {
  return Bits == 1 || Bits == 4 || Bits == 8 || Bits == 16 || Bits == 24 || Bits == 32;
}

}  // namespace

std::string CheckImageSize(long long Width, long long Height) {
  if (Width <= 0 || Height <= 0)
    return "its size " + std::to_string(Width) + " x " + std::to_string(Height) + " is empty";
  if (Width > kMaxImageSide || Height > kMaxImageSide || Width * Height > kMaxImagePixels)
    return "its size " + std::to_string(Width) + " x " + std::to_string(Height) + " is beyond the limit of " +
           std::to_string(kMaxImagePixels) + " pixels, " + std::to_string(kMaxImageSide) + " a side";
  return std::string();
}

namespace {

// The fields of the file and bitmap headers that decide how many bytes the
// picture takes, each read in 64 bits so that nothing a header says can
// overflow the arithmetic that judges it.
struct TBmpHeader {
  unsigned long long PixelOffset = 0;
  unsigned long long HeaderSize = 0;
  bool Core = false;
  long long Width = 0;
  long long Height = 0;  // negative: stored top row first
  unsigned long long Planes = 0;
  unsigned long long Bits = 0;
  unsigned long long Compression = kRgb;
  unsigned long long ColoursUsed = 0;
};

TBmpHeader ReadBmpHeader(const unsigned char* Data) {
  const unsigned char* h = Data + kFileHeaderSize;
  auto signed32 = [](std::uint32_t v) -> long long { return static_cast<std::int32_t>(v); };
  TBmpHeader b;
  b.PixelOffset = Get32(Data + 10);
  b.HeaderSize = Get32(h);
  b.Core = b.HeaderSize == kCoreHeaderSize;
  b.Width = b.Core ? Get16(h + 4) : signed32(Get32(h + 4));
  b.Height = b.Core ? Get16(h + 6) : signed32(Get32(h + 8));
  b.Planes = Get16(h + (b.Core ? 8 : 12));
  b.Bits = Get16(h + (b.Core ? 10 : 14));
  if (!b.Core) {
    b.Compression = Get32(h + 16);
    b.ColoursUsed = Get32(h + 32);
  }
  return b;
}

// Where the colour masks and the palette end; fails with Problem set when
// the palette is more than the bit depth can index.
bool TablesEnd(const TBmpHeader& b, unsigned long long& End, std::string& Problem) {
  End = kFileHeaderSize + b.HeaderSize;
  // The three masks of a bit-field picture follow the shorter headers.
  if (b.Compression == kBitFields && (b.HeaderSize == kInfoHeaderSize || b.HeaderSize == 56)) End += 12;
  if (b.Bits > 8) return true;
  const unsigned long long most = 1ULL << b.Bits;
  const unsigned long long colours = b.ColoursUsed == 0 ? most : b.ColoursUsed;
  if (colours > most) {
    Problem = "its palette of " + std::to_string(colours) + " colours is more than " + std::to_string(b.Bits) +
              " bits can use";
    return false;
  }
  End += colours * (b.Core ? 3 : 4);
  return true;
}

}  // namespace

std::string CheckBmpHeader(const unsigned char* Data, std::size_t Size) {
  if (Size < kFileHeaderSize + 4) return "the file header is truncated";
  const std::uint32_t headerSize = Get32(Data + kFileHeaderSize);
  if (!KnownHeaderSize(headerSize))
    return "its header size " + std::to_string(headerSize) + " is not one of a BMP";
  if (Size < kFileHeaderSize + headerSize) return "the bitmap header is truncated";
  const TBmpHeader b = ReadBmpHeader(Data);

  const long long rows = b.Height < 0 ? -b.Height : b.Height;
  if (b.Width < 0) return "its width " + std::to_string(b.Width) + " is negative";
  if (std::string problem = CheckImageSize(b.Width, rows); !problem.empty()) return problem;
  if (b.Planes != 1) return "it has " + std::to_string(b.Planes) + " planes, not 1";
  if (!KnownBitDepth(b.Bits)) return "its bit depth " + std::to_string(b.Bits) + " is not 1, 4, 8, 16, 24 or 32";
  if (b.Compression != kRgb && !(b.Compression == kBitFields && (b.Bits == 16 || b.Bits == 32)))
    return "its compression " + std::to_string(b.Compression) + " is not supported at " + std::to_string(b.Bits) +
           " bits";

  unsigned long long tablesEnd = 0;
  std::string problem;
  if (!TablesEnd(b, tablesEnd, problem)) return problem;
  if (tablesEnd > Size) return "its palette is truncated";
  if (b.PixelOffset < tablesEnd) return "its pixels start inside its palette";

  // The last row needs its pixels only, not the padding after them: files
  // that end there are common, and the decoder reads them whole.
  const unsigned long long rowBits = static_cast<unsigned long long>(b.Width) * b.Bits;
  const unsigned long long stride = (rowBits + 31) / 32 * 4;
  const unsigned long long need = stride * (static_cast<unsigned long long>(rows) - 1) + (rowBits + 7) / 8;
  const unsigned long long have = b.PixelOffset <= Size ? Size - b.PixelOffset : 0;
  if (have < need)
    return "its " + std::to_string(b.Width) + " x " + std::to_string(rows) + " pixels need " +
           std::to_string(need) + " bytes, the file holds " + std::to_string(have);
  return std::string();
}

}  // namespace dgse
