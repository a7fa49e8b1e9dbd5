// Text that is not ASCII: shaped by HarfBuzz, each script from a font that
// has it (fontconfig's fallback), cut at character boundaries, ill-formed
// bytes shown as U+FFFD. The fonts are those the test command installs:
// DejaVu Sans (Latin, Greek, Cyrillic, Arabic), WenQuanYi Micro Hei (CJK),
// Noto Color Emoji.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GraphicsTestUtil.h"
#include "drawgridse/platform/core/TextBoundaries.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TFontEngine.h"

namespace {

class UnicodeText : public ::testing::Test {
protected:
  void SetUp() override { REQUIRE_PINNED_FONT(); }
  std::unique_ptr<TBitmap> Bmp = MakeBitmap(160, 40);
  TCanvas* C = Bmp->GetCanvas();
  TFontEngine& Engine = TFontEngine::Get();
  const TFontFace& Face() { return Engine.Resolve(*C->GetFont()); }

  TTextGlyphs Layout(const char* Text) {
    TTextGlyphs Out;
    Engine.ToGlyphs(Face(), Text, 0, 20, 0, 10000, Out);
    return Out;
  }
  // The pixels of Text drawn alone at (4, 4) on white.
  std::vector<TColor> Drawn(const AnsiString& Text) {
    C->GetBrush()->SetColor(clWhite);
    C->FillRect(TRect(0, 0, 160, 40));
    C->TextOut(4, 4, Text);
    std::vector<TColor> Pixels;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 160; ++x) Pixels.push_back(C->GetPixels(x, y));
    return Pixels;
  }
};

// Each script's letters come from a font that has them: real glyphs, never
// the empty box of a font that lacks them.
TEST_F(UnicodeText, EveryScriptShowsGlyphsOfAFontThatHasThem) {
  const struct {
    const char* Text;
    const char* Family;  // of the face that must draw it
  } cases[] = {
      {"\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", "DejaVu Sans"},      // Ωμέγα
      {"\xD0\x96\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C", "DejaVu Sans"},      // Жизнь
      {"\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", "DejaVu Sans"},      // مرحبا
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "WenQuanYi Micro Hei"},  // 日本語
      {"\xED\x95\x9C\xEA\xB8\x80", "WenQuanYi Micro Hei"},              // 한글
      {"\xF0\x9F\x98\x80", "Noto Color Emoji"},                         // 😀
  };
  // The box a font draws for what it lacks: a private-use code point no font has.
  const std::vector<TColor> Box = Drawn("\xF3\xB0\x80\x80");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const TTextGlyphs G = Layout(c.Text);
    ASSERT_FALSE(G.Runs.empty());
    for (const TGlyphRun& Run : G.Runs) EXPECT_EQ(Run.Face->Family, c.Family);
    for (const cairo_glyph_t& Glyph : G.Glyphs) EXPECT_NE(Glyph.index, 0u) << "a .notdef box";
    const std::vector<TColor> Pixels = Drawn(c.Text);
    EXPECT_NE(Pixels, Box);
    EXPECT_GT(InkBounds(C, TRect(0, 0, 160, 40)).Width(), 5);
  }
  // The emoji is drawn in its own colours, whatever the font colour.
  Drawn("\xF0\x9F\x98\x80");
  int Coloured = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 160; ++x) {
      const TColor p = C->GetPixels(x, y);
      Coloured += GetRValue(p) != GetGValue(p) || GetGValue(p) != GetBValue(p);
    }
  EXPECT_GT(Coloured, 20);
}

TEST_F(UnicodeText, ShapingKernsJoinsAndLigatesAsTheFontSays) {
  // Kerning: "To" stands closer than its two letters do alone.
  EXPECT_LT(C->TextWidth("To\xC3\xB6"), C->TextWidth("T") + C->TextWidth("o") + C->TextWidth("\xC3\xB6"));
  // A ligature: "fi" is one glyph.
  EXPECT_EQ(Layout("fi\xC3\xB6").Glyphs.size(), 2u);
  // Arabic letters take their joining forms and read right to left: the
  // word is narrower than its letters alone, and its first letter (meem)
  // is the rightmost glyph.
  const char* Word = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";  // مرحبا
  int Alone = 0;
  for (const char* Letter : {"\xD9\x85", "\xD8\xB1", "\xD8\xAD", "\xD8\xA8", "\xD8\xA7"})
    Alone += C->TextWidth(Letter);
  EXPECT_LT(C->TextWidth(Word), Alone);
  const TTextGlyphs G = Layout(Word);
  const TTextGlyphs Meem = Layout("\xD9\x85\xD8\xB1");
  ASSERT_EQ(G.Glyphs.size(), 5u);
  EXPECT_EQ(G.Glyphs.back().index, Meem.Glyphs.back().index) << "the initial meem is drawn last, rightmost";
  EXPECT_GT(G.Glyphs.back().x, G.Glyphs.front().x);
  // Widths stay whole pixels, the same each time.
  EXPECT_EQ(C->TextWidth(Word), C->TextWidth(Word));
}

