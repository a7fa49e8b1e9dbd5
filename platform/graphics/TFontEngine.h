#pragma once
// TFontEngine: the one place where font attributes become FreeType faces.
//
// A TFont holds attributes only. The engine resolves (name, height, bold,
// italic) through fontconfig to a face file, keeps the Cairo scaled font
// for it, and measures text through the shared width cache.
//
// Both caches are bounded, however many names a host sets. A name is
// remembered with the face it resolved to (at most kMaxNames names, the
// least recently used forgotten first: a forgotten name is only matched
// again). Names that resolve to the same file at the same height share one
// face, so every unknown name falls to the one default face; at most
// kMaxFaces faces are kept, and the least recently used goes when one more
// is needed: its names are forgotten, its widths leave the width cache and
// the generation changes. Rendering is pinned here, whatever the user's
// fontconfig settings say: hinted glyphs (full hinting), whole-pixel
// advances (hint metrics on), greyscale antialiasing. So the same font and
// text give the same widths on every machine with the same font files.
//
// Face choice: the family named by the font when fontconfig has exactly that
// family installed; otherwise the default sans face, DejaVu Sans.
//
// Text is UTF-8. Plain ASCII is laid out from a table of the face's glyphs
// and hinted advances, one byte at a time: no shaping, no kerning, so the
// widths and pixels of ASCII text are those of a simple glyph walk. Any
// other text is shaped by HarfBuzz, over the same font files Cairo draws:
//   - the text is cut into characters (TextBoundaries: grapheme clusters);
//   - each character goes to the face that has glyphs for it: the font's
//     own face, else a fallback that fontconfig finds for its first code
//     point (remembered per face and code point), so Cyrillic, Greek,
//     Arabic, CJK and emoji each come from a font that has them; emoji
//     (emoji presentation, or a variation selector 16) ask for a colour
//     font first;
//   - runs of one face and one script are shaped in the script's direction
//     with the font's own features (kerning, ligatures, mark placement);
//     right-to-left runs read right to left within themselves, while the
//     runs of a line follow one another left to right in the order of the
//     text (there is no bidirectional reordering of a mixed line);
//   - each glyph advances by its hinted whole-pixel width plus the shaper's
//     adjustment (kerning) rounded to whole pixels, never less than 0.
// So widths are whole pixels and the same on every machine with the same
// fonts, and a text is as wide as its glyphs' advances together.
#include <cairo.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "drawgridse/platform/graphics/TTextWidthCache.h"

struct _FcPattern;  // fontconfig's FcPattern
struct hb_font_t;
struct hb_buffer_t;

namespace dgse {

class TFont;

// One resolved face at one pixel size. Metrics are whole pixels.
struct TFontFace {
  cairo_scaled_font_t* Scaled = nullptr;
  int EmPixels = 0;
  int Ascent = 0;           // baseline below the cell top
  int Descent = 0;          // cell bottom below the baseline
  int UnderlineOffset = 1;  // first underline row below the baseline
  int UnderlineThickness = 1;
  int StrikeOutOffset = 3;  // first strike-out row above the baseline
  std::string File;         // the font file fontconfig chose
  std::string Family;       // its family name
  bool Color = false;       // colour glyphs (emoji bitmaps)
  bool Bold = false;        // the style asked for, which fallbacks are asked for too
  bool Italic = false;
  hb_font_t* Shaper = nullptr;  // HarfBuzz over the same file, in 1/64 pixels
  int Height() const { return Ascent + Descent; }

