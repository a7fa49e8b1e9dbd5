/*
 * Fills a fixed buffer with the UTF-8 bytes of one character and turns it back into a char or
 * string. Chars pass through the Windows-1252 conversions, while UTF-8 input is cut at the first
 * boundary TextBoundaries finds.
 */
#include "drawgridse/platform/core/TTextChar.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include "drawgridse/platform/core/TextBoundaries.h"
#include "drawgridse/platform/core/Win1252.h"

namespace dgse {

TTextChar::TTextChar(char Ch) {
  // NUL means no character, matching operator char, which returns '\0' when empty.
  if (Ch == '\0') return;
  const std::string utf8 = Win1252ToUtf8(std::string_view(&Ch, 1));
  FLength = static_cast<std::uint8_t>(utf8.size());
  std::memcpy(FBytes, utf8.data(), utf8.size());
}

TTextChar::TTextChar(const char* Utf8) : TTextChar(std::string_view(Utf8 ? Utf8 : "")) {}

TTextChar::TTextChar(std::string_view Utf8) {
  if (Utf8.empty()) return;
  // A character longer than the room (a long emoji sequence) keeps its
  // first code points.
  const std::size_t n =
      std::min<std::size_t>(static_cast<std::size_t>(TextBoundaries::NextCharacter(Utf8, 0)), kMaxBytes);
  // If the character exceeds kMaxBytes, the cut backs up to the start of a code point. An 18-byte
  // family emoji (4+3+4+3+4) is first cut at 15, inside its last code point, and keep drops to 14.
  // When it fits, the first test stops the loop before Utf8[keep] is read.
  std::size_t keep = n;
  while (keep < static_cast<std::size_t>(TextBoundaries::NextCharacter(Utf8, 0)) && keep > 0 &&
         (static_cast<unsigned char>(Utf8[keep]) & 0xC0) == 0x80)
    --keep;
  FLength = static_cast<std::uint8_t>(keep);
  std::memcpy(FBytes, Utf8.data(), keep);
}

TTextChar::operator char() const {
  if (FLength == 0) return '\0';
  const std::string bytes = Utf8ToWin1252(view());
  // Each code point yields one byte, so a letter followed by a combining accent gives two and
  // reads as '?'.
  return bytes.size() == 1 ? bytes[0] : '?';
}

AnsiString operator+(const AnsiString& a, const TTextChar& b) { return a + b.ToString(); }
AnsiString operator+(const char* a, const TTextChar& b) { return AnsiString(a) + b.ToString(); }

std::ostream& operator<<(std::ostream& os, const TTextChar& c) { return os << c.view(); }

}  // namespace dgse
