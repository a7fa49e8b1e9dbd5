/*
 * Converts text between Windows-1252 and UTF-8 one character at a time, with a Unicode code point
 * as the step between. Both directions share one table for the bytes 0x80..0x9F.
 */
#include "drawgridse/platform/graphics/Win1252.h"

#include <array>

namespace dgse {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Three bytes are enough, as the largest code point the page yields is 0x2122. For example, 0x20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char CodePointToWin1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  // Whatever the page lacks ends here, including the U+FFFD that DecodeUtf8 gives for malformed
  // input.
  return '?';
}

// Decodes one UTF-8 sequence at s[i] and advances i past it. A malformed or
// cut-off sequence yields U+FFFD and advances one byte.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) { ++i; return b0; }
  const int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
  // The last continuation byte must lie inside the text, so the loop below can read without a
  // bounds check.
  if (extra < 0 || b0 >= 0xF8 || i + static_cast<std::size_t>(extra) >= s.size()) { ++i; return 0xFFFD; }
  // Drops the length bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or three
  // further bytes.
  char32_t cp = b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    // Stepping over the lead byte alone lets the bytes after it be decoded afresh: E2 41 42 gives
    // "?AB".
    if ((b & 0xC0) != 0x80) { ++i; return 0xFFFD; }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace

char32_t Win1252ToCodePoint(unsigned char Byte) {
  if (Byte >= 0x80 && Byte < 0xA0) return kHighControls[Byte - 0x80];
  return Byte;
}

std::string Win1252ToUtf8(std::string_view Text) {
  std::string out;
  out.reserve(Text.size());
  for (char c : Text) AppendUtf8(out, Win1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToWin1252(std::string_view Text) {
  std::string out;
  out.reserve(Text.size());
  // DecodeUtf8 advances i by at least one byte on every path, so the loop ends.
  for (std::size_t i = 0; i < Text.size();) out += CodePointToWin1252(DecodeUtf8(Text, i));
  return out;
}

}  // namespace dgse
