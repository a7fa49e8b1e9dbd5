#include "drawgridse/platform/graphics/ImageDecoder.h"

#include <climits>
#include <cstdint>
#include <cstring>

#include "drawgridse/platform/graphics/ImageHeader.h"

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

namespace dgse {

#pragma GCC diagnostic pop

namespace {

// What keeps the bytes from being decoded, found from their header alone;
// empty when they may go to the decoder.
std::string HeaderProblem(const unsigned char* Data, std::size_t Size) {
  if (!Data || Size == 0) return "it is empty";
  if (Size > static_cast<std::size_t>(INT_MAX)) return "it is larger than 2 GB";
  if (Size >= 2 && std::memcmp(Data, "BM", 2) == 0) return CheckBmpHeader(Data, Size);
  static const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (Size < sizeof kPngSignature || std::memcmp(Data, kPngSignature, sizeof kPngSignature) != 0)
    return "it is not a BMP or PNG picture";
  // The decoder's own look at the header refuses sizes past its limits too.
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(Data, static_cast<int>(Size), &w, &h, &channels))
    return "its PNG header is not valid";
  return CheckImageSize(w, h);
}

}  // namespace

cairo_surface_t* DecodeImage(const unsigned char* Data, std::size_t Size, std::string& Problem) {
  Problem = HeaderProblem(Data, Size);
  if (!Problem.empty()) return nullptr;
  int w = 0, h = 0, channels = 0;
  unsigned char* rgba = stbi_load_from_memory(Data, static_cast<int>(Size), &w, &h, &channels, 4);
  if (!rgba) {
    Problem = "its data is corrupt";
    return nullptr;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    stbi_image_free(rgba);
    cairo_surface_destroy(surface);
    Problem = "no surface of its size can be made";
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

}  // namespace dgse
