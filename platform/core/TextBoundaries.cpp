#include "drawgridse/platform/core/TextBoundaries.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>
#include <string>

#include "drawgridse/platform/core/Utf8.h"

namespace dgse {

namespace {

struct TBreakIteratorCloser {
  void operator()(UBreakIterator* b) const { ubrk_close(b); }
};

// Opening an iterator loads its rules; one per thread is kept and given
// each text in turn.
UBreakIterator* CharacterIterator() {
  thread_local std::unique_ptr<UBreakIterator, TBreakIteratorCloser> iterator;
  if (!iterator) {
    UErrorCode status = U_ZERO_ERROR;
    iterator.reset(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    if (U_FAILURE(status)) iterator.reset();
  }
  return iterator.get();
}

// The text ICU segments: each ill-formed byte becomes '?', a character of
// one byte that joins what follows as the U+FFFD shown for it does, and
// every offset stays where it was.
class TSegmentedText {
public:
  explicit TSegmentedText(std::string_view Text) : FView(Text) {
    if (!Utf8::IsValid(Text)) {
      FCopy.reserve(Text.size());
      for (std::size_t i = 0; i < Text.size();) {
        const int n = Utf8::SequenceLength(Text, i);
        if (n == 0) {
          FCopy += '?';
          ++i;
        } else {
          FCopy.append(Text.substr(i, static_cast<std::size_t>(n)));
          i += static_cast<std::size_t>(n);
        }
      }
      FView = FCopy;
    }
  }
  ~TSegmentedText() {
    if (FOpen) utext_close(&FText);
  }
  TSegmentedText(const TSegmentedText&) = delete;
  TSegmentedText& operator=(const TSegmentedText&) = delete;

  // The iterator over the text, or null when ICU cannot open it.
  UBreakIterator* Iterator() {
    UBreakIterator* it = CharacterIterator();
    if (!it) return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    utext_openUTF8(&FText, FView.data(), static_cast<int64_t>(FView.size()), &status);
    if (U_FAILURE(status)) return nullptr;
    FOpen = true;
    ubrk_setUText(it, &FText, &status);
    return U_FAILURE(status) ? nullptr : it;
  }

private:
  std::string_view FView;
  std::string FCopy;
  UText FText = UTEXT_INITIALIZER;
  bool FOpen = false;
};

bool CrLfAt(std::string_view Text, int At) {
  return At > 0 && At < static_cast<int>(Text.size()) && Text[static_cast<std::size_t>(At - 1)] == '\r' &&
         Text[static_cast<std::size_t>(At)] == '\n';
}

// Two ASCII bytes side by side always have a boundary between them, but CR LF.
bool AsciiPair(std::string_view Text, int Before, int After) {
  const int n = static_cast<int>(Text.size());
  const auto at = [&](int i) {
    return i < 0 || i >= n || static_cast<unsigned char>(Text[static_cast<std::size_t>(i)]) < 0x80;
  };
  return at(Before) && at(After);
}

}  // namespace

namespace TextBoundaries {

int NextCharacter(std::string_view Text, int At) {
  const int n = static_cast<int>(Text.size());
  if (At >= n) return n;
  if (At < 0) return 0;
  // A byte of ASCII followed by ASCII (or the end) ends its character.
  if (AsciiPair(Text, At, At + 1) && !CrLfAt(Text, At + 1)) return At + 1;
  TSegmentedText text(Text);
  UBreakIterator* it = text.Iterator();
  if (!it) return At + 1;
  const int next = ubrk_following(it, At);
  return next == UBRK_DONE ? n : std::min(next, n);
}

int PreviousCharacter(std::string_view Text, int At) {
  const int n = static_cast<int>(Text.size());
  if (At <= 0) return 0;
  if (At > n) return n;
  if (AsciiPair(Text, At - 2, At - 1) && AsciiPair(Text, At - 1, At) && !CrLfAt(Text, At - 1)) return At - 1;
  TSegmentedText text(Text);
  UBreakIterator* it = text.Iterator();
  if (!it) return At - 1;
  // ICU takes an offset inside a code point for that code point's start,
  // so the boundary it answers may lie one character short.
  int previous = ubrk_preceding(it, At);
  if (previous == UBRK_DONE) return 0;
  for (int next = ubrk_following(it, previous); next != UBRK_DONE && next < At; next = ubrk_following(it, next))
    previous = next;
  return previous;
}

bool IsCharacterBoundary(std::string_view Text, int At) {
  const int n = static_cast<int>(Text.size());
  if (At <= 0 || At >= n) return At == 0 || At == n;
  if (AsciiPair(Text, At - 1, At)) return !CrLfAt(Text, At);
  TSegmentedText text(Text);
  UBreakIterator* it = text.Iterator();
  return !it || ubrk_isBoundary(it, At);
}

void CharacterBoundaries(std::string_view Text, std::vector<int>& Out) {
  Out.clear();
  const int n = static_cast<int>(Text.size());
  Out.push_back(0);
  if (n == 0) return;
  if (Utf8::IsAscii(Text)) {
    for (int i = 1; i <= n; ++i)
      if (!CrLfAt(Text, i)) Out.push_back(i);
    return;
  }
  TSegmentedText text(Text);
  UBreakIterator* it = text.Iterator();
  if (!it) {
    for (int i = 1; i <= n; ++i) Out.push_back(i);
    return;
  }
  ubrk_first(it);
  for (int b = ubrk_next(it); b != UBRK_DONE; b = ubrk_next(it)) Out.push_back(std::min(b, n));
  if (Out.back() != n) Out.push_back(n);
}

int CharacterCount(std::string_view Text) {
  std::vector<int> boundaries;
  CharacterBoundaries(Text, boundaries);
  return static_cast<int>(boundaries.size()) - 1;
}

int CharacterPrefix(std::string_view Text, int Count) {
  if (Count <= 0) return 0;
  std::vector<int> boundaries;
  CharacterBoundaries(Text, boundaries);
  const std::size_t k = std::min(static_cast<std::size_t>(Count), boundaries.size() - 1);
  return boundaries[k];
}

bool IsWhiteSpace(char32_t CodePoint) { return u_isUWhiteSpace(static_cast<UChar32>(CodePoint)) != 0; }

}  // namespace TextBoundaries

}  // namespace dgse
