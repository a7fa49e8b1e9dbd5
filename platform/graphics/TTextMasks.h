#pragma once
// TTextMasks: the coverage of a run of glyphs added up, as a canvas blends
// it into its surface, and those of plain ASCII texts kept per face.
//
// A grid paints the same cell texts again and again. Laying a text out,
// looking up its glyphs' masks and adding them up costs about as much as
// blending the result in, so the result is kept, laid out from the origin
// (0, 0) on the baseline: it holds for every whole-pixel place, and the
// canvas decides the clip when it blends. Only plain ASCII is kept (one
// run of the face's own glyphs, laid out byte by byte); a text the canvas
// would lay out only in part (one reaching far past the clip) is composed
// for that paint alone.
//
// A kept mask also keeps what blending it gives over a background of one
// colour (a sprite) for the last two pairs of text and background colours
// it was drawn in: a cell's text is mostly drawn over its cell's fill, and
// copying those pixels is cheaper than blending them again.
//
// The kept masks go with the font engine's generation, as the glyph masks
// do, and all of them are dropped once they and their sprites hold
// kMaxBytes.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "drawgridse/platform/core/Types.h"
#include "drawgridse/platform/graphics/TGlyphMasks.h"

namespace dgse {

struct TFontFace;

class TTextMasks {
public:
  struct TPlacedGlyph {
    const TGlyphMasks::TMask* Mask;
    TRect Rect;  // the mask's pixels
  };

  // Box's pixels blended in Color over Background (both opaque pixels).
  struct TSprite {
    std::uint32_t Color = 0;
    std::uint32_t Background = 0;
    std::vector<std::uint32_t> Pixels;
  };

  struct TMask {
    TRect Box;  // the pixels the glyphs' masks cover
    // Where Cairo draws at most: the glyphs' ink boxes together, rounded
    // out to whole pixels; empty when there is nothing to draw.
    TRect Ink;
    // Whether Cairo composites the glyphs all at once (an ink box meets the
    // boxes of the glyphs before it) rather than one by one.
    bool Overlap = false;
    bool Shared = false;                 // two glyphs cover one pixel
    int Stride = 0;                      // bytes from one row of Coverage to the next
    std::vector<std::uint8_t> Coverage;  // Box's pixels, saturated sums
    int Advance = 0;                     // where the layout ended, from its origin
    // Kept masks only; the one to replace next is NextSprite.
    mutable TSprite Sprites[2];
    mutable int NextSprite = 0;
  };

  static constexpr std::size_t kMaxBytes = 8u << 20;
  static constexpr std::size_t kMaxTextLength = 256;

  // Composes Count glyphs of ScaledFont (whole-pixel origins) into Out, and puts
  // the masks that have pixels into Placed; false when a glyph has no mask
  // (Cairo must draw it).
  static bool Compose(cairo_scaled_font_t* ScaledFont, const cairo_glyph_t* Glyphs, std::size_t Count, TMask& Out,
                      std::vector<TPlacedGlyph>& Placed);

  // The kept masks of Face; the same object while the font engine's
  // generation lasts.
  static TTextMasks& For(const TFontFace& Face);

  // Text's mask from the origin, composed on first use; null when it is not
  // kept: not plain ASCII, too long, a glyph without a mask, or glyphs that
  // Cairo composites one by one sharing a pixel (which only the glyphs'
  // own masks can show).
  const TMask* Get(std::string_view Text);

  // Whether Bytes more fit the kept masks' bound; if so they are counted.
  // Nothing is dropped here: a caller may hold a kept mask.
  static bool Reserve(std::size_t Bytes);

  // The bytes the kept masks and their sprites hold now.
  static std::size_t GetKeptBytes();

  explicit TTextMasks(const TFontFace& Face) : FFace(Face) {}

private:
  struct THash {
    using is_transparent = void;
    std::size_t operator()(std::string_view S) const { return std::hash<std::string_view>()(S); }
  };
  struct TEqual {
    using is_transparent = void;
    bool operator()(std::string_view A, std::string_view B) const { return A == B; }
  };

  const TFontFace& FFace;
  std::unordered_map<std::string, std::unique_ptr<TMask>, THash, TEqual> FMasks;
};

}  // namespace dgse
