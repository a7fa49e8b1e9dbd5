/*
 * Keeps text in a malloc'd block that copies share through a plain counter, with a null FBlock
 * standing for the empty string. Constructors reach the heap through Assign and NewBlock; copying
 * only raises the count, and Release frees the block when the last holder lets go. Edits either
 * build a new block and swap it in or, for writes through the index operator, call Unique first,
 * so other holders never see the change. Public indices are 1-based and become 0-based just before
 * the bytes are touched.
 */
#include "drawgridse/platform/core/AnsiString.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>

#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/core/Win1252.h"

namespace dgse {

// The block header is followed by Length + 1 bytes, the last one a NUL so that
// c_str() needs no copy.
struct AnsiString::Block {
  // A plain int, not an atomic: strings that share a block must not be copied or destroyed on
  // different threads at the same time.
  int RefCount;
  int Length;
  int Capacity;
  char* Chars() noexcept { return reinterpret_cast<char*>(this + 1); }
};

namespace {

// Returns a block with a count of 1 and its closing NUL set; the caller fills the len bytes before
// it. The limit keeps len within int, the type of Length, and makes an oversized sum from
// operator+= throw here instead of wrapping.
AnsiString::Block* NewBlock(std::size_t len) {
  if (len > 0x7FFFFFF0u) throw EOutOfMemory("AnsiString: text too long");
  void* raw = std::malloc(sizeof(int) * 3 + len + 1 + 4);
  if (!raw) throw EOutOfMemory("Out of memory");
  auto* b = static_cast<AnsiString::Block*>(raw);
  b->RefCount = 1;
  b->Length = static_cast<int>(len);
  b->Capacity = static_cast<int>(len);
  b->Chars()[len] = '\0';
  return b;
}

template <class T>
AnsiString FromInteger(T value) {
  // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars cannot run
  // out of room. It writes no NUL, hence the explicit length below.
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return AnsiString(buf, static_cast<std::size_t>(res.ptr - buf));
}

}  // namespace

AnsiString::AnsiString(const char* s) {
  if (s) Assign(s, std::strlen(s));
}
AnsiString::AnsiString(const char* s, std::size_t len) {
  if (s) Assign(s, len);
}
AnsiString::AnsiString(std::string_view s) { Assign(s.data(), s.size()); }
// Stores the byte whatever its value, so a '\0' gives a string of length 1, not an empty one.
AnsiString::AnsiString(char c) { Assign(&c, 1); }
AnsiString::AnsiString(int value) : AnsiString(FromInteger(value)) {}
AnsiString::AnsiString(unsigned value) : AnsiString(FromInteger(value)) {}
AnsiString::AnsiString(long value) : AnsiString(FromInteger(value)) {}
AnsiString::AnsiString(unsigned long value) : AnsiString(FromInteger(value)) {}
AnsiString::AnsiString(long long value) : AnsiString(FromInteger(value)) {}
AnsiString::AnsiString(unsigned long long value) : AnsiString(FromInteger(value)) {}
AnsiString::AnsiString(double value) : AnsiString(FloatToStr(value)) {}

AnsiString::AnsiString(const AnsiString& other) noexcept : FBlock(other.FBlock) {
  if (FBlock) ++FBlock->RefCount;
}
AnsiString::AnsiString(AnsiString&& other) noexcept : FBlock(other.FBlock) { other.FBlock = nullptr; }

AnsiString& AnsiString::operator=(const AnsiString& other) noexcept {
  if (other.FBlock) ++other.FBlock->RefCount;
  Release();
  FBlock = other.FBlock;
  return *this;
}

AnsiString& AnsiString::operator=(AnsiString&& other) noexcept {
  if (this != &other) {
    Release();
    FBlock = other.FBlock;
    other.FBlock = nullptr;
  }
  return *this;
}

AnsiString::~AnsiString() { Release(); }

// Leaves FBlock null even when other holders keep the block alive, so a caller must finish reading
// the old text before calling this and set the new block after it.
void AnsiString::Release() noexcept {
  if (FBlock && --FBlock->RefCount == 0) std::free(FBlock);
  FBlock = nullptr;
}

void AnsiString::Assign(const char* s, std::size_t len) {
  // Only constructors call Assign, so FBlock is still null here and the string stays empty. An
  // empty string_view may carry a null pointer, which must not reach memcpy.
  if (len == 0) return;
  Block* b = NewBlock(len);
  std::memcpy(b->Chars(), s, len);
  Release();
  FBlock = b;
}

int AnsiString::Length() const noexcept { return FBlock ? FBlock->Length : 0; }
const char* AnsiString::c_str() const noexcept { return FBlock ? FBlock->Chars() : ""; }
std::string_view AnsiString::view() const noexcept {
  return FBlock ? std::string_view(FBlock->Chars(), FBlock->Length) : std::string_view();
}
int AnsiString::RefCount() const noexcept { return FBlock ? FBlock->RefCount : 0; }

// A count of 3 becomes 2 on the old block, and this string goes on with its own copy at 1. A sole
// owner keeps its block, so pointers into it stay valid.
void AnsiString::Unique() {
  if (FBlock && FBlock->RefCount > 1) {
    Block* b = NewBlock(FBlock->Length);
    std::memcpy(b->Chars(), FBlock->Chars(), FBlock->Length);
    Release();
    FBlock = b;
  }
}

char* AnsiString::MutableData() {
  Unique();
  return FBlock ? FBlock->Chars() : nullptr;
}

static void CheckIndex(int index, int length) {
  if (index < 1 || index > length) throw ERangeError("AnsiString index out of range: " + AnsiString(index));
}

char AnsiString::operator[](int index) const {
  CheckIndex(index, Length());
  return FBlock->Chars()[index - 1];
}

// The index check comes first, so an empty string throws before MutableData could return null.
// Don't hold the reference across a copy of the string: the copy shares the block, and a later
// write through it would show in both.
char& AnsiString::operator[](int index) {
  CheckIndex(index, Length());
  return MutableData()[index - 1];
}

AnsiString& AnsiString::operator+=(const AnsiString& rhs) {
  if (rhs.IsEmpty()) return *this;
  if (IsEmpty()) return *this = rhs;
  const std::size_t a = Length(), b = rhs.Length();
  // Both parts are copied before Release, so s += s works although rhs is the same object. "ab" +=
  // "cde" gives a = 2, b = 3 and a block of 5 with the second part at offset 2.
  Block* nb = NewBlock(a + b);
  std::memcpy(nb->Chars(), c_str(), a);
  std::memcpy(nb->Chars() + a, rhs.c_str(), b);
  Release();
  FBlock = nb;
  return *this;
}
AnsiString& AnsiString::operator+=(const char* rhs) { return *this += AnsiString(rhs); }
AnsiString& AnsiString::operator+=(char rhs) { return *this += AnsiString(rhs); }

AnsiString& AnsiString::Delete(int index, int count) {
  const int len = Length();
  if (index < 1 || index > len || count <= 0) return *this;
  // Cuts count to what is left: Delete(5, 10) on "abcdef" becomes 2 and leaves "abcd".
  count = std::min(count, len - index + 1);
  std::string s(view());
  s.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
  return *this = AnsiString(s);
}

AnsiString& AnsiString::Insert(const AnsiString& str, int index) {
  std::string s(view());
  // An index outside the text is moved to the nearer end: 0 inserts at the front, 99 appends.
  index = std::clamp(index, 1, Length() + 1);
  s.insert(static_cast<std::size_t>(index - 1), str.view());
  return *this = AnsiString(s);
}

AnsiString AnsiString::SubString(int index, int count) const {
  const int len = Length();
  // Count is not reduced when the index is raised: SubString(-1, 2) of "abc" is "ab".
  if (index < 1) index = 1;
  if (index > len || count <= 0) return AnsiString();
  count = std::min(count, len - index + 1);
  return AnsiString(c_str() + index - 1, static_cast<std::size_t>(count));
}

int AnsiString::Pos(const AnsiString& sub) const {
  // An empty sub must be caught here, since find would report a match at offset 0 and the result
  // would be 1.
  if (sub.IsEmpty()) return 0;
  const auto at = view().find(sub.view());
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// Strips control characters as well as spaces. The unsigned cast keeps UTF-8 bytes of 0x80 and up
// from comparing as negative and being trimmed.
AnsiString AnsiString::TrimLeft() const {
  std::string_view v = view();
  std::size_t i = 0;
  while (i < v.size() && static_cast<unsigned char>(v[i]) <= ' ') ++i;
  return AnsiString(v.substr(i));
}
AnsiString AnsiString::TrimRight() const {
  std::string_view v = view();
  std::size_t n = v.size();
  while (n > 0 && static_cast<unsigned char>(v[n - 1]) <= ' ') --n;
  return AnsiString(v.substr(0, n));
}
AnsiString AnsiString::Trim() const { return TrimLeft().TrimRight(); }

// Changes ASCII letters only; bytes of multi-byte characters pass through, so the length stays the
// same.
AnsiString AnsiString::UpperCase() const {
  std::string s(view());
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return AnsiString(s);
}
AnsiString AnsiString::LowerCase() const {
  std::string s(view());
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return AnsiString(s);
}

void AnsiString::SetLength(int newLength) {
  if (newLength <= 0) {
    Release();
    return;
  }
  // Only the bytes that stay are copied.
  std::string s(view().substr(0, static_cast<std::size_t>(newLength)));
  // Growth is filled with NULs that count as text: "ab" set to 4 has Length() 4, while strlen of
  // c_str() still gives 2.
  s.resize(static_cast<std::size_t>(newLength), '\0');
  *this = AnsiString(s);
}

int AnsiString::ToInt() const { return StrToInt(*this); }
int AnsiString::ToIntDef(int defaultValue) const { return StrToIntDef(*this, defaultValue); }
double AnsiString::ToDouble() const { return StrToFloat(*this); }

AnsiString AnsiString::StringOfChar(char c, int count) {
  return count > 0 ? AnsiString(std::string(static_cast<std::size_t>(count), c)) : AnsiString();
}

AnsiString AnsiString::FromWin1252(std::string_view Bytes) { return AnsiString(Win1252ToUtf8(Bytes)); }
// The result holds code page bytes, no longer UTF-8, so it should go to output and not back into
// text handling.
AnsiString AnsiString::ToWin1252() const { return AnsiString(Utf8ToWin1252(view())); }

// Compares bytes as unsigned values, without locale or case folding: "Z" sorts before "a", and any
// non-ASCII character after both.
int AnsiString::Compare(const AnsiString& rhs) const noexcept {
  const int r = view().compare(rhs.view());
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// The copy only shares a's block; the append then gives r a new one, so a is untouched. With an
// empty b, r goes on sharing with a.
AnsiString operator+(const AnsiString& a, const AnsiString& b) {
  AnsiString r(a);
  r += b;
  return r;
}
AnsiString operator+(const AnsiString& a, const char* b) {
  AnsiString r(a);
  r += b;
  return r;
}
AnsiString operator+(const char* a, const AnsiString& b) {
  AnsiString r(a);
  r += b;
  return r;
}
AnsiString operator+(const AnsiString& a, char b) {
  AnsiString r(a);
  r += b;
  return r;
}
AnsiString operator+(const AnsiString& a, int b) { return a + AnsiString(b); }
AnsiString operator+(const AnsiString& a, unsigned b) { return a + AnsiString(b); }
AnsiString operator+(const AnsiString& a, long b) { return a + AnsiString(b); }
AnsiString operator+(const AnsiString& a, unsigned long b) { return a + AnsiString(b); }
AnsiString operator+(const AnsiString& a, long long b) { return a + AnsiString(b); }
AnsiString operator+(const AnsiString& a, unsigned long long b) { return a + AnsiString(b); }
AnsiString operator+(const AnsiString& a, double b) { return a + AnsiString(b); }

// Writes by length, so embedded NULs do not cut the output short.
std::ostream& operator<<(std::ostream& os, const AnsiString& s) { return os << s.view(); }

}  // namespace dgse
