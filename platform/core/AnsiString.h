#pragma once
// AnsiString: 8-bit text with value semantics, its bytes UTF-8.
//
// Indices, lengths and positions count bytes, as the original's string does;
// code that walks characters (a caret, a cut to a width, a length limit)
// goes by TextBoundaries, so a character is never split. Ill-formed bytes
// are kept as they are and shown as U+FFFD. Old Windows-1252 data comes in
// through FromWin1252 and goes back out through ToWin1252.
//
// The representation is one pointer to a shared, reference-counted block, so an
// empty string costs eight bytes and no allocation, and copying is a counter
// increment. Writing through a shared block copies it first. Indexing is
// 1-based, as in the class library the components were written against.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace dgse {

class AnsiString {
public:
  AnsiString() noexcept = default;
  AnsiString(const char* s);
  AnsiString(const char* s, std::size_t len);
  AnsiString(std::string_view s);
  AnsiString(const std::string& s) : AnsiString(std::string_view(s)) {}
  explicit AnsiString(char c);
  // Numbers become their decimal text, so `AnsiString(-1)` is "-1".
  AnsiString(int value);
  AnsiString(unsigned value);
  AnsiString(long value);
  AnsiString(unsigned long value);
  AnsiString(long long value);
  AnsiString(unsigned long long value);
  AnsiString(double value);

  AnsiString(const AnsiString& other) noexcept;
  AnsiString(AnsiString&& other) noexcept;
  AnsiString& operator=(const AnsiString& other) noexcept;
  AnsiString& operator=(AnsiString&& other) noexcept;
  ~AnsiString();

  int Length() const noexcept;
  bool IsEmpty() const noexcept { return Length() == 0; }
  // Never null; "" for the empty string.
  const char* c_str() const noexcept;
  const char* data() const noexcept { return c_str(); }
  std::string_view view() const noexcept;
  std::string ToStdString() const { return std::string(view()); }

  // 1-based, as the original. Reading outside 1..Length() raises ERangeError.
  char operator[](int index) const;
  char& operator[](int index);

  AnsiString& operator+=(const AnsiString& rhs);
  AnsiString& operator+=(const char* rhs);
  AnsiString& operator+=(char rhs);
  // Numbers append their decimal text (without these, `s += 5` would pick
  // the char overload and append byte 5).
  AnsiString& operator+=(int rhs) { return *this += AnsiString(rhs); }
  AnsiString& operator+=(unsigned rhs) { return *this += AnsiString(rhs); }
  AnsiString& operator+=(long rhs) { return *this += AnsiString(rhs); }
  AnsiString& operator+=(unsigned long rhs) { return *this += AnsiString(rhs); }
  AnsiString& operator+=(long long rhs) { return *this += AnsiString(rhs); }
  AnsiString& operator+=(unsigned long long rhs) { return *this += AnsiString(rhs); }
  AnsiString& operator+=(double rhs) { return *this += AnsiString(rhs); }

  // Removes Count characters from the 1-based Index; out-of-range parts are ignored.
  AnsiString& Delete(int index, int count);
  AnsiString& Insert(const AnsiString& str, int index);
  // Count characters from the 1-based Index, as the original's Copy: an
  // Index below 1 counts as 1, parts beyond the end are left out.
  AnsiString SubString(int index, int count) const;
  // 1-based position of the first occurrence, 0 when absent.
  int Pos(const AnsiString& sub) const;
  AnsiString Trim() const;
  AnsiString TrimLeft() const;
  AnsiString TrimRight() const;
  AnsiString UpperCase() const;
  AnsiString LowerCase() const;
  void SetLength(int newLength);
  void Unique();

  // Conversions through the runtime's rules (StrToInt, StrToFloat).
  int ToInt() const;
  int ToIntDef(int defaultValue) const;
  double ToDouble() const;

  static AnsiString StringOfChar(char c, int count);

  // Windows-1252 bytes (old files and databases) as UTF-8, and back: a
  // character the code page lacks becomes '?', an ill-formed byte too.
  static AnsiString FromWin1252(std::string_view Bytes);
  AnsiString ToWin1252() const;

  int Compare(const AnsiString& rhs) const noexcept;
  friend bool operator==(const AnsiString& a, const AnsiString& b) noexcept { return a.view() == b.view(); }
  friend bool operator==(const AnsiString& a, const char* b) noexcept {
    return a.view() == std::string_view(b ? b : "");
  }
  friend bool operator!=(const AnsiString& a, const AnsiString& b) noexcept { return !(a == b); }
  friend bool operator!=(const AnsiString& a, const char* b) noexcept { return !(a == b); }
  friend bool operator<(const AnsiString& a, const AnsiString& b) noexcept { return a.Compare(b) < 0; }
  friend bool operator>(const AnsiString& a, const AnsiString& b) noexcept { return a.Compare(b) > 0; }
  friend bool operator<=(const AnsiString& a, const AnsiString& b) noexcept { return a.Compare(b) <= 0; }
  friend bool operator>=(const AnsiString& a, const AnsiString& b) noexcept { return a.Compare(b) >= 0; }

  // Reference count of the shared block (0 for the empty string); for tests.
  int RefCount() const noexcept;

  struct Block;  // the shared text; defined in the source file

private:
  Block* FBlock = nullptr;

  void Release() noexcept;
  char* MutableData();
  void Assign(const char* s, std::size_t len);
};

// One pointer: cells and lists hold many of these.
static_assert(sizeof(AnsiString) == sizeof(void*));

AnsiString operator+(const AnsiString& a, const AnsiString& b);
AnsiString operator+(const AnsiString& a, const char* b);
AnsiString operator+(const char* a, const AnsiString& b);
AnsiString operator+(const AnsiString& a, char b);
// Numbers append their decimal text: "Col = " + AnsiString(x) or AnsiString("a") + 5.
AnsiString operator+(const AnsiString& a, int b);
AnsiString operator+(const AnsiString& a, unsigned b);
AnsiString operator+(const AnsiString& a, long b);
AnsiString operator+(const AnsiString& a, unsigned long b);
AnsiString operator+(const AnsiString& a, long long b);
AnsiString operator+(const AnsiString& a, unsigned long long b);
AnsiString operator+(const AnsiString& a, double b);

std::ostream& operator<<(std::ostream& os, const AnsiString& s);

}  // namespace dgse

template <>
struct std::hash<dgse::AnsiString> {
  std::size_t operator()(const dgse::AnsiString& s) const noexcept {
    return std::hash<std::string_view>()(s.view());
  }
};
