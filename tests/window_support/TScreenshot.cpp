/*
 * Has xwd dump a window to a file and decodes that into 0xRRGGBB values. The header is read as
 * big-endian words, while the pixels follow the byte order and colour masks that the header gives.
 * The members change only once the checks have passed, so a refused file leaves the earlier
 * picture in place.
 */
#include "tests/window_support/TScreenshot.h"

#include <chrono>

#include "tests/window_support/TChild.h"

using namespace std::chrono_literals;

bool TScreenshot::ReadXwd(const std::string& Path) {
  const std::string data = ReadAll(Path);
  auto card32 = [&](std::size_t Offset) {
    const auto* b = reinterpret_cast<const unsigned char*>(data.data() + Offset);
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
  };
  // card32 does not check its offset, so this test must come before its first call; the last word
  // read ends at byte 80.
  if (data.size() < 100) return false;
  const std::uint32_t headerSize = card32(0), format = card32(8), width = card32(16), height = card32(20),
                      byteOrder = card32(28), bitsPerPixel = card32(44), bytesPerLine = card32(48),
                      redMask = card32(56), greenMask = card32(60), blueMask = card32(64), ncolors = card32(76);
  // Pixels of 24 or 32 bits; rows may be padded beyond width x pixel size.
  const std::uint32_t bytesPerPixel = bitsPerPixel / 8;
  if (format != 2 || (bytesPerPixel != 3 && bytesPerPixel != 4) || bytesPerLine < width * bytesPerPixel)
    return false;
  // The pixels follow the header and a colour table of 12 bytes an entry: a header of 107 bytes
  // and 256 entries put them at 107 + 3072 = 3179.
  const std::size_t pixels = headerSize + ncolors * 12;
  if (data.size() < pixels + std::size_t(bytesPerLine) * height) return false;
  // Shifts the pixel by the mask's trailing zeros: mask 0xFF00 gives a shift of 8, so 0x123456
  // yields 0x34.
  auto channel = [](std::uint32_t Pixel, std::uint32_t Mask) {
    int shift = 0;
    while (Mask && !(Mask & 1)) {
      Mask >>= 1;
      ++shift;
    }
    return (Pixel >> shift) & 0xFF;
  };
  FWidth = static_cast<int>(width);
  FHeight = static_cast<int>(height);
  FRgb.resize(std::size_t(width) * height);
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      const auto* b =
          reinterpret_cast<const unsigned char*>(data.data() + pixels + y * bytesPerLine + x * bytesPerPixel);
      std::uint32_t p = 0;
      for (std::uint32_t i = 0; i < bytesPerPixel; ++i) {
        // Byte order 0 means lowest byte first. Otherwise the index runs backwards, so bytes 12 34
        // 56 give 0x123456.
        const std::uint32_t byte = byteOrder == 0 ? b[i] : b[bytesPerPixel - 1 - i];
        p |= byte << (8 * i);
      }
      FRgb[std::size_t(y) * width + x] = (channel(p, redMask) << 16) | (channel(p, greenMask) << 8) |
                                         channel(p, blueMask);
    }
  return true;
}

bool TScreenshot::Take(const std::string& DisplayEnv, const std::string& Path, const std::string& Window) {
  std::vector<std::string> args{"xwd", "-silent", "-out", Path};
  if (Window.empty()) args.push_back("-root");
  else args.insert(args.end(), {"-id", Window});
  TChild xwd(args, {DisplayEnv}, "");
  return xwd.Wait(10s) == 0 && ReadXwd(Path);
}
