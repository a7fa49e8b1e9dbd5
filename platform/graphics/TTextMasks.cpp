#include "drawgridse/platform/graphics/TTextMasks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "drawgridse/platform/core/Utf8.h"
#include "drawgridse/platform/graphics/TFontEngine.h"

namespace dgse {

namespace {

// Where Cairo puts a glyph's origin: the nearest pixel (the layout gives
// whole pixels, which need no rounding).
int GlyphPixel(double V) {
  const int i = static_cast<int>(V);
  return i == V ? i : static_cast<int>(std::lround(V));
}

// A fixed-point (24.8) coordinate rounded down and up to whole pixels.
int FloorPixel(std::int32_t Fixed) { return Fixed >> 8; }
int CeilPixel(std::int32_t Fixed) { return (Fixed + 255) >> 8; }

TRect Union(const TRect& A, const TRect& B) {
  return TRect(std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
               std::max(A.Bottom, B.Bottom));
}

// Glyph P's coverage added to Out's, saturating; whether a pixel was
// covered before. A mask's rows are whole blocks, and Out's rows have a
// block to spare, so a row is added a block at a time.
bool AddGlyph(const TTextMasks::TPlacedGlyph& P, TTextMasks::TMask& Out) {
  const TGlyphMasks::TMask& m = *P.Mask;
  bool shared = false;
#if defined(__SSE2__)
  __m128i both = _mm_setzero_si128();
#endif
  for (int y = 0; y < m.Height; ++y) {
    const std::uint8_t* src = &m.Coverage[static_cast<std::size_t>(y) * m.Stride];
    std::uint8_t* dst = &Out.Coverage[static_cast<std::size_t>(P.Rect.Top + y - Out.Box.Top) * Out.Stride +
                                      (P.Rect.Left - Out.Box.Left)];
#if defined(__SSE2__)
    for (int i = 0; i < m.Width; i += TGlyphMasks::kRowBlock) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
      both = _mm_or_si128(both, _mm_min_epu8(a, b));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(a, b));
    }
#else
    for (int i = 0; i < m.Width; ++i) {
      shared = shared || (dst[i] && src[i]);
      const unsigned sum = dst[i] + src[i];
      dst[i] = static_cast<std::uint8_t>(sum > 255 ? 255 : sum);
    }
#endif
  }
#if defined(__SSE2__)
  shared = _mm_movemask_epi8(_mm_cmpeq_epi8(both, _mm_setzero_si128())) != 0xFFFF;
#endif
  return shared;
}

struct TTables {
  unsigned Generation = 0;
  std::size_t Bytes = 0;
  std::unordered_map<cairo_scaled_font_t*, std::unique_ptr<TTextMasks>> ByFont;
};

TTables& Tables() {
  static TTables tables;
  return tables;
}

}  // namespace

// The overlap test is Cairo's own: a glyph's ink box (in 1/256 pixels)
// against the extent of the boxes before it.
bool TTextMasks::Compose(cairo_scaled_font_t* ScaledFont, const cairo_glyph_t* Glyphs, std::size_t Count,
                         TMask& Out, std::vector<TPlacedGlyph>& Placed) {
  TGlyphMasks& masks = TGlyphMasks::For(ScaledFont);
  Placed.clear();
  Out.Overlap = Out.Shared = false;
  std::int32_t inkLeft = INT32_MAX, inkTop = INT32_MAX, inkRight = INT32_MIN, inkBottom = INT32_MIN;
  TRect box;
  for (std::size_t i = 0; i < Count; ++i) {
    const TGlyphMasks::TMask* m = masks.Get(Glyphs[i].index);
    if (!m) return false;
    const int gx = GlyphPixel(Glyphs[i].x), gy = GlyphPixel(Glyphs[i].y);
    const std::int32_t l = gx * 256 + m->InkLeft, r = gx * 256 + m->InkRight;
    const std::int32_t t = gy * 256 + m->InkTop, b = gy * 256 + m->InkBottom;
    Out.Overlap = Out.Overlap || (r > inkLeft && l < inkRight && b > inkTop && t < inkBottom);
    inkLeft = std::min(inkLeft, l);
    inkRight = std::max(inkRight, r);
    inkTop = std::min(inkTop, t);
    inkBottom = std::max(inkBottom, b);
    if (!m->Width) continue;
    const TRect placed(gx + m->Left, gy + m->Top, gx + m->Left + m->Width, gy + m->Top + m->Height);
    box = Placed.empty() ? placed : Union(box, placed);
    Placed.push_back(TPlacedGlyph{m, placed});
  }
  Out.Ink = inkLeft < inkRight
                ? TRect(FloorPixel(inkLeft), FloorPixel(inkTop), CeilPixel(inkRight), CeilPixel(inkBottom))
                : TRect();
  Out.Box = box;
  Out.Stride = box.Width() + TGlyphMasks::kRowBlock;
  Out.Coverage.assign(Placed.empty() ? 0 : static_cast<std::size_t>(Out.Stride) * box.Height(), 0);
  for (const TPlacedGlyph& p : Placed) Out.Shared = AddGlyph(p, Out) || Out.Shared;
  return true;
}

TTextMasks& TTextMasks::For(const TFontFace& Face) {
  TTables& t = Tables();
  if (t.Generation != TFontEngine::GetGeneration()) {
    t.ByFont.clear();
    t.Bytes = 0;
    t.Generation = TFontEngine::GetGeneration();
  }
  std::unique_ptr<TTextMasks>& masks = t.ByFont[Face.Scaled];
  if (!masks) masks = std::make_unique<TTextMasks>(Face);
  return *masks;
}

bool TTextMasks::Reserve(std::size_t Bytes) {
  TTables& t = Tables();
  if (t.Bytes + Bytes > kMaxBytes) return false;
  t.Bytes += Bytes;
  return true;
}

std::size_t TTextMasks::GetKeptBytes() { return Tables().Bytes; }

const TTextMasks::TMask* TTextMasks::Get(std::string_view Text) {
  const auto it = FMasks.find(Text);
  if (it != FMasks.end()) return it->second.get();
  if (Text.size() > kMaxTextLength || !Utf8::IsAscii(Text)) return nullptr;
  // Far enough for any text of kMaxTextLength bytes, near enough that the
  // layout's arithmetic cannot overflow.
  constexpr int kFar = 1 << 28;
  TTextGlyphs glyphs;
  auto mask = std::make_unique<TMask>();
  mask->Advance = TFontEngine::Get().ToGlyphs(FFace, Text, 0, 0, -kFar, kFar, glyphs);
  std::vector<TPlacedGlyph> placed;
  const bool kept = glyphs.Runs.size() <= 1 &&
                    Compose(FFace.Scaled, glyphs.Glyphs.data(), glyphs.Glyphs.size(), *mask, placed) &&
                    (mask->Overlap || !mask->Shared);
  if (!kept) mask.reset();
  TTables& t = Tables();
  const std::size_t bytes = mask ? mask->Coverage.size() + sizeof(TMask) + Text.size() : Text.size();
  if (t.Bytes + bytes > kMaxBytes) {
    // Every table goes, this one too; the caller holds it, so it is emptied
    // rather than destroyed.
    for (auto& [font, masks] : t.ByFont) masks->FMasks.clear();
    t.Bytes = 0;
  }
  t.Bytes += bytes;
  return FMasks.emplace(std::string(Text), std::move(mask)).first->second.get();
}

}  // namespace dgse
