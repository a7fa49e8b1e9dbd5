#include "drawgridse/platform/graphics/TFontEngine.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include <unicode/uchar.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "drawgridse/platform/core/TextBoundaries.h"
#include "drawgridse/platform/core/Utf8.h"
#include "drawgridse/platform/graphics/TFont.h"

namespace dgse {

namespace {

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool SameFamily(std::string_view a, std::string_view b) { return LowerAscii(a) == LowerAscii(b); }

// A default-sized font: a height of 0 asks for the face's normal size.
constexpr int kDefaultEmPixels = 11;

struct TPatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using TPattern = std::unique_ptr<FcPattern, TPatternDeleter>;

// fontconfig's best match for the family; null when it has nothing at all.
TPattern MatchFamily(const std::string& Family, int EmPixels, bool Bold, bool Italic) {
  TPattern pat(FcPatternCreate());
  FcPatternAddString(pat.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(Family.c_str()));
  FcPatternAddDouble(pat.get(), FC_PIXEL_SIZE, EmPixels);
  FcPatternAddInteger(pat.get(), FC_WEIGHT, Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat.get(), FC_SLANT, Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pat.get(), FcMatchPattern);
  FcDefaultSubstitute(pat.get());
  FcResult result = FcResultNoMatch;
  return TPattern(FcFontMatch(nullptr, pat.get(), &result));
}

bool Covers(FcPattern* Font, char32_t CodePoint) {
  FcCharSet* set = nullptr;
  return FcPatternGetCharSet(Font, FC_CHARSET, 0, &set) == FcResultMatch && set &&
         FcCharSetHasChar(set, CodePoint);
}

// The font fontconfig puts first for the family among those that have the
// code point (a colour one first when Color), ready to open; null when no
// installed font has it.
TPattern MatchCovering(const std::string& Family, int EmPixels, bool Bold, bool Italic, char32_t CodePoint,
                       bool Color) {
  TPattern pat(FcPatternCreate());
  FcPatternAddString(pat.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(Family.c_str()));
  FcPatternAddDouble(pat.get(), FC_PIXEL_SIZE, EmPixels);
  FcPatternAddInteger(pat.get(), FC_WEIGHT, Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat.get(), FC_SLANT, Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcCharSet* set = FcCharSetCreate();
  FcCharSetAddChar(set, CodePoint);
  FcPatternAddCharSet(pat.get(), FC_CHARSET, set);
  FcCharSetDestroy(set);
  if (Color) FcPatternAddBool(pat.get(), FC_COLOR, FcTrue);
  FcConfigSubstitute(nullptr, pat.get(), FcMatchPattern);
  FcDefaultSubstitute(pat.get());
  FcResult result = FcResultNoMatch;
  TPattern match(FcFontMatch(nullptr, pat.get(), &result));
  if (match && Covers(match.get(), CodePoint)) return match;
  // The best match overall lacks it: the first of the sorted list that has it.
  FcFontSet* sorted = FcFontSort(nullptr, pat.get(), FcFalse, nullptr, &result);
  TPattern found;
  if (sorted) {
    for (int i = 0; i < sorted->nfont && !found; ++i)
      if (Covers(sorted->fonts[i], CodePoint))
        found.reset(FcFontRenderPrepare(nullptr, pat.get(), sorted->fonts[i]));
    FcFontSetDestroy(sorted);
  }
  return found;
}

bool HasFamily(FcPattern* Match, const std::string& Family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(Match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (SameFamily(reinterpret_cast<const char*>(name), Family)) return true;
  return false;
}

std::string GetString(FcPattern* p, const char* object) {
  FcChar8* s = nullptr;
  if (FcPatternGetString(p, object, 0, &s) != FcResultMatch || !s) return std::string();
  return reinterpret_cast<const char*>(s);
}

// The pattern Cairo opens: the matched file with our rendering settings, so
// that no user configuration changes hinting and with it the widths.
TPattern RenderPattern(FcPattern* Match) {
  TPattern pat(FcPatternCreate());
  FcChar8* file = nullptr;
  int index = 0;
  FcPatternGetString(Match, FC_FILE, 0, &file);
  FcPatternGetInteger(Match, FC_INDEX, 0, &index);
  FcPatternAddString(pat.get(), FC_FILE, file);
  FcPatternAddInteger(pat.get(), FC_INDEX, index);
  FcBool embolden = FcFalse;
  if (FcPatternGetBool(Match, FC_EMBOLDEN, 0, &embolden) == FcResultMatch)
    FcPatternAddBool(pat.get(), FC_EMBOLDEN, embolden);
  FcMatrix* matrix = nullptr;
  if (FcPatternGetMatrix(Match, FC_MATRIX, 0, &matrix) == FcResultMatch)
    FcPatternAddMatrix(pat.get(), FC_MATRIX, matrix);
  FcPatternAddBool(pat.get(), FC_ANTIALIAS, FcTrue);
  FcPatternAddBool(pat.get(), FC_HINTING, FcTrue);
  FcPatternAddInteger(pat.get(), FC_HINT_STYLE, FC_HINT_FULL);
  FcPatternAddBool(pat.get(), FC_AUTOHINT, FcFalse);
  FcPatternAddInteger(pat.get(), FC_RGBA, FC_RGBA_NONE);
  // A colour font's glyphs are its bitmaps; every other font is drawn
  // from its outlines.
  FcBool color = FcFalse;
  FcPatternGetBool(Match, FC_COLOR, 0, &color);
  FcPatternAddBool(pat.get(), FC_EMBEDDED_BITMAP, color);
  if (color) FcPatternAddBool(pat.get(), FC_COLOR, FcTrue);
  return pat;
}

cairo_scaled_font_t* CreateScaled(FcPattern* Render, double EmPixels, const cairo_font_options_t* Options) {
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(Render);
  cairo_matrix_t fontMatrix, ctm;
  cairo_matrix_init_scale(&fontMatrix, EmPixels, EmPixels);
  cairo_matrix_init_identity(&ctm);
  cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &fontMatrix, &ctm, Options);
  cairo_font_face_destroy(face);
  return scaled;
}

// The vertical metrics the way GDI reports them: the Windows ascent and
// descent of the face scaled to the em and rounded.
struct TUnitMetrics {
  double UnitsPerEm = 2048, WinAscent = 1901, WinDescent = 483;
  double UnderlinePosition = -130, UnderlineThickness = 90, StrikeOutPosition = 530;
};

TUnitMetrics ReadUnitMetrics(cairo_scaled_font_t* Scaled) {
  TUnitMetrics m;
  FT_Face face = cairo_ft_scaled_font_lock_face(Scaled);
  if (!face) return m;
  if (face->units_per_EM) {
    m.UnitsPerEm = face->units_per_EM;
    m.WinAscent = face->ascender;
    m.WinDescent = -face->descender;
    m.UnderlinePosition = face->underline_position;
    m.UnderlineThickness = face->underline_thickness;
    m.StrikeOutPosition = face->ascender / 4.0;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
      if (os2->usWinAscent + os2->usWinDescent > 0) {
        m.WinAscent = os2->usWinAscent;
        m.WinDescent = os2->usWinDescent;
      }
      if (os2->yStrikeoutPosition > 0) m.StrikeOutPosition = os2->yStrikeoutPosition;
    }
  }
  cairo_ft_scaled_font_unlock_face(Scaled);
  return m;
}

int RoundPx(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

namespace {

std::size_t Mix(std::size_t h, std::size_t v) { return h * 31u + v; }

// The slant fontconfig asks for (a synthetic italic), which RenderPattern
// passes on to Cairo with the file.
bool ReadSlant(FcPattern* Match, std::array<double, 4>& Matrix) {
  FcMatrix* m = nullptr;
  if (FcPatternGetMatrix(Match, FC_MATRIX, 0, &m) != FcResultMatch || !m) return false;
  Matrix = {m->xx, m->xy, m->yx, m->yy};
  return true;
}

}  // namespace

std::size_t TFontEngine::TNameKeyHash::operator()(const TNameKey& k) const noexcept {
  std::size_t h = std::hash<std::string>()(k.Name);
  h = Mix(h, static_cast<std::size_t>(k.Height));
  return h * 4u + (k.Bold ? 2u : 0u) + (k.Italic ? 1u : 0u);
}

std::size_t TFontEngine::TFileKeyHash::operator()(const TFileKey& k) const noexcept {
  std::size_t h = std::hash<std::string>()(k.File);
  h = Mix(h, static_cast<std::size_t>(k.Index));
  h = Mix(h, static_cast<std::size_t>(k.Height));
  for (double v : k.Matrix) h = Mix(h, std::hash<double>()(v));
  return h * 4u + (k.Embolden ? 2u : 0u) + (k.Slanted ? 1u : 0u);
}

namespace {
TFontEngine* GEngine = nullptr;
unsigned GGeneration = 0;
bool GShutdownRegistered = false;
}  // namespace

TFontEngine& TFontEngine::Get() {
  if (!GEngine) {
    GEngine = new TFontEngine();
    if (!GShutdownRegistered) {
      GShutdownRegistered = true;
      std::atexit(&TFontEngine::Shutdown);
    }
  }
  return *GEngine;
}

unsigned TFontEngine::GetGeneration() { return GGeneration; }

void TFontEngine::Shutdown() {
  delete GEngine;
  GEngine = nullptr;
  ++GGeneration;  // faces kept by canvases are gone
  // Cairo keeps the fontconfig patterns of released faces for reuse; both
  // caches go only when asked, in this order.
  cairo_debug_reset_static_data();
  FcFini();
}

TFontEngine::TFontEngine() : FOptions(cairo_font_options_create()), FBuffer(hb_buffer_create()) {
  cairo_font_options_set_antialias(FOptions, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(FOptions, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(FOptions, CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_subpixel_order(FOptions, CAIRO_SUBPIXEL_ORDER_DEFAULT);
}

TFontEngine::~TFontEngine() {
  for (auto& entry : FFaces) DestroyFace(*entry.second.Face);
  hb_buffer_destroy(FBuffer);
  cairo_font_options_destroy(FOptions);
}

void TFontEngine::DestroyFace(TFontFace& Face) {
  cairo_scaled_font_destroy(Face.Scaled);
  hb_font_destroy(Face.Shaper);
  Face.Scaled = nullptr;
  Face.Shaper = nullptr;
}

const TFontFace& TFontEngine::Resolve(const TFont& Font) {
  const TFontStyles style = Font.GetStyle();
  const AnsiString name = Font.GetName();
  TNameKey key{LowerAscii(name.view()), Font.GetHeight(), style.Contains(fsBold), style.Contains(fsItalic)};
  const unsigned long long now = ++FClock;
  if (auto it = FNames.find(key); it != FNames.end()) {
    it->second.LastUse = now;
    it->second.Face->LastUse = now;
    return *it->second.Face->Face;
  }
  TFaceEntry& face = FaceFor(key, name.ToStdString());
  FNames.emplace(std::move(key), TNameEntry{&face, now});
  if (FNames.size() > kMaxNames) ForgetOldestName();
  return *face.Face;
}

// fontconfig's match for the name, or the default sans face; the face of
// that file at that height is shared by every name that comes to it.
TFontEngine::TFaceEntry& TFontEngine::FaceFor(const TNameKey& Key, const std::string& Name) {
  const int guessEm = Key.Height < 0 ? -Key.Height : Key.Height > 0 ? Key.Height : kDefaultEmPixels;
  TPattern match = MatchFamily(Name, guessEm, Key.Bold, Key.Italic);
  if (!match || !HasFamily(match.get(), Name)) {
    TPattern fallback = MatchFamily(DefaultSansFamily(), guessEm, Key.Bold, Key.Italic);
    if (fallback) match = std::move(fallback);
  }
  if (!match) throw std::runtime_error("fontconfig found no font at all");
  return FaceForMatch(match.get(), Key.Height, Key.Bold, Key.Italic);
}

TFontEngine::TFaceEntry& TFontEngine::FaceForMatch(FcPattern* Match, int Height, bool Bold, bool Italic) {
  TFileKey file{GetString(Match, FC_FILE), 0, false, false, {}, Height};
  FcPatternGetInteger(Match, FC_INDEX, 0, &file.Index);
  FcBool embolden = FcFalse;
  if (FcPatternGetBool(Match, FC_EMBOLDEN, 0, &embolden) == FcResultMatch) file.Embolden = embolden;
  file.Slanted = ReadSlant(Match, file.Matrix);

  auto it = FFaces.find(file);
  if (it == FFaces.end()) {
    it = FFaces.emplace(std::move(file), TFaceEntry{CreateFace(Match, Height)}).first;
    it->second.Face->Bold = Bold;
    it->second.Face->Italic = Italic;
    if (FFaces.size() > kMaxFaces) DropOldestFaceBut(&it->second);
  }
  it->second.LastUse = ++FClock;
  return it->second;
}

void TFontEngine::ForgetOldestName() {
  auto oldest = FNames.begin();
  for (auto it = FNames.begin(); it != FNames.end(); ++it)
    if (it->second.LastUse < oldest->second.LastUse) oldest = it;
  FNames.erase(oldest);
}

// The face goes with everything that points at it: its names, its widths
// (a later face may be allocated where it was), the fallbacks of the other
// faces, and the callers' kept pointers, through the generation. A face the
// shaping under way uses stays.
void TFontEngine::DropOldestFaceBut(const TFaceEntry* Keep) {
  auto oldest = FFaces.end();
  for (auto it = FFaces.begin(); it != FFaces.end(); ++it) {
    if (&it->second == Keep) continue;
    if (std::find(FInUse.begin(), FInUse.end(), it->second.Face.get()) != FInUse.end()) continue;
    if (oldest == FFaces.end() || it->second.LastUse < oldest->second.LastUse) oldest = it;
  }
  if (oldest == FFaces.end()) return;
  TFaceEntry* gone = &oldest->second;
  std::erase_if(FNames, [gone](const auto& name) { return name.second.Face == gone; });
  FWidthCache.Forget(gone->Face.get());
  for (auto& entry : FFaces) entry.second.Face->Fallbacks.clear();
  DestroyFace(*gone->Face);
  FFaces.erase(oldest);
  ++GGeneration;
}

std::unique_ptr<TFontFace> TFontEngine::CreateFace(FcPattern* Match, int Height) {
  const int guessEm = Height < 0 ? -Height : Height > 0 ? Height : kDefaultEmPixels;
  TPattern render = RenderPattern(Match);
  auto face = std::make_unique<TFontFace>();
  face->File = GetString(Match, FC_FILE);
  face->Family = GetString(Match, FC_FAMILY);
  FcBool color = FcFalse;
  FcPatternGetBool(Match, FC_COLOR, 0, &color);
  face->Color = color;

  // A positive height is the cell height (ascent + descent), not the em.
  cairo_scaled_font_t* scaled = CreateScaled(render.get(), guessEm, FOptions);
  const TUnitMetrics m = ReadUnitMetrics(scaled);
  int em = guessEm;
  if (Height > 0) {
    em = std::max(1, RoundPx(Height * m.UnitsPerEm / (m.WinAscent + m.WinDescent)));
    if (em != guessEm) {
      cairo_scaled_font_destroy(scaled);
      scaled = CreateScaled(render.get(), em, FOptions);
    }
  }
  const double scale = em / m.UnitsPerEm;
  face->Scaled = scaled;
  face->EmPixels = em;
  face->Ascent = RoundPx(m.WinAscent * scale);
  face->Descent = RoundPx(m.WinDescent * scale);
  face->UnderlineThickness = std::max(1, RoundPx(m.UnderlineThickness * scale));
  face->UnderlineOffset = std::clamp(RoundPx(-m.UnderlinePosition * scale), 1, std::max(1, face->Descent - 1));
  face->StrikeOutOffset = std::max(1, RoundPx(m.StrikeOutPosition * scale));

  // The shaper reads the same file; its positions come in 1/64 pixels.
  int index = 0;
  FcPatternGetInteger(Match, FC_INDEX, 0, &index);
  hb_blob_t* blob = hb_blob_create_from_file(face->File.c_str());
  hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(index));
  face->Shaper = hb_font_create(hbFace);
  hb_font_set_scale(face->Shaper, em * 64, em * 64);
  hb_font_set_ppem(face->Shaper, static_cast<unsigned>(em), static_cast<unsigned>(em));
  hb_face_destroy(hbFace);
  hb_blob_destroy(blob);
  return face;
}

int TFontEngine::TextWidth(const TFontFace& Face, std::string_view Text) {
  if (Text.empty()) return 0;
  const int cached = FWidthCache.Find(&Face, Text);
  if (cached >= 0) return cached;
  const int width = MeasureUncached(Face, Text);
  FWidthCache.Add(&Face, Text, width);
  return width;
}

int TFontEngine::EllipsisWidth(const TFontFace& Face) {
  if (Face.EllipsisWidth < 0) Face.EllipsisWidth = MeasureUncached(Face, "...");
  return Face.EllipsisWidth;
}

// The walks over ASCII stay a table look-up per byte; the face's first walk
// asks Cairo for the whole table, out of line.
inline const std::array<TFontFace::TByteGlyph, 128>& TFontEngine::ByteGlyphs(const TFontFace& Face) {
  if (!Face.BytesLoaded) LoadByteGlyphs(Face);
  return Face.Bytes;
}

inline const TFontFace::TByteGlyph& TFontEngine::ByteGlyph(const TFontFace& Face, unsigned char Code) {
  return ByteGlyphs(Face)[Code];
}

// An advance is never negative, whatever the font says: widths then grow
// with the text, which FitLength and the layout's clipping rely on. Cairo
// maps a control character to the missing glyph, except NUL, for which it
// gives no glyph at all: NUL then takes the missing glyph too, as HarfBuzz
// shapes it, so that it measures and draws alike alone and inside shaped
// text.
void TFontEngine::LoadByteGlyphs(const TFontFace& Face) {
  for (std::size_t byte = 0; byte < Face.Bytes.size(); ++byte) {
    TFontFace::TByteGlyph& g = Face.Bytes[byte];
    const char s[2] = {static_cast<char>(byte), 0};
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_glyph_t missing{0, 0, 0};
    const cairo_glyph_t* glyph = &missing;
    if (cairo_scaled_font_text_to_glyphs(Face.Scaled, 0, 0, s, 1, &glyphs, &count, nullptr, nullptr, nullptr) ==
            CAIRO_STATUS_SUCCESS &&
        count == 1)
      glyph = glyphs;
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(Face.Scaled, glyph, 1, &ext);
    g.Index = glyph->index;
    g.Advance = std::max(0, RoundPx(ext.x_advance));
    cairo_glyph_free(glyphs);
  }
  Face.BytesLoaded = true;
}

int TFontEngine::HintedAdvance(const TFontFace& Face, unsigned Glyph) {
  auto it = Face.GlyphAdvances.find(Glyph);
  if (it != Face.GlyphAdvances.end()) return it->second;
  cairo_glyph_t g{Glyph, 0, 0};
  cairo_text_extents_t ext;
  cairo_scaled_font_glyph_extents(Face.Scaled, &g, 1, &ext);
  const int advance = std::max(0, RoundPx(ext.x_advance));
  Face.GlyphAdvances.emplace(Glyph, advance);
  return advance;
}

// ---------------------------------------------------------------- shaping

namespace {

bool IsDefaultIgnorable(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool HasGlyph(const TFontFace& Face, char32_t c) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(Face.Shaper, c, &glyph) && glyph != 0;
}

// Shown as an emoji picture rather than a text symbol.
bool WantsEmoji(std::string_view Character, char32_t Base) {
  if (Character.find("\xEF\xB8\x8F") != std::string_view::npos) return true;   // U+FE0F
  if (Character.find("\xEF\xB8\x8E") != std::string_view::npos) return false;  // U+FE0E: text
  return u_hasBinaryProperty(static_cast<UChar32>(Base), UCHAR_EMOJI_PRESENTATION);
}

constexpr std::size_t kMaxFallbacksPerFace = 4096;

// The script of a run: the first that is neither common nor inherited.
bool IsRealScript(hb_script_t s) {
  return s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN;
}

}  // namespace

const TFontFace* TFontEngine::FindFallback(const TFontFace& Primary, char32_t CodePoint, bool Emoji) {
  const std::uint64_t key = CodePoint | (Emoji ? (1ull << 32) : 0);
  if (auto it = Primary.Fallbacks.find(key); it != Primary.Fallbacks.end()) return it->second;
  TPattern match =
      MatchCovering(Primary.Family, Primary.EmPixels, Primary.Bold, Primary.Italic, CodePoint, Emoji);
  const TFontFace* found = &Primary;
  if (match) {
    // At the primary's em, so that every script stands at one size.
    const TFontFace* candidate =
        FaceForMatch(match.get(), -Primary.EmPixels, Primary.Bold, Primary.Italic).Face.get();
    if (HasGlyph(*candidate, CodePoint)) found = candidate;
  }
  if (Primary.Fallbacks.size() >= kMaxFallbacksPerFace) Primary.Fallbacks.clear();
  Primary.Fallbacks.emplace(key, found);
  return found;
}

const TFontFace& TFontEngine::FaceForCharacter(const TFontFace& Primary, std::string_view Character) {
  std::size_t at = 0;
  const char32_t base = Utf8::Decode(Character, at);
  const bool emoji = WantsEmoji(Character, base);
  if (!emoji || Primary.Color) {
    bool covered = true;
    for (std::size_t i = 0; i < Character.size() && covered;) {
      const char32_t c = Utf8::Decode(Character, i);
      covered = IsDefaultIgnorable(c) || HasGlyph(Primary, c);
    }
    if (covered) return Primary;
  }
  const TFontFace* face = FindFallback(Primary, base, emoji);
  if (face == &Primary && emoji) face = FindFallback(Primary, base, false);
  FInUse.push_back(face);
  return *face;
}

// One run: the characters [Begin, End) of Text in one face and script.
void TFontEngine::ShapeRun(const TFontFace& Face, std::string_view Text, int Begin, int End, unsigned Script) {
  hb_buffer_clear_contents(FBuffer);
  hb_buffer_add_utf8(FBuffer, Text.data(), static_cast<int>(Text.size()), static_cast<unsigned>(Begin),
                     End - Begin);
  const auto script = static_cast<hb_script_t>(Script);
  hb_direction_t direction = hb_script_get_horizontal_direction(script);
  if (direction != HB_DIRECTION_RTL) direction = HB_DIRECTION_LTR;
  hb_buffer_set_direction(FBuffer, direction);
  hb_buffer_set_script(FBuffer, IsRealScript(script) ? script : HB_SCRIPT_LATIN);
  hb_buffer_set_language(FBuffer, hb_language_get_default());
  hb_buffer_set_cluster_level(FBuffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_GRAPHEMES);
  unsigned flags = HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES;
  if (Begin == 0) flags |= HB_BUFFER_FLAG_BOT;
  if (End == static_cast<int>(Text.size())) flags |= HB_BUFFER_FLAG_EOT;
  hb_buffer_set_flags(FBuffer, static_cast<hb_buffer_flags_t>(flags));
  hb_shape(Face.Shaper, FBuffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(FBuffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(FBuffer, &count);
  for (unsigned i = 0; i < count; ++i) {
    const unsigned glyph = info[i].codepoint;
    // The hinted advance, moved by what the shaper changed (kerning, a mark
    // that takes no room), in whole pixels.
    const hb_position_t nominal = hb_font_get_glyph_h_advance(Face.Shaper, glyph);
    const int adjust = RoundPx((pos[i].x_advance - nominal) / 64.0);
    const int advance = std::max(0, HintedAdvance(Face, glyph) + adjust);
    FShaped.push_back(TShapedGlyph{&Face, glyph, advance, RoundPx(pos[i].x_offset / 64.0),
                                   -RoundPx(pos[i].y_offset / 64.0), static_cast<int>(info[i].cluster)});
  }
}

int TFontEngine::Shape(const TFontFace& Face, std::string_view Text) {
  if (Utf8::IsValid(Text)) return ShapeValid(Face, Text);
  // Each ill-formed byte is shaped as U+FFFD, and the glyphs keep the
  // offsets of the bytes they stand for.
  std::string sane;
  std::vector<int> original;
  for (std::size_t i = 0; i < Text.size();) {
    const int n = Utf8::SequenceLength(Text, i);
    if (n == 0) {
      Utf8::Append(sane, Utf8::kReplacement);
      ++i;
    } else {
      sane.append(Text.substr(i, static_cast<std::size_t>(n)));
      i += static_cast<std::size_t>(n);
    }
    original.resize(sane.size(), static_cast<int>(i) - (n == 0 ? 1 : n));
  }
  const int width = ShapeValid(Face, sane);
  for (TShapedGlyph& g : FShaped) g.Cluster = original[static_cast<std::size_t>(g.Cluster)];
  FBytesWalked -= sane.size() - Text.size();
  return width;
}

int TFontEngine::ShapeValid(const TFontFace& Face, std::string_view Text) {
  FShaped.clear();
  FInUse.assign(1, &Face);
  TextBoundaries::CharacterBoundaries(Text, FBoundaries);
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  const TFontFace* runFace = nullptr;
  hb_script_t runScript = HB_SCRIPT_COMMON;
  int runBegin = 0;
  // Boundaries are copied out: a fallback found on the way may shape
  // nothing, but FBoundaries is this walk's own.
  const std::vector<int> bounds = FBoundaries;
  for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
    const int b0 = bounds[k], b1 = bounds[k + 1];
    const std::string_view character =
        Text.substr(static_cast<std::size_t>(b0), static_cast<std::size_t>(b1 - b0));
    const TFontFace& face = FaceForCharacter(Face, character);
    hb_script_t script = HB_SCRIPT_COMMON;
    for (std::size_t i = 0; i < character.size() && !IsRealScript(script);)
      script = hb_unicode_script(unicode, Utf8::Decode(character, i));
    const bool newRun =
        runFace && (&face != runFace || (IsRealScript(script) && IsRealScript(runScript) && script != runScript));
    if (newRun) {
      ShapeRun(*runFace, Text, runBegin, b0, runScript);
      runBegin = b0;
      runScript = HB_SCRIPT_COMMON;
    }
    runFace = &face;
    if (!IsRealScript(runScript) && IsRealScript(script)) runScript = script;
  }
  if (runFace) ShapeRun(*runFace, Text, runBegin, static_cast<int>(Text.size()), runScript);
  FInUse.clear();
  FBytesWalked += Text.size();
  int width = 0;
  for (const TShapedGlyph& g : FShaped) width += g.Advance;
  return width;
}

int TFontEngine::ShapePrefix(const TFontFace& Face, std::string_view Text, std::size_t Wanted) {
  std::size_t length = std::min(Wanted, Text.size());
  if (length < Text.size()) {
    // The boundary at or after the length asked for, found in a window
    // that holds any character short of a pathological one.
    const std::string_view window = Text.substr(0, std::min(Text.size(), length + 256));
    const int at = static_cast<int>(length);
    if (!TextBoundaries::IsCharacterBoundary(window, at))
      length = static_cast<std::size_t>(TextBoundaries::NextCharacter(window, at));
  }
  Shape(Face, Text.substr(0, length));
  return static_cast<int>(length);
}

// ---------------------------------------------------------------- walks

// A glyph's ink can lie a little outside its advance (a negative side
// bearing, an italic's slant, synthetic bold); two ems is far more than any
// of them, so a glyph further than that from the columns cannot touch them.
int TFontEngine::ToGlyphs(const TFontFace& Face, std::string_view Text, int X, int Baseline, int Left, int Right,
                          TTextGlyphs& Out) {
  Out.Clear();
  const int reach = 2 * Face.EmPixels + 2;
  int x = X;
  std::size_t walked = 0;
  bool ascii = true;
  for (char c : Text) {
    if (x >= Right + reach) break;
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
    ++walked;
    const TFontFace::TByteGlyph& g = ByteGlyph(Face, static_cast<unsigned char>(c));
    if (x + g.Advance + reach > Left)
      Out.Glyphs.push_back(cairo_glyph_t{g.Index, static_cast<double>(x), static_cast<double>(Baseline)});
    x += g.Advance;
  }
  FBytesWalked += walked;
  if (ascii) {
    if (!Out.Glyphs.empty()) Out.Runs.push_back(TGlyphRun{&Face, 0, Out.Glyphs.size()});
    return x;
  }

  // Shaped: in growing prefixes until one reaches past the right edge.
  Out.Clear();
  std::size_t wanted = std::max<std::size_t>(walked * 2, 64);
  for (;;) {
    const int length = ShapePrefix(Face, Text, wanted);
    int width = 0;
    for (const TShapedGlyph& g : FShaped) width += g.Advance;
    if (static_cast<std::size_t>(length) >= Text.size() || X + width >= Right + reach) break;
    wanted = static_cast<std::size_t>(length) * 2;
  }
  x = X;
  for (const TShapedGlyph& g : FShaped) {
    if (x >= Right + reach) break;
    if (x + g.Advance + reach > Left) {
      if (Out.Runs.empty() || Out.Runs.back().Face != g.Face)
        Out.Runs.push_back(TGlyphRun{g.Face, Out.Glyphs.size(), 0});
      Out.Glyphs.push_back(
          cairo_glyph_t{g.Index, static_cast<double>(x + g.DX), static_cast<double>(Baseline + g.DY)});
      ++Out.Runs.back().Count;
    }
    x += g.Advance;
  }
  return x;
}

// One pass: the advances are summed while the bytes are seen, and a byte
// beyond ASCII sends the text to the shaper instead.
int TFontEngine::MeasureUncached(const TFontFace& Face, std::string_view Text) {
  const auto& bytes = ByteGlyphs(Face);
  int width = 0;
  unsigned seen = 0;
  for (char c : Text) {
    const auto b = static_cast<unsigned char>(c);
    seen |= b;
    width += bytes[b & 0x7Fu].Advance;
  }
  if (seen >= 0x80) return Shape(Face, Text);
  FBytesWalked += Text.size();
  return width;
}

int TFontEngine::FitLength(const TFontFace& Face, std::string_view Text, int MaxWidth) {
  const auto& bytes = ByteGlyphs(Face);
  int width = 0;
  std::size_t fit = 0;
  bool ascii = true;
  while (fit < Text.size()) {
    const auto b = static_cast<unsigned char>(Text[fit]);
    if (b >= 0x80) {
      ascii = false;
      break;
    }
    width += bytes[b].Advance;
    if (width > MaxWidth) break;
    ++fit;
  }
  FBytesWalked += fit < Text.size() ? fit + 1 : fit;
  if (ascii) {
    // CR LF is one character: a cut between them takes the CR back.
    if (fit > 0 && fit < Text.size() && Text[fit - 1] == '\r' && Text[fit] == '\n') --fit;
    return static_cast<int>(fit);
  }

  // Shaped: prefixes of growing length until one is wider than the room;
  // within it, the last boundary whose advances fit.
  std::size_t wanted = std::max<std::size_t>(fit * 2, 64);
  for (;;) {
    const int length = ShapePrefix(Face, Text, wanted);
    int total = 0;
    for (const TShapedGlyph& g : FShaped) total += g.Advance;
    if (total <= MaxWidth) {
      if (static_cast<std::size_t>(length) >= Text.size()) return length;
      wanted = static_cast<std::size_t>(length) * 2;
      continue;
    }
    const std::string_view part = Text.substr(0, static_cast<std::size_t>(length));
    FClusterX.assign(part.size() + 1, 0);
    for (const TShapedGlyph& g : FShaped) FClusterX[static_cast<std::size_t>(g.Cluster) + 1] += g.Advance;
    for (std::size_t i = 1; i < FClusterX.size(); ++i) FClusterX[i] += FClusterX[i - 1];
    // Its own boundaries: measuring a prefix below shapes, which uses
    // FBoundaries.
    TextBoundaries::CharacterBoundaries(part, FFitBoundaries);
    const std::vector<int>& bounds = FFitBoundaries;
    std::size_t k = bounds.size() - 1;
    while (k > 0 && FClusterX[static_cast<std::size_t>(bounds[k])] > MaxWidth) --k;
    // Shaping can differ at the end of a prefix laid alone (a letter that
    // joins its neighbour, an adjustment rounded otherwise): the prefix must
    // fit on its own, and one character more must not, though it did not
    // fit where it stood.
    while (k > 0 && MeasureUncached(Face, part.substr(0, static_cast<std::size_t>(bounds[k]))) > MaxWidth) --k;
    return FitFurtherAlone(Face, Text, bounds[k], MaxWidth);
  }
}

int TFontEngine::FitFurtherAlone(const TFontFace& Face, std::string_view Text, int Fit, int MaxWidth) {
  while (static_cast<std::size_t>(Fit) < Text.size()) {
    // The next boundary, found in a window as ShapePrefix finds one; a
    // character longer than the window is not taken.
    const std::string_view window = Text.substr(0, std::min(Text.size(), static_cast<std::size_t>(Fit) + 256));
    const int next = TextBoundaries::NextCharacter(window, Fit);
    if (static_cast<std::size_t>(next) == window.size() && window.size() < Text.size()) break;
    if (MeasureUncached(Face, Text.substr(0, static_cast<std::size_t>(next))) > MaxWidth) break;
    Fit = next;
  }
  return Fit;
}

void TFontEngine::CaretPositions(const TFontFace& Face, std::string_view Text, std::vector<int>& Out) {
  Out.assign(Text.size() + 1, 0);
  if (Utf8::IsAscii(Text)) {
    const auto& bytes = ByteGlyphs(Face);
    for (std::size_t i = 0; i < Text.size(); ++i)
      Out[i + 1] = Out[i] + bytes[static_cast<unsigned char>(Text[i])].Advance;
    FBytesWalked += Text.size();
  } else {
    Shape(Face, Text);
    for (const TShapedGlyph& g : FShaped) Out[static_cast<std::size_t>(g.Cluster) + 1] += g.Advance;
    for (std::size_t i = 1; i < Out.size(); ++i) Out[i] += Out[i - 1];
  }
  // Inside a character, the x of its end.
  TextBoundaries::CharacterBoundaries(Text, FBoundaries);
  for (std::size_t k = 0; k + 1 < FBoundaries.size(); ++k)
    for (int b = FBoundaries[k] + 1; b < FBoundaries[k + 1]; ++b)
      Out[static_cast<std::size_t>(b)] = Out[static_cast<std::size_t>(FBoundaries[k + 1])];
}

}  // namespace dgse
