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
#include <cairo.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "drawgridse/platform/graphics/TTextWidthCache.h"

struct _FcPattern;  // fontconfig's FcPattern

namespace dgse {

class TFont;

// One resolved face at one pixel size. Metrics are whole pixels.
struct TFontFace {
  cairo_scaled_font_t* Scaled = nullptr;
  int EmPixels = 0;
  int Ascent = 0;   // baseline below the cell top
  int Descent = 0;  // cell bottom below the baseline
  int UnderlineOffset = 1;  // first underline row below the baseline
  int UnderlineThickness = 1;
  int StrikeOutOffset = 3;  // first strike-out row above the baseline
  std::string File;    // the font file fontconfig chose
  std::string Family;  // its family name
  int Height() const { return Ascent + Descent; }

  // The glyph and hinted whole-pixel advance of each code-page byte, looked
  // up on first use: text of single bytes needs no shaping, so laying it out
  // is a table walk.
  struct TByteGlyph {
    unsigned long Index = 0;
    int Advance = 0;
    bool Known = false;
  };
  mutable std::array<TByteGlyph, 256> Bytes{};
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

  // Pixel width of Windows-1252 text in the face, through the width cache.
  // A width is the sum of the bytes' advances, none of them negative: the
  // width of a prefix never exceeds that of a longer one.
  int TextWidth(const TFontFace& Face, std::string_view Text);
  int TextWidth(const TFont& Font, std::string_view Text) { return TextWidth(Resolve(Font), Text); }
  // The same width without the cache: a walk over the face's glyph table,
  // for a caller that measures far more distinct texts than the cache holds
  // (column fitting measures whole columns), where looking each up first
  // costs more than the walk.
  int MeasureWidth(const TFontFace& Face, std::string_view Text) { return MeasureUncached(Face, Text); }
  // How many leading bytes of Text are at most MaxWidth pixels wide: the
  // longest such prefix. As widths grow with the prefix, the walk stops at
  // the first byte that does not fit, having read the prefix and that byte.
  int FitLength(const TFontFace& Face, std::string_view Text, int MaxWidth);

  // The glyphs of Windows-1252 text with the first one's origin at (X,
  // Baseline), each advanced by its hinted whole-pixel width; into Out,
  // which is reused so that drawing allocates nothing once warm. Only the
  // glyphs that can put ink between the device columns Left and Right are
  // laid out, those before Left passed over by their advances alone and the
  // walk ending past Right: a long text costs what is shown of it. Returns
  // the x where the walk ended: X plus the text's width when it went to the
  // end, else a point beyond Right.
  int ToGlyphs(const TFontFace& Face, std::string_view Text, int X, int Baseline, int Left, int Right,
               std::vector<cairo_glyph_t>& Out);

  // The bytes whose advances were read, by any walk (measuring, fitting,
  // laying out): a count of the engine's work for the tests.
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

  TFaceEntry& FaceFor(const TNameKey& Key, const std::string& Name);
  std::unique_ptr<TFontFace> CreateFace(_FcPattern* Match, int Height);
  void ForgetOldestName();
  void DropOldestFaceBut(const TFaceEntry* Keep);
  int MeasureUncached(const TFontFace& Face, std::string_view Text);
  static const TFontFace::TByteGlyph& ByteGlyph(const TFontFace& Face, unsigned char Byte);
  [[gnu::noinline]] static const TFontFace::TByteGlyph& LoadByteGlyph(const TFontFace& Face, unsigned char Byte);

  cairo_font_options_t* FOptions;
  std::unordered_map<TFileKey, TFaceEntry, TFileKeyHash> FFaces;
  std::unordered_map<TNameKey, TNameEntry, TNameKeyHash> FNames;
  unsigned long long FClock = 0;  // stamps the uses, for least-recently-used
  TTextWidthCache FWidthCache;
  std::size_t FBytesWalked = 0;
};

}  // namespace dgse
