#pragma once
// Where characters begin and end in UTF-8 text, as a user counts them.
//
// A character here is an extended grapheme cluster (Unicode's text
// segmentation): a letter with its combining accents, a Hangul syllable, an
// emoji with its skin tone or a family joined by zero-width joiners, a flag
// of two regional indicators, CR LF. Caret moves, deletion, selection,
// cutting a text to a width and the edit's MaxLength all walk these, so no
// character is ever split. The rules are ICU's; plain ASCII takes a short
// way (every byte a character but the LF of CR LF). An ill-formed byte is a
// character of its own.
//
// Offsets are 0-based byte offsets into the text.
#include <string_view>
#include <vector>

namespace dgse {

namespace TextBoundaries {

// The first character boundary after At (the text's end at most).
int NextCharacter(std::string_view Text, int At);
// The last character boundary before At (0 at least).
int PreviousCharacter(std::string_view Text, int At);
bool IsCharacterBoundary(std::string_view Text, int At);
// Every boundary, 0 and the text's length included, in order.
void CharacterBoundaries(std::string_view Text, std::vector<int>& Out);
int CharacterCount(std::string_view Text);
// Bytes of the first Count characters (all of them when there are fewer).
int CharacterPrefix(std::string_view Text, int Count);

// Unicode white space (the separators between words of a double click).
bool IsWhiteSpace(char32_t CodePoint);

}  // namespace TextBoundaries

}  // namespace dgse