  // The glyph and hinted whole-pixel advance of each ASCII byte, the whole
  // table looked up on the face's first ASCII walk: ASCII needs no shaping,
  // so measuring and laying it out is a table walk. A byte the font has no
  // glyph for (the control characters) is its missing glyph, with that
  // glyph's advance, as in shaped text: the box that is painted takes room.
  struct TByteGlyph {
    unsigned long Index = 0;
    int Advance = 0;
  };
  mutable std::array<TByteGlyph, 128> Bytes{};
  mutable bool BytesLoaded = false;
  // The width of "...", the mark of a cut text; -1 until asked for.
  mutable int EllipsisWidth = -1;
  // Hinted whole-pixel advances of the glyphs shaped text used.
  mutable std::unordered_map<unsigned, int> GlyphAdvances;
  // The face that shows a code point this one lacks (itself: none does),
  // keyed by the code point, with bit 32 set for a colour emoji.
  mutable std::unordered_map<std::uint64_t, const TFontFace*> Fallbacks;
};

// Laid-out text, ready for cairo_show_glyphs: the glyphs in drawing order
// and the runs of one face among them.
struct TGlyphRun {
  const TFontFace* Face;
  std::size_t First;
  std::size_t Count;
};
struct TTextGlyphs {
  std::vector<cairo_glyph_t> Glyphs;
  std::vector<TGlyphRun> Runs;
  void Clear() {
    Glyphs.clear();
    Runs.clear();
  }
};

class TFontEngine {
public:
  // The engine, created on first use. At exit it releases its fonts and
  // the Cairo and fontconfig caches, so leak checkers see a clean exit; a
  // use after that creates a new engine.
  static TFontEngine& Get();
  // Changes when a face goes (the engine's exit, or a face making room for
  // another): a face pointer kept by a caller is valid while the generation
  // it was resolved in lasts. The face resolved last survives the next
  // Resolve in any case.
  static unsigned GetGeneration();

  static constexpr std::size_t kMaxNames = 256;
  static constexpr std::size_t kMaxFaces = 48;

  // The face for the font's face name, height and bold/italic style.
  const TFontFace& Resolve(const TFont& Font);
  // How many names and faces are kept now, for the tests.
  std::size_t GetNameCount() const { return FNames.size(); }
  std::size_t GetFaceCount() const { return FFaces.size(); }

  // Pixel width of UTF-8 text in the face, through the width cache. A width
  // is the sum of the glyphs' advances, none of them negative.
  int TextWidth(const TFontFace& Face, std::string_view Text);
  int TextWidth(const TFont& Font, std::string_view Text) { return TextWidth(Resolve(Font), Text); }
  // The same width without the cache: a walk over the face's glyph table,
  // for a caller that measures far more distinct texts than the cache holds
  // (column fitting measures whole columns), where looking each up first
  // costs more than the walk.
  int MeasureWidth(const TFontFace& Face, std::string_view Text) { return MeasureUncached(Face, Text); }
  // TextWidth("...") in the face, remembered by the face: a text cut to a
  // width ends with it, and the cut asks for its width every time.
  int EllipsisWidth(const TFontFace& Face);
  // The bytes of the longest prefix of Text that ends on a character
  // boundary and is at most MaxWidth pixels wide (measured on its own). The
  // walk reads the prefix and a little more: ASCII stops at the first byte
  // that does not fit; other text is shaped in growing pieces until one
  // does not fit. (Shaped text can grow narrower by a character, a
  // contextual form or a rounding at a tiny size: there it is the prefix
  // that fits with one character more not fitting, both on their own.)
  int FitLength(const TFontFace& Face, std::string_view Text, int MaxWidth);

  // The x of every byte offset of Text (Text.size() + 1 of them) from the
  // text's left end: at a character boundary, the advances of the
  // characters before it in the order of the text; inside a character, the
  // x of its end. For a caret and a selection.
  void CaretPositions(const TFontFace& Face, std::string_view Text, std::vector<int>& Out);

  // The glyphs of UTF-8 text with the first one's origin at (X, Baseline);
  // into Out, which is reused so that drawing allocates nothing once warm.
  // Only the glyphs that can put ink between the device columns Left and
  // Right are laid out, those before Left passed over by their advances
  // alone and the walk ending past Right: a long text costs what is shown
  // of it. Returns the x where the walk ended: X plus the text's width when
  // it went to the end, else a point beyond Right.
  int ToGlyphs(const TFontFace& Face, std::string_view Text, int X, int Baseline, int Left, int Right,
               TTextGlyphs& Out);

  // The bytes whose advances were read, by any walk (measuring, fitting,
  // laying out, shaping): a count of the engine's work for the tests.
  std::size_t GetBytesWalked() const { return FBytesWalked; }

  TTextWidthCache& GetWidthCache() { return FWidthCache; }

  // The family a face name falls back to when it is not installed.
  static const char* DefaultSansFamily() { return "DejaVu Sans"; }

