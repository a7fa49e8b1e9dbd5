// UTF-8 in the core: decoding that never fails, where characters (grapheme
// clusters) begin and end, the conversion of old Windows-1252 data, and one
// character as a setting (TTextChar).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawgridse/platform/core/AnsiString.h"
#include "drawgridse/platform/core/TTextChar.h"
#include "drawgridse/platform/core/TextBoundaries.h"
#include "drawgridse/platform/core/Utf8.h"

namespace {

TEST(Utf8, IllFormedBytesAreOneReplacementEachAndTakeNothingAlong) {
  const struct {
    const char* Text;
    std::u32string Want;
  } cases[] = {
      {"a\xC3\xB6z", U"a\u00F6z"},
      {"a\xFFz", U"a\uFFFDz"},                            // a byte that begins nothing
      {"\xE2\x82z", U"\uFFFD\uFFFDz"},                    // a cut-off sequence: its bytes, then z
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const std::string_view text(c.Text);
    std::u32string got;
    for (std::size_t i = 0; i < text.size();) got += Utf8::Decode(text, i);
    EXPECT_EQ(got, c.Want);
    EXPECT_EQ(Utf8::CodePointCount(text), c.Want.size());
    EXPECT_EQ(Utf8::IsValid(text), c.Want.find(U'\uFFFD') == std::u32string::npos);
    std::string encoded;
    for (char32_t cp : c.Want) Utf8::Append(encoded, cp);
    EXPECT_EQ(Utf8::Sanitize(text), encoded);
  }
}

// Boundaries of the characters a user sees: accents stay with their
// letter, emoji with their modifiers and joiners, a flag's two indicators
// together; ill-formed bytes stand alone.
TEST(TextBoundaries, CharactersAreGraphemeClusters) {
  const struct {
    const char* Text;
    std::vector<int> Want;
  } cases[] = {
      {"", {0}},
      {"ab", {0, 1, 2}},
      {"a\r\nb", {0, 1, 3, 4}},  // CR LF is one
      {"Gr\xC3\xB6\xC3\x9F"
       "e",
       {0, 1, 2, 4, 6, 7}},                              // Größe
      {"e\xCC\x81x", {0, 3, 4}},                         // e + combining acute
      {"\xE6\x97\xA5\xE6\x9C\xAC", {0, 3, 6}},           // 日本
      {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD!", {0, 8, 9}},  // thumbs up, skin tone
      {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", {0, 18}},  // family
      {"\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", {0, 8, 16}},       // DE FR
      {"a\xFF\xFE"
       "b",
       {0, 1, 2, 3, 4}},
      {"\xE2\x82"
       "a",
       {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const std::string_view text(c.Text);
    std::vector<int> got;
    TextBoundaries::CharacterBoundaries(text, got);
    EXPECT_EQ(got, c.Want);
    EXPECT_EQ(TextBoundaries::CharacterCount(text), static_cast<int>(c.Want.size()) - 1);
    // Walking forward and back meets the same boundaries; every other
    // offset is inside a character.
    for (std::size_t k = 0; k + 1 < c.Want.size(); ++k) {
      EXPECT_EQ(TextBoundaries::NextCharacter(text, c.Want[k]), c.Want[k + 1]);
      EXPECT_EQ(TextBoundaries::PreviousCharacter(text, c.Want[k + 1]), c.Want[k]);
      EXPECT_EQ(TextBoundaries::CharacterPrefix(text, static_cast<int>(k + 1)), c.Want[k + 1]);
      for (int inside = c.Want[k] + 1; inside < c.Want[k + 1]; ++inside) {
        EXPECT_FALSE(TextBoundaries::IsCharacterBoundary(text, inside)) << inside;
        EXPECT_EQ(TextBoundaries::NextCharacter(text, inside), c.Want[k + 1]) << inside;
        EXPECT_EQ(TextBoundaries::PreviousCharacter(text, inside), c.Want[k]) << inside;
      }
    }
    for (int b : c.Want) EXPECT_TRUE(TextBoundaries::IsCharacterBoundary(text, b)) << b;
  }
}

TEST(AnsiString, OldWindows1252DataConvertsBothWays) {
  // "Größe €" as the code page wrote it.
  const AnsiString old = AnsiString::FromWin1252(
      "Gr\xF6\xDF"
      "e \x80");
  EXPECT_EQ(old,
            "Gr\xC3\xB6\xC3\x9F"
            "e \xE2\x82\xAC");
  EXPECT_EQ(old.ToWin1252(),
            "Gr\xF6\xDF"
            "e \x80");
  EXPECT_EQ(AnsiString("\xE6\x97\xA5").ToWin1252(), "?") << "a character the code page lacks";
}

TEST(TTextChar, HoldsOneCharacterOfAnyLength) {
  EXPECT_EQ(TTextChar(',').view(), ",");
  EXPECT_EQ(TTextChar("\xE2\x80\xAF"
                      "rest")
                .view(),
            "\xE2\x80\xAF");                               // U+202F, the rest left out
  EXPECT_EQ(TTextChar("e\xCC\x81x").view(), "e\xCC\x81");  // a letter with its accent
  EXPECT_TRUE(TTextChar("").IsEmpty());
  // A char as older code gave it: a code-page byte, and back.
  EXPECT_EQ(TTextChar('\xA0').view(), "\xC2\xA0");
  EXPECT_EQ(static_cast<char>(TTextChar("\xC2\xA0")), '\xA0');
  EXPECT_EQ(static_cast<char>(TTextChar("\xE2\x80\xAF")), '?');
  EXPECT_EQ(AnsiString("1") + TTextChar("\xE2\x80\xAF") + "000",
            "1\xE2\x80\xAF"
            "000");
}

}  // namespace
