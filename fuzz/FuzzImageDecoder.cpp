// The picture decoder on arbitrary bytes: it answers a surface or null with
// the reason, and
// a surface it answers is a valid one (empty for a BMP of no rows) whose
// every pixel can be read.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "drawgridse/platform/graphics/ImageDecoder.h"
#include "drawgridse/using.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  std::string Problem;
  cairo_surface_t* Surface = DecodeImage(Data, Size, Problem);
  if (!Surface) {
    if (Problem.empty()) std::abort();  // every refusal says why
    return 0;
  }
  if (cairo_surface_status(Surface) != CAIRO_STATUS_SUCCESS) std::abort();
  if (cairo_image_surface_get_format(Surface) != CAIRO_FORMAT_ARGB32) std::abort();
  const int W = cairo_image_surface_get_width(Surface);
  const int H = cairo_image_surface_get_height(Surface);
  const int Stride = cairo_image_surface_get_stride(Surface);
  if (W < 0 || H < 0 || (H > 0 && Stride < W * 4)) std::abort();
  cairo_surface_flush(Surface);
  const unsigned char* Pixels = cairo_image_surface_get_data(Surface);
  // Premultiplied: no colour channel above its alpha.
  for (int y = 0; y < H; ++y) {
    const auto* Row = reinterpret_cast<const std::uint32_t*>(Pixels + static_cast<std::ptrdiff_t>(y) * Stride);
    for (int x = 0; x < W; ++x) {
      const std::uint32_t P = Row[x];
      const std::uint32_t A = P >> 24;
      if (((P >> 16) & 0xFF) > A || ((P >> 8) & 0xFF) > A || (P & 0xFF) > A) std::abort();
    }
  }
  cairo_surface_destroy(Surface);
  return 0;
}
