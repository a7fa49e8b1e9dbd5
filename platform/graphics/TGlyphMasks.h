#pragma once
// TGlyphMasks: the coverage of each glyph of a Cairo scaled font, as Cairo
// itself renders it, kept for the program's life, so that a canvas can put
// text on its surface without going through Cairo for every string.
//
// A mask is taken from Cairo once per glyph: the glyph drawn in opaque white
// at a whole-pixel origin onto a cleared A8 surface leaves exactly the
// coverage Cairo composites it with, and its place relative to the origin
// holds for every whole-pixel origin (the canvas lays glyphs out on whole
// pixels). The masks go with the font engine's generation: a new engine may
// reuse a font's address.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace dgse {

class TGlyphMasks {
public:
  struct TMask {
    int Left = 0;  // of the first coverage column, from the glyph's origin
    int Top = 0;   // of the first coverage row, from the baseline
    int Width = 0;
    int Height = 0;
    // Bytes from one row to the next: Width rounded up to whole blocks of
    // kRowBlock, the rest of each row zero, so rows can be added up a
    // block at a time.
    int Stride = 0;
    std::vector<std::uint8_t> Coverage;  // Stride x Height
    // The glyph's ink box as Cairo keeps it, from the origin in 1/256
    // pixels: Cairo composites a string's glyphs one by one unless one of
    // these boxes meets the boxes of the glyphs before it.
    std::int32_t InkLeft = 0, InkTop = 0, InkRight = 0, InkBottom = 0;
  };
  static constexpr int kRowBlock = 16;

  // The masks of ScaledFont; the same object for the same font while the font
  // engine's generation lasts.
  static TGlyphMasks& For(cairo_scaled_font_t* ScaledFont);

  // Glyph Index's mask (empty for a glyph without ink); null when the glyph
  // is too large to be worth keeping, and Cairo should draw it.
  const TMask* Get(unsigned long Index);

  explicit TGlyphMasks(cairo_scaled_font_t* ScaledFont) : FFont(ScaledFont) {}

private:
  std::unique_ptr<TMask> Render(unsigned long Index) const;

  cairo_scaled_font_t* FFont;
  // By glyph index: not looked at yet (null), too large (kTooLarge), or the
  // mask, owned by FMasks.
  std::vector<const TMask*> FByIndex;
  std::vector<std::unique_ptr<TMask>> FMasks;
};

}  // namespace dgse