// A mixed line: runs follow one another left to right in the order of the
// text, a right-to-left run reading right to left within itself.
TEST_F(UnicodeText, AMixedLineLaysItsRunsInTheOrderOfTheText) {
  const TTextGlyphs G = Layout("ab \xD9\x85\xD8\xB1 cd");
  ASSERT_EQ(G.Glyphs.size(), 8u);
  for (std::size_t i = 1; i < G.Glyphs.size(); ++i) EXPECT_GE(G.Glyphs[i].x, G.Glyphs[i - 1].x) << i;
  EXPECT_EQ(C->TextWidth("ab \xD9\x85\xD8\xB1 cd"),
            C->TextWidth("ab ") + C->TextWidth("\xD9\x85\xD8\xB1") + C->TextWidth(" cd"));
}

TEST_F(UnicodeText, IllFormedBytesShowAsReplacementCharactersAndSpoilNothingAfter) {
  const struct {
    const char* Bad;
    const char* Shown;
  } cases[] = {
      {"a\xFF"
       "b\xC3\xB6",
       "a\xEF\xBF\xBD"
       "b\xC3\xB6"},
      {"\xE2\x82"
       "Hello \xD0\x96",
       "\xEF\xBF\xBD\xEF\xBF\xBD"
       "Hello \xD0\x96"},
      {"\xC3", "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Shown);
    EXPECT_EQ(C->TextWidth(c.Bad), C->TextWidth(c.Shown));
    EXPECT_EQ(Drawn(c.Bad), Drawn(c.Shown));
  }
}

// The longest prefix that fits ends between two characters: an accent, an
// emoji with its skin tone or a CJK letter is never cut.
TEST_F(UnicodeText, FittingCutsBetweenCharactersOnly) {
  const char* Texts[] = {
      "e\xCC\x81"
      "e\xCC\x81"
      "a\xCC\x88\xCC\x81 Stra\xC3\x9F"
      "e",
      "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBF ok",
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99",
      "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD8\xA8\xD9\x83",
      "a\r\nb\xC3\xB6",
  };
  for (const char* T : Texts) {
    const std::string_view Text(T);
    std::vector<int> Bounds;
    TextBoundaries::CharacterBoundaries(Text, Bounds);
    for (int Width = -1; Width <= C->TextWidth(T) + 1; ++Width) {
      SCOPED_TRACE(std::string(T) + " in " + std::to_string(Width));
      const int Fit = C->TextFitCount(T, Width);
      ASSERT_TRUE(TextBoundaries::IsCharacterBoundary(Text, Fit));
      EXPECT_LE(C->TextWidth(AnsiString(Text.substr(0, static_cast<std::size_t>(Fit)))), std::max(Width, 0));
      // No longer prefix fits.
      for (int b : Bounds) {
        if (b <= Fit) continue;
        EXPECT_GT(C->TextWidth(AnsiString(Text.substr(0, static_cast<std::size_t>(b)))), Width) << b;
      }
    }
  }
}

// A control character has no glyph: the face's missing glyph shows it,
// taking that glyph's room, alone as inside text that is shaped. NUL once
// measured nothing alone and was drawn under the next character there, so
// a cut that went by the widths in shaped text was not the longest prefix
// that fits on its own.
TEST_F(UnicodeText, AControlCharacterMeasuresAndDrawsAsInShapedText) {
  const int Missing = C->TextWidth("\x01");
  const int Accent = C->TextWidth("\xC3\xA9");
  ASSERT_GT(Missing, 0);
  for (int Byte : {0x00, 0x01, 0x09, 0x0A, 0x0D, 0x1B, 0x1F, 0x7F}) {
    SCOPED_TRACE(Byte);
    const AnsiString Alone(std::string(1, static_cast<char>(Byte)));
    EXPECT_EQ(C->TextWidth(Alone), Missing);
    EXPECT_EQ(C->TextWidth(Alone + "\xC3\xA9"), Missing + Accent);
  }
  EXPECT_EQ(Drawn(std::string("i\0i", 3)), Drawn("i\x01i"));

  // The longest prefix that fits, by its own width, whatever the width.
  const std::string Texts[] = {std::string("ab\0\xC3\xA9 x", 7), std::string("a\0\0b\0", 5),
                               std::string("\t\xD0\x96\0\x1F\xD0\xB8", 8)};
  for (const std::string& Text : Texts) {
    std::vector<int> Bounds;
    TextBoundaries::CharacterBoundaries(Text, Bounds);
    for (int Width = 0; Width <= C->TextWidth(Text) + 1; ++Width) {
      SCOPED_TRACE(std::to_string(Text.size()) + " bytes in " + std::to_string(Width));
      const int Fit = C->TextFitCount(Text, Width);
      EXPECT_LE(C->TextWidth(Text.substr(0, static_cast<std::size_t>(Fit))), Width);
      for (int b : Bounds) {
        if (b <= Fit) continue;
        EXPECT_GT(C->TextWidth(Text.substr(0, static_cast<std::size_t>(b))), Width) << b;
      }
    }
  }
}

// A ligature is one glyph for two letters, its advance all on the first:
// where a cut went by the widths of the whole shaped text, the first letter
// of "ff" did not fit though it fits on its own (the fuzz target's find).
TEST_F(UnicodeText, ACutBeforeALigatureKeepsWhatFitsOnItsOwn) {
  const std::string Texts[] = {
      "\xEF\xBF\xBD"
      "ff",
      "\xC3\xA9"
      "ffi ffl",
      "o\xCC\x88"
      "ffle"};
  for (int Size : {8, 16, 30}) {
    C->GetFont()->SetSize(Size);
    for (const std::string& Text : Texts) {
      std::vector<int> Bounds;
      TextBoundaries::CharacterBoundaries(Text, Bounds);
      for (int Width = 0; Width <= C->TextWidth(Text) + 1; ++Width) {
        SCOPED_TRACE(Text + " at " + std::to_string(Size) + " in " + std::to_string(Width));
        const int Fit = C->TextFitCount(Text, Width);
        ASSERT_LE(C->TextWidth(Text.substr(0, static_cast<std::size_t>(Fit))), Width);
        const auto Next = std::upper_bound(Bounds.begin(), Bounds.end(), Fit);
        if (Next == Bounds.end()) continue;
        EXPECT_GT(C->TextWidth(Text.substr(0, static_cast<std::size_t>(*Next))), Width);
      }
    }
  }
}

// A long text that is not ASCII is shaped in pieces, as far as it is shown
// or kept, not whole.
TEST_F(UnicodeText, ALongTextIsShapedAsFarAsItIsShown) {
  std::string Long;
  for (int i = 0; i < 20000; ++i) Long += "\xD0\x96\xD0\xB8 ";  // "Жи " again and again
  const std::size_t Walked = Engine.GetBytesWalked();
  const int Fit = C->TextFitCount(AnsiString(Long), 100);
  EXPECT_GT(Fit, 0);
  C->TextRect(TRect(0, 0, 100, 20), 2, 2, AnsiString(Long));
  EXPECT_LT(Engine.GetBytesWalked() - Walked, 4096u);
}

TEST_F(UnicodeText, CaretPositionsStandOnCharacterBoundaries) {
  const char* T =
      "a\xC3\xB6"
      "e\xCC\x81\xE6\x97\xA5";  // a ö é 日
  std::vector<int> X;
  C->TextCaretPositions(T, X);
  ASSERT_EQ(X.size(), std::string_view(T).size() + 1);
  const int a = C->TextWidth("a"), ao = C->TextWidth("a\xC3\xB6"),
            aoe = C->TextWidth(
                "a\xC3\xB6"
                "e\xCC\x81");
  EXPECT_EQ(X[0], 0);
  EXPECT_EQ(X[1], a);
  EXPECT_EQ(X[2], ao) << "inside ö: the x of its end";
  EXPECT_EQ(X[3], ao);
  EXPECT_EQ(X[4], aoe);
  EXPECT_EQ(X[6], aoe);
  EXPECT_EQ(X.back(), C->TextWidth(T));
}

// A file name is text too: UTF-8, as the file system takes it.
TEST_F(UnicodeText, APictureIsSavedUnderAUtf8FileName) {
  const std::string Path = std::string(DGSE_BINARY_DIR) +
                           "/Gr\xC3\xB6\xC3\x9F"
                           "e \xE6\x97\xA5\xE6\x9C\xAC.png";
  std::filesystem::remove(Path);
  ASSERT_TRUE(C->SaveToPNG(AnsiString(Path)));
  EXPECT_TRUE(std::filesystem::is_regular_file(Path));
  std::filesystem::remove(Path);
}

}  // namespace
