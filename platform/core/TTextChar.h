#pragma once
// TTextChar: one character of text as its UTF-8 bytes, for settings that
// name a single character (the locale's decimal and thousands separators),
// so that U+00A0 or U+202F serve as well as ',' does.
//
// A char converts both ways, for code written when the separators were
// chars: an ASCII character is itself; a byte from 0x80 up is read as
// Windows-1252 (old code that assigned the byte 0xA0, the code page's no-break
// space, still gets a no-break space), and reading a character back as a
// char gives its Windows-1252 byte ('?' when the code page lacks it).
#include <cstdint>
#include <string_view>

#include "drawgridse/platform/core/AnsiString.h"

namespace dgse {

class TTextChar {
public:
  static constexpr std::size_t kMaxBytes = 15;

  TTextChar() = default;
  TTextChar(char Ch);
  // The first character (grapheme) of UTF-8 text; empty text, none.
  TTextChar(const char* Utf8);
  TTextChar(std::string_view Utf8);
  TTextChar(const AnsiString& Utf8) : TTextChar(Utf8.view()) {}

  std::string_view view() const { return std::string_view(FBytes, FLength); }
  AnsiString ToString() const { return AnsiString(view()); }
  bool IsEmpty() const { return FLength == 0; }
  operator char() const;
  int Length() const { return FLength; }

  friend bool operator==(const TTextChar& a, const TTextChar& b) { return a.view() == b.view(); }
  friend bool operator==(const TTextChar& a, char b) { return a == TTextChar(b); }

private:
  char FBytes[kMaxBytes] = {};
  std::uint8_t FLength = 0;
};

AnsiString operator+(const AnsiString& a, const TTextChar& b);
AnsiString operator+(const char* a, const TTextChar& b);
std::ostream& operator<<(std::ostream& os, const TTextChar& c);

}  // namespace dgse
