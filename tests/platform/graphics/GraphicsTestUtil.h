#pragma once
// Helpers for the graphics tests: bitmaps to paint on and questions about
// the pixels painted.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "drawgridse/platform/graphics/TBitmap.h"
#include "drawgridse/platform/graphics/TFontEngine.h"

// Every pixel of an image surface, row after row without the rows' padding,
// so that two pictures compare with ==.
inline std::vector<std::uint32_t> SurfacePixels(cairo_surface_t* S) {
  cairo_surface_flush(S);
  const int W = cairo_image_surface_get_width(S), H = cairo_image_surface_get_height(S);
  const int Stride = cairo_image_surface_get_stride(S);
  std::vector<std::uint32_t> Out(static_cast<std::size_t>(W) * H);
  for (int y = 0; y < H; ++y)
    std::memcpy(&Out[static_cast<std::size_t>(y) * W], cairo_image_surface_get_data(S) + y * Stride,
                static_cast<std::size_t>(W) * 4);
  return Out;
}

// A w x h bitmap filled with Color.
inline std::unique_ptr<TBitmap> MakeBitmap(int w, int h, TColor Color = clWhite) {
  auto bmp = std::make_unique<TBitmap>();
  bmp->SetSize(w, h);
  bmp->GetCanvas()->GetBrush()->SetColor(Color);
  bmp->GetCanvas()->FillRect(TRect(0, 0, w, h));
  return bmp;
}

// The smallest rectangle holding every pixel of Area that is not Background;
// empty when there is none.
inline TRect InkBounds(TCanvas* Canvas, const TRect& Area, TColor Background = clWhite) {
  TRect r(Area.Right, Area.Bottom, Area.Left, Area.Top);
  for (int y = Area.Top; y < Area.Bottom; ++y)
    for (int x = Area.Left; x < Area.Right; ++x)
      if (Canvas->GetPixels(x, y) != Background) {
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
  return r.IsEmpty() ? TRect() : r;
}

inline int CountPixels(TCanvas* Canvas, const TRect& Area, TColor Color) {
  int n = 0;
  for (int y = Area.Top; y < Area.Bottom; ++y)
    for (int x = Area.Left; x < Area.Right; ++x) n += Canvas->GetPixels(x, y) == Color;
  return n;
}

// Text measurements are pinned to one font file: the default face must
// resolve to DejaVu Sans (Debian's fonts-dejavu-core).
inline bool PinnedFontAvailable() {
  TFont font;
  const std::string file = TFontEngine::Get().Resolve(font).File;
  const std::string want = "DejaVuSans.ttf";
  return file.size() >= want.size() && file.compare(file.size() - want.size(), want.size(), want) == 0 &&
         file.find('/') != std::string::npos && file[file.size() - want.size() - 1] == '/';
}

#define REQUIRE_PINNED_FONT()                                                          \
  do {                                                                                 \
    if (!PinnedFontAvailable())                                                        \
      GTEST_SKIP() << "the default face does not resolve to DejaVuSans.ttf (install "  \
                      "fonts-dejavu-core): text measurements are pinned to that file"; \
  } while (0)
