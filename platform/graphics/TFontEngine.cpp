#include "drawgridse/platform/graphics/TFontEngine.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "drawgridse/platform/graphics/TFont.h"
#include "drawgridse/platform/graphics/Win1252.h"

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
  FcPatternAddBool(pat.get(), FC_EMBEDDED_BITMAP, FcFalse);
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

TFontEngine::TFontEngine() : FOptions(cairo_font_options_create()) {
  cairo_font_options_set_antialias(FOptions, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(FOptions, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(FOptions, CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_subpixel_order(FOptions, CAIRO_SUBPIXEL_ORDER_DEFAULT);
}

TFontEngine::~TFontEngine() {
  for (auto& entry : FFaces) cairo_scaled_font_destroy(entry.second.Face->Scaled);
  cairo_font_options_destroy(FOptions);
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

  TFileKey file{GetString(match.get(), FC_FILE), 0, false, false, {}, Key.Height};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.Index);
  FcBool embolden = FcFalse;
  if (FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &embolden) == FcResultMatch) file.Embolden = embolden;
  file.Slanted = ReadSlant(match.get(), file.Matrix);

  auto it = FFaces.find(file);
  if (it == FFaces.end()) {
    it = FFaces.emplace(std::move(file), TFaceEntry{CreateFace(match.get(), Key.Height)}).first;
    if (FFaces.size() > kMaxFaces) DropOldestFaceBut(&it->second);
  }
  it->second.LastUse = FClock;
  return it->second;
}

void TFontEngine::ForgetOldestName() {
  auto oldest = FNames.begin();
  for (auto it = FNames.begin(); it != FNames.end(); ++it)
    if (it->second.LastUse < oldest->second.LastUse) oldest = it;
  FNames.erase(oldest);
}

// The face goes with everything that points at it: its names, its widths
// (a later face may be allocated where it was), and the callers' kept
// pointers, through the generation.
void TFontEngine::DropOldestFaceBut(const TFaceEntry* Keep) {
  auto oldest = FFaces.end();
  for (auto it = FFaces.begin(); it != FFaces.end(); ++it)
    if (&it->second != Keep && (oldest == FFaces.end() || it->second.LastUse < oldest->second.LastUse)) oldest = it;
  if (oldest == FFaces.end()) return;
  TFaceEntry* gone = &oldest->second;
  std::erase_if(FNames, [gone](const auto& name) { return name.second.Face == gone; });
  FWidthCache.Forget(gone->Face.get());
  cairo_scaled_font_destroy(gone->Face->Scaled);
  FFaces.erase(oldest);
  ++GGeneration;
}

std::unique_ptr<TFontFace> TFontEngine::CreateFace(FcPattern* Match, int Height) {
  const int guessEm = Height < 0 ? -Height : Height > 0 ? Height : kDefaultEmPixels;
  TPattern render = RenderPattern(Match);
  auto face = std::make_unique<TFontFace>();
  face->File = GetString(Match, FC_FILE);
  face->Family = GetString(Match, FC_FAMILY);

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

// The walks over a text stay a table look-up per byte; a byte's first use
// asks Cairo, out of line.
inline const TFontFace::TByteGlyph& TFontEngine::ByteGlyph(const TFontFace& Face, unsigned char Byte) {
  const TFontFace::TByteGlyph& g = Face.Bytes[Byte];
  return g.Known ? g : LoadByteGlyph(Face, Byte);
}

// An advance is never negative, whatever the font says: widths then grow
// with the text, which FitLength and the layout's clipping rely on.
const TFontFace::TByteGlyph& TFontEngine::LoadByteGlyph(const TFontFace& Face, unsigned char Byte) {
  TFontFace::TByteGlyph& g = Face.Bytes[Byte];
  const char s[2] = {static_cast<char>(Byte), 0};
  const std::string utf8 = Win1252ToUtf8(std::string_view(s, 1));
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  if (cairo_scaled_font_text_to_glyphs(Face.Scaled, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs,
                                       &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
      count == 1) {
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(Face.Scaled, glyphs, 1, &ext);
    g.Index = glyphs[0].index;
    g.Advance = std::max(0, RoundPx(ext.x_advance));
  }
  cairo_glyph_free(glyphs);
  g.Known = true;
  return g;
}

// A glyph's ink can lie a little outside its advance (a negative side
// bearing, an italic's slant, synthetic bold); two ems is far more than any
// of them, so a glyph further than that from the columns cannot touch them.
int TFontEngine::ToGlyphs(const TFontFace& Face, std::string_view Text, int X, int Baseline, int Left, int Right,
                          std::vector<cairo_glyph_t>& Out) {
  Out.clear();
  const int reach = 2 * Face.EmPixels + 2;
  int x = X;
  std::size_t walked = 0;
  for (char c : Text) {
    if (x >= Right + reach) break;
    ++walked;
    const TFontFace::TByteGlyph& g = ByteGlyph(Face, static_cast<unsigned char>(c));
    if (x + g.Advance + reach > Left) Out.push_back(cairo_glyph_t{g.Index, static_cast<double>(x), static_cast<double>(Baseline)});
    x += g.Advance;
  }
  FBytesWalked += walked;
  return x;
}

int TFontEngine::MeasureUncached(const TFontFace& Face, std::string_view Text) {
  int width = 0;
  for (char c : Text) width += ByteGlyph(Face, static_cast<unsigned char>(c)).Advance;
  FBytesWalked += Text.size();
  return width;
}

int TFontEngine::FitLength(const TFontFace& Face, std::string_view Text, int MaxWidth) {
  int width = 0;
  std::size_t fit = 0;
  while (fit < Text.size()) {
    width += ByteGlyph(Face, static_cast<unsigned char>(Text[fit])).Advance;
    if (width > MaxWidth) break;
    ++fit;
  }
  FBytesWalked += fit < Text.size() ? fit + 1 : fit;
  return static_cast<int>(fit);
}

}  // namespace dgse
