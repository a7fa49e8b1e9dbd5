#pragma once
// Conversions between Windows-1252 (the code page of old data: files and
// databases written before texts were UTF-8) and UTF-8, the encoding of
// every AnsiString. AnsiString::FromWin1252 and ToWin1252 are the same for
// strings.
#include <string>
#include <string_view>

namespace dgse {

// Every byte maps to one code point; the five bytes that code page 1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of
// the same value, as Windows converts them, so no byte is lost.
std::string Win1252ToUtf8(std::string_view Text);
// The reverse; a code point outside the code page becomes '?'. Malformed
// UTF-8 bytes become '?' one byte at a time.
std::string Utf8ToWin1252(std::string_view Text);
// The code point of one code-page byte.
char32_t Win1252ToCodePoint(unsigned char Byte);

}  // namespace dgse
