#include "platform/graphics/ImageDecoder.h"

#include <climits>
#include <cstdint>

// stb_image is compiled here, with static linkage, so that no other library
// that embeds it can clash with this copy.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_FAILURE_STRINGS
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

unsigned ReadLE(const unsigned char* P, int Bytes) {
  unsigned V = 0;
  for (int i = Bytes - 1; i >= 0; --i) V = (V << 8) | P[i];
  return V;
}

// The decoder reads the pixels of a BMP that ends early as zeros, so a
// header alone could make it fill a picture of any size. Every BMP it
// reads is uncompressed: the file must hold the rows its header announces
// (the last one without its padding).
bool BmpHoldsItsPixels(const unsigned char* Data, std::size_t Size) {
  if (Size < 26 || Data[0] != 'B' || Data[1] != 'M') return true;  // not a BMP: the decoder decides
  const unsigned long long Offset = ReadLE(Data + 10, 4);
  const unsigned HeaderSize = ReadLE(Data + 14, 4);
  long long Width = 0, Height = 0, Bits = 0;
  if (HeaderSize == 12) {
    Width = ReadLE(Data + 18, 2);
    Height = ReadLE(Data + 20, 2);
    Bits = ReadLE(Data + 24, 2);
  } else {
    if (Size < 30) return false;
    Width = static_cast<int>(ReadLE(Data + 18, 4));
    Height = static_cast<int>(ReadLE(Data + 22, 4));
    Bits = ReadLE(Data + 28, 2);
  }
  if (Width <= 0 || Bits <= 0) return true;  // the decoder refuses these itself
  if (Height < 0) Height = -Height;
  if (Height == 0) return true;
  const unsigned long long RowBits = static_cast<unsigned long long>(Width) * static_cast<unsigned long long>(Bits);
  const unsigned long long Stride = (RowBits + 31) / 32 * 4;
  const unsigned long long LastRow = (RowBits + 7) / 8;
  if (Offset > Size || LastRow > Size - Offset) return false;
  return static_cast<unsigned long long>(Height - 1) <= (Size - Offset - LastRow) / Stride;
}

}  // namespace

cairo_surface_t* DecodeImage(const unsigned char* Data, std::size_t Size) {
  if (!Data || Size == 0 || Size > static_cast<std::size_t>(INT_MAX)) return nullptr;
  int w = 0, h = 0, channels = 0;
  if (!BmpHoldsItsPixels(Data, Size)) return nullptr;
  unsigned char* rgba = stbi_load_from_memory(Data, static_cast<int>(Size), &w, &h, &channels, 4);
  if (!rgba) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    stbi_image_free(rgba);
    cairo_surface_destroy(surface);
    return nullptr;
  }
  unsigned char* dst = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * stride);
    const unsigned char* src = rgba + static_cast<std::ptrdiff_t>(y) * w * 4;
    for (int x = 0; x < w; ++x, src += 4) {
      const std::uint32_t a = src[3];
      // Cairo keeps colours premultiplied by alpha.
      auto pm = [a](std::uint32_t c) { return (c * a + 127u) / 255u; };
      row[x] = (a << 24) | (pm(src[0]) << 16) | (pm(src[1]) << 8) | pm(src[2]);
    }
  }
  stbi_image_free(rgba);
  cairo_surface_mark_dirty(surface);
  return surface;
}