  TFontEngine(const TFontEngine&) = delete;
  TFontEngine& operator=(const TFontEngine&) = delete;

private:
  TFontEngine();
  ~TFontEngine();
  static void Shutdown();

  // What a font asks for.
  struct TNameKey {
    std::string Name;  // lower case: face names match case-insensitively
    int Height;
    bool Bold;
    bool Italic;
    bool operator==(const TNameKey&) const = default;
  };
  struct TNameKeyHash {
    std::size_t operator()(const TNameKey& k) const noexcept;
  };
  // What Cairo is given for it: the file fontconfig chose, with what it
  // says to do to it, at the height asked for.
  struct TFileKey {
    std::string File;
    int Index;
    bool Embolden;
    bool Slanted;
    std::array<double, 4> Matrix;  // xx, xy, yx, yy, when Slanted
    int Height;
    bool operator==(const TFileKey&) const = default;
  };
  struct TFileKeyHash {
    std::size_t operator()(const TFileKey& k) const noexcept;
  };
  struct TFaceEntry {
    std::unique_ptr<TFontFace> Face;
    unsigned long long LastUse = 0;
  };
  struct TNameEntry {
    TFaceEntry* Face;
    unsigned long long LastUse = 0;
  };

  // One glyph of shaped text, in drawing order.
  struct TShapedGlyph {
    const TFontFace* Face;
    unsigned Index;
    int Advance;
    int DX, DY;   // offset from the pen (marks over their base)
    int Cluster;  // byte offset of the character it belongs to
  };

  TFaceEntry& FaceFor(const TNameKey& Key, const std::string& Name);
  TFaceEntry& FaceForMatch(_FcPattern* Match, int Height, bool Bold, bool Italic);
  std::unique_ptr<TFontFace> CreateFace(_FcPattern* Match, int Height);
  void ForgetOldestName();
  void DropOldestFaceBut(const TFaceEntry* Keep);
  void DestroyFace(TFontFace& Face);
  int MeasureUncached(const TFontFace& Face, std::string_view Text);
  // Shapes Text into FShaped and answers its width.
  int Shape(const TFontFace& Face, std::string_view Text);
  int ShapeValid(const TFontFace& Face, std::string_view Text);
  void ShapeRun(const TFontFace& Face, std::string_view Text, int Begin, int End, unsigned Script);
  const TFontFace& FaceForCharacter(const TFontFace& Primary, std::string_view Character);
  const TFontFace* FindFallback(const TFontFace& Primary, char32_t CodePoint, bool Emoji);
  int HintedAdvance(const TFontFace& Face, unsigned Glyph);
  // Shapes the shortest prefix of Text, ending on a character boundary and
  // at least Wanted bytes long; answers its length.
  int ShapePrefix(const TFontFace& Face, std::string_view Text, std::size_t Wanted);
  // From a prefix of Fit bytes that fits alone, the further characters that
  // fit alone too, one at a time until one does not; answers the length.
  int FitFurtherAlone(const TFontFace& Face, std::string_view Text, int Fit, int MaxWidth);
  static const TFontFace::TByteGlyph& ByteGlyph(const TFontFace& Face, unsigned char Code);
  // The face's ASCII table, loaded on first use.
  static const std::array<TFontFace::TByteGlyph, 128>& ByteGlyphs(const TFontFace& Face);
  [[gnu::noinline]] static void LoadByteGlyphs(const TFontFace& Face);

  cairo_font_options_t* FOptions;
  std::unordered_map<TFileKey, TFaceEntry, TFileKeyHash> FFaces;
  std::unordered_map<TNameKey, TNameEntry, TNameKeyHash> FNames;
  unsigned long long FClock = 0;  // stamps the uses, for least-recently-used
  TTextWidthCache FWidthCache;
  std::size_t FBytesWalked = 0;
  hb_buffer_t* FBuffer;
  std::vector<TShapedGlyph> FShaped;  // reused by every shaping
  std::vector<int> FBoundaries;
  std::vector<int> FFitBoundaries;
  std::vector<int> FClusterX;
  // The faces the shaping under way uses, which making room for a fallback
  // must not drop.
  std::vector<const TFontFace*> FInUse;
};

}  // namespace dgse
