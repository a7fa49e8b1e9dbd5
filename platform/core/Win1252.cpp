/*
 * Converts between Windows-1252 bytes and UTF-8 by way of code points. One table serves both
 * directions, indexed by byte on the way in and searched by value on the way out, so a change to
 * it affects both.
 */
#include "drawgridse/platform/core/Win1252.h"

#include <array>

#include "drawgridse/platform/core/Utf8.h"

namespace dgse {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char CodePointToWin1252(char32_t cp) {
  // These ranges have equal byte and code point values. Code points 0x80 to 0x9F go to the table
  // instead, where U+0081 is found but U+0080 is not and becomes '?'.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

char32_t Win1252ToCodePoint(unsigned char Byte) {
  if (Byte >= 0x80 && Byte < 0xA0) return kHighControls[Byte - 0x80];
  return Byte;
}

std::string Win1252ToUtf8(std::string_view Text) {
  std::string out;
  // A lower bound, as bytes from 0x80 up take two or three bytes in UTF-8.
  out.reserve(Text.size());
  for (char c : Text) Utf8::Append(out, Win1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToWin1252(std::string_view Text) {
  std::string out;
  out.reserve(Text.size());
  // Decode advances i, by one byte where the input is ill-formed.
  for (std::size_t i = 0; i < Text.size();) out += CodePointToWin1252(Utf8::Decode(Text, i));
  return out;
}

}  // namespace dgse
