/*
 * Validates, decodes and writes UTF-8 one code point at a time. SequenceLength holds the rules for
 * well-formed input, and the other readers either call it or take a short way for ASCII. Where it
 * answers 0, the walks that go on step one byte, so they always reach the end.
 */
#include "drawgridse/platform/core/Utf8.h"

namespace dgse {

namespace Utf8 {

// At must be less than Text.size(), as the first byte is read unchecked. Lead bytes 0xC0, 0xC1 and
// those above 0xF4 match no branch and give 0.
int SequenceLength(std::string_view Text, std::size_t At) {
  const auto b0 = static_cast<unsigned char>(Text[At]);
  if (b0 < 0x80) return 1;
  int extra = 0;
  char32_t cp = 0, min = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    extra = 1;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    extra = 2;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    extra = 3;
    cp = b0 & 0x07;
    min = 0x10000;
  } else return 0;
  // The last continuation byte must lie inside the text; E2 82 at the end needs an index one past
  // it and gives 0.
  if (At + static_cast<std::size_t>(extra) >= Text.size()) return 0;
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(Text[At + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // min rejects overlong forms that the lead byte lets through: E0 80 80 decodes to 0, below
  // 0x800.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return extra + 1;
}

char32_t Decode(std::string_view Text, std::size_t& At) {
  const auto b0 = static_cast<unsigned char>(Text[At]);
  if (b0 < 0x80) {
    ++At;
    return b0;
  }
  const int n = SequenceLength(Text, At);
  if (n == 0) {
    ++At;
    return kReplacement;
  }
  // The mask strips the length bits of the lead byte: 0x1F for n = 2, 0x0F for 3, 0x07 for 4.
  char32_t cp = b0 & (0x7F >> n);
  for (int k = 1; k < n; ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(Text[At + static_cast<std::size_t>(k)]) & 0x3F);
  At += static_cast<std::size_t>(n);
  return cp;
}

void Append(std::string& Out, char32_t cp) {
  // Surrogates and values beyond the Unicode range are replaced first, so what is appended is
  // well-formed.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    Out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    Out += static_cast<char>(0xC0 | (cp >> 6));
    Out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+20AC, for instance, is split into 2, 0x02 and 0x2C and written as E2 82 AC.
    Out += static_cast<char>(0xE0 | (cp >> 12));
    Out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (cp >> 18));
    Out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Encode(char32_t CodePoint) {
  std::string s;
  Append(s, CodePoint);
  return s;
}

bool IsAscii(std::string_view Text) {
  for (char c : Text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool IsValid(std::string_view Text) {
  for (std::size_t i = 0; i < Text.size();) {
    const int n = SequenceLength(Text, i);
    if (n == 0) return false;
    i += static_cast<std::size_t>(n);
  }
  return true;
}

std::string Sanitize(std::string_view Text) {
  std::string out;
  // A starting size only: each replaced byte grows to the three bytes of U+FFFD.
  out.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size();) {
    const int n = SequenceLength(Text, i);
    if (n == 0) {
      Append(out, kReplacement);
      ++i;
    } else {
      out.append(Text.substr(i, static_cast<std::size_t>(n)));
      i += static_cast<std::size_t>(n);
    }
  }
  return out;
}

std::size_t CodePointCount(std::string_view Text) {
  std::size_t count = 0;
  // Decode moves i forward itself; the loop header advances just the count.
  for (std::size_t i = 0; i < Text.size(); ++count) Decode(Text, i);
  return count;
}

}  // namespace Utf8

}  // namespace dgse
