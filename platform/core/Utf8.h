#pragma once
// UTF-8, the encoding of every AnsiString: decoding that never fails and
// the small walks the rest of the toolkit needs.
//
// Text from outside (a host's bytes, a file, old data) may be ill-formed.
// Such bytes are never an error: every byte that does not begin a complete,
// shortest-form sequence of a scalar value counts as one character of its
// own, shown as U+FFFD, and the decoding goes on with the next byte, so one
// bad byte never takes the characters after it along.
#include <cstddef>
#include <string>
#include <string_view>

namespace dgse {

namespace Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// Bytes of the well-formed sequence at Text[At], 0 when the byte there does
// not begin one (a stray continuation byte, a cut-off or overlong sequence,
// a surrogate, a value beyond U+10FFFF).
int SequenceLength(std::string_view Text, std::size_t At);
// The code point at Text[At], At advanced past it; an ill-formed byte gives
// U+FFFD and advances one byte.
char32_t Decode(std::string_view Text, std::size_t& At);
void Append(std::string& Out, char32_t CodePoint);
std::string Encode(char32_t CodePoint);

bool IsAscii(std::string_view Text);
bool IsValid(std::string_view Text);
// The text with every ill-formed byte replaced by U+FFFD.
std::string Sanitize(std::string_view Text);
// Code points, an ill-formed byte counting as one.
std::size_t CodePointCount(std::string_view Text);

}  // namespace Utf8

}  // namespace dgse
