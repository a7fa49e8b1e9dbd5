/*
 * Turns the glyphs of a scaled font into coverage bytes cropped to their ink and remembers them by
 * glyph index. For finds a font's table, Get looks a glyph up in it, and Render draws the glyph
 * with Cairo on a scratch surface the first time it is asked for. The tables share one static map,
 * which For empties when the font engine's generation has changed. References from For and masks
 * from Get are therefore good only until that happens.
 */
#include "drawgridse/platform/graphics/TGlyphMasks.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "drawgridse/platform/graphics/TFontEngine.h"

namespace dgse {

namespace {

// A length in Cairo's fixed point, 24.8, rounded to the nearest as Cairo
// rounds it.
std::int32_t ToFixed(double V) { return static_cast<std::int32_t>(std::nearbyint(V * 256.0)); }

// Glyphs larger than this (in pixels each way) are left to Cairo.
constexpr int kMaxMaskSide = 256;
// A glyph index beyond this is looked up but not kept in the table.
constexpr unsigned long kMaxTableIndex = 1u << 16;

// Marks a glyph whose mask is not kept.
const TGlyphMasks::TMask kTooLargeMark;
// Compared by address only, so that Get can tell a glyph already turned down from one not looked
// at yet, and does not render it again.
const TGlyphMasks::TMask* const kTooLarge = &kTooLargeMark;

struct TFontTables {
  unsigned Generation = 0;
  std::unordered_map<cairo_scaled_font_t*, std::unique_ptr<TGlyphMasks>> ByFont;
};

TFontTables& Tables() {
  static TFontTables tables;
  return tables;
}

}  // namespace

TGlyphMasks& TGlyphMasks::For(cairo_scaled_font_t* ScaledFont) {
  TFontTables& t = Tables();
  if (t.Generation != TFontEngine::GetGeneration()) {
    t.ByFont.clear();
    t.Generation = TFontEngine::GetGeneration();
  }
  // A new font gets a null entry here, filled on the next line. The map holds pointers, so the
  // returned object stays where it is when the map grows.
  std::unique_ptr<TGlyphMasks>& masks = t.ByFont[ScaledFont];
  if (!masks) masks = std::make_unique<TGlyphMasks>(ScaledFont);
  return *masks;
}

const TGlyphMasks::TMask* TGlyphMasks::Get(unsigned long Index) {
  if (Index < FByIndex.size()) {
    const TMask* m = FByIndex[Index];
    if (m) return m == kTooLarge ? nullptr : m;
  } else if (Index < kMaxTableIndex) {
    FByIndex.resize(Index + 1, nullptr);
  } else {
    // An index of 65536 or more gets null without being rendered.
    return nullptr;
  }
  std::unique_ptr<TMask> mask = Render(Index);
  if (!mask) {
    FByIndex[Index] = kTooLarge;
    return nullptr;
  }
  // The raw pointer is taken before the move; it stays valid as FMasks grows, because the mask
  // itself does not move.
  FByIndex[Index] = mask.get();
  FMasks.push_back(std::move(mask));
  return FByIndex[Index];
}

// The glyph goes onto a surface its ink extents fit with a margin; should
// its coverage reach the surface's edge after all, the margin grows.
std::unique_ptr<TGlyphMasks::TMask> TGlyphMasks::Render(unsigned long Index) const {
  cairo_glyph_t glyph{Index, 0, 0};
  cairo_text_extents_t ink;
  cairo_scaled_font_glyph_extents(FFont, &glyph, 1, &ink);
  if (ink.width > kMaxMaskSide || ink.height > kMaxMaskSide) return nullptr;
  // The margins tried are 4, 16, 64 and 256 pixels.
  for (int margin = 4; margin <= kMaxMaskSide; margin *= 4) {
    const int x0 = static_cast<int>(std::floor(ink.x_bearing)) - margin;
    const int y0 = static_cast<int>(std::floor(ink.y_bearing)) - margin;
    // With x_bearing 0.6, width 7.8 and margin 4, x0 is -4 and w is 9 + 4 + 4 = 17.
    const int w = static_cast<int>(std::ceil(ink.x_bearing + ink.width)) + margin - x0;
    const int h = static_cast<int>(std::ceil(ink.y_bearing + ink.height)) + margin - y0;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_scaled_font(cr, FFont);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    glyph.x = -x0;
    glyph.y = -y0;
    cairo_show_glyphs(cr, &glyph, 1);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // An inside-out box: if no pixel is covered, right stays below left and the mask keeps its
    // zero size.
    int left = w, top = h, right = 0, bottom = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (data[y * stride + x]) {
          left = std::min(left, x);
          right = std::max(right, x + 1);
          top = std::min(top, y);
          bottom = std::max(bottom, y + 1);
        }
    const bool reachesEdge = right > left && (left == 0 || top == 0 || right == w || bottom == h);
    if (reachesEdge) {
      cairo_surface_destroy(s);
      continue;
    }
    auto mask = std::make_unique<TMask>();
    mask->InkLeft = ToFixed(ink.x_bearing);
    mask->InkTop = ToFixed(ink.y_bearing);
    mask->InkRight = ToFixed(ink.x_bearing + ink.width);
    mask->InkBottom = ToFixed(ink.y_bearing + ink.height);
    if (right > left) {
      // The coverage can be larger than the ink extents tested above, so its size is tested again.
      if (right - left > kMaxMaskSide || bottom - top > kMaxMaskSide) {
        cairo_surface_destroy(s);
        return nullptr;
      }
      // Back from surface columns to the glyph's origin: left 5 with x0 -4 gives 1.
      mask->Left = left + x0;
      mask->Top = top + y0;
      mask->Width = right - left;
      mask->Height = bottom - top;
      // Width 17 gives a stride of 32, width 16 stays 16.
      mask->Stride = (mask->Width + kRowBlock - 1) / kRowBlock * kRowBlock;
      mask->Coverage.assign(static_cast<std::size_t>(mask->Stride) * mask->Height, 0);
      for (int y = 0; y < mask->Height; ++y)
        std::copy_n(data + (top + y) * stride + left, mask->Width,
                    mask->Coverage.begin() + static_cast<std::ptrdiff_t>(y) * mask->Stride);
    }
    cairo_surface_destroy(s);
    return mask;
  }
  return nullptr;
}

}  // namespace dgse
