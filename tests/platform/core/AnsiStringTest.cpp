// AnsiString: shared blocks copied on write, 1-based access, editing at the
// edges, concatenation with numbers.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "drawgridse/platform/core/AnsiString.h"
#include "drawgridse/platform/core/Exception.h"

TEST(AnsiStringTest, CopiesShareUntilOneIsWritten) {
  AnsiString a("hello");
  AnsiString b = a;
  EXPECT_EQ(a.RefCount(), 2);
  // This compares addresses, not text: both strings must point into the same block.
  EXPECT_EQ(a.c_str(), b.c_str());

  // Writing through the index gives b a block of its own first, which brings the count of a's
  // block back to 1.
  b[1] = 'j';
  EXPECT_EQ(a, "hello");
  EXPECT_EQ(b, "jello");
  EXPECT_EQ(a.RefCount(), 1);
  EXPECT_EQ(b.RefCount(), 1);

  AnsiString c = a;
  // Appending, like Delete further down, must also separate the string from the shared block
  // before changing it.
  c += "!";
  EXPECT_EQ(a, "hello");
  EXPECT_EQ(c, "hello!");

  AnsiString d = a;
  d.Delete(1, 1);
  EXPECT_EQ(a, "hello");
  EXPECT_EQ(d, "ello");
}

TEST(AnsiStringTest, EmptyCostsNoBlock) {
  AnsiString e;
  // A count of 0 means that there is no block at all; c_str() must still return a valid empty
  // string.
  EXPECT_EQ(e.RefCount(), 0);
  EXPECT_STREQ(e.c_str(), "");
  // The cast selects the constructor for C strings, which has to accept a null pointer and give an
  // empty string.
  EXPECT_TRUE(AnsiString(static_cast<const char*>(nullptr)).IsEmpty());
  EXPECT_EQ(AnsiString("").RefCount(), 0);
  AnsiString f("x");
  f.Delete(1, 1);
  EXPECT_TRUE(f.IsEmpty());
}

TEST(AnsiStringTest, IndexIsOneBasedAndChecked) {
  AnsiString s("abc");
  EXPECT_EQ(s[1], 'a');
  EXPECT_EQ(s[3], 'c');
  const AnsiString& cs = s;
  // The bad values are those just outside 1 to 3, plus a negative one. Both the const and the
  // non-const operator must check them.
  for (int bad : {0, 4, -1}) {
    EXPECT_THROW(s[bad], ERangeError) << bad;
    EXPECT_THROW(cs[bad], ERangeError) << bad;
  }
  EXPECT_THROW(AnsiString()[1], ERangeError);
}

TEST(AnsiStringTest, DeleteIgnoresOutOfRangeParts) {
  struct Case {
    int Index, Count;
    const char* Expected;
  };
  // A count that runs past the end is cut, so {5, 100} removes "ef". An index below 1 removes
  // nothing, even where the range would reach into the text, as with {-5, 10}.
  const Case cases[] = {
      {1, 1, "bcdef"},  {6, 1, "abcde"},  {5, 100, "abcd"},  {2, 3, "aef"},      {0, 2, "abcdef"},
      {7, 1, "abcdef"}, {3, 0, "abcdef"}, {3, -2, "abcdef"}, {-5, 10, "abcdef"}, {1, 6, ""},
  };
  for (const Case& c : cases) {
    AnsiString s("abcdef");
    s.Delete(c.Index, c.Count);
    EXPECT_EQ(s, c.Expected) << c.Index << "," << c.Count;
  }
}

TEST(AnsiStringTest, SubStringAsTheOriginalsCopy) {
  struct Case {
    int Index, Count;
    const char* Expected;
  };
  // In the last row, Index + Count would overflow a 32-bit int, so the count has to be limited
  // without forming that sum.
  const Case cases[] = {
      {1, 3, "abc"},
      {4, 100, "def"},
      {6, 1, "f"},
      {7, 1, ""},
      {2, 0, ""},
      {2, -1, ""},
      // An index below 1 counts as 1; the count is not shortened.
      {0, 3, "abc"},
      {-4, 2, "ab"},
      {1, 0x7FFFFFFF, "abcdef"},
  };
  const AnsiString s("abcdef");
  for (const Case& c : cases) EXPECT_EQ(s.SubString(c.Index, c.Count), c.Expected) << c.Index << "," << c.Count;
}

TEST(AnsiStringTest, InsertPosAndTrim) {
  AnsiString s("ace");
  s.Insert("b", 2);
  s.Insert("d", 4);
  // Positions outside the text are moved to the nearest end: -3 inserts at the front and 100
  // appends.
  s.Insert("<", -3);
  s.Insert(">", 100);
  EXPECT_EQ(s, "<abcde>");
  EXPECT_EQ(s.Pos("cd"), 4);
  EXPECT_EQ(s.Pos("x"), 0);
  // An empty search text gives 0, the same result as one that is not found.
  EXPECT_EQ(s.Pos(""), 0);
  EXPECT_EQ(AnsiString(" \t a b \r\n").Trim(), "a b");
  EXPECT_EQ(AnsiString("  ").Trim(), "");
}

TEST(AnsiStringTest, ConcatenationWithNumbersAppendsDecimalText) {
  const AnsiString base("Col ");
  EXPECT_EQ(base + 5, "Col 5");
  EXPECT_EQ(base + -3, "Col -3");
  EXPECT_EQ(base + 1.5, "Col 1.5");
  EXPECT_EQ(base + 2.0, "Col 2");
  // Too large for a 32-bit int, so the value must not be narrowed on its way to text.
  EXPECT_EQ(base + 4000000000LL, "Col 4000000000");
  const std::vector<int> v(3);
  // size() has an unsigned type, which must also find a fitting overload and append as a number.
  EXPECT_EQ(base + v.size(), "Col 3");
  EXPECT_EQ(base + 'x', "Col x");
  EXPECT_EQ("[" + AnsiString(7) + "]", "[7]");

  AnsiString s;
  s += 65;
  s += 'B';
  s += -1;
  EXPECT_EQ(s, "65B-1") << "numbers append text, chars append themselves";
}

TEST(AnsiStringTest, ComparisonIsExactAndByteWise) {
  EXPECT_NE(AnsiString("abc"), AnsiString("ABC"));
  EXPECT_LT(AnsiString("ABC"), AnsiString("abc"));
  // When one string is the beginning of the other, the shorter sorts first.
  EXPECT_LT(AnsiString("ab"), AnsiString("abc"));
  // Windows-1252 letters above 0x7F sort after ASCII.
  EXPECT_GT(AnsiString("\xE4"), AnsiString("z"));
  EXPECT_EQ(AnsiString("\xE4").UpperCase(), "\xE4") << "case mapping is ASCII only";
  // The explicit length keeps the zero byte inside the string, and comparison must not stop there,
  // or the text would equal "a".
  EXPECT_EQ(AnsiString("a\0b", 3).Length(), 3);
  EXPECT_NE(AnsiString("a\0b", 3), AnsiString("a"));
}

TEST(AnsiStringTest, SetLengthAndStringOfChar) {
  AnsiString s("abc");
  AnsiString shared = s;
  // Shortening must leave the other holder of the block unchanged.
  s.SetLength(2);
  EXPECT_EQ(s, "ab");
  EXPECT_EQ(shared, "abc");
  s.SetLength(4);
  EXPECT_EQ(s.Length(), 4);
  // Growing fills the new positions with zero bytes, which count towards the length.
  EXPECT_EQ(s[4], '\0');
  // A negative length is treated as 0, as is a negative count in StringOfChar.
  s.SetLength(-1);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(AnsiString::StringOfChar('-', 3), "---");
  EXPECT_EQ(AnsiString::StringOfChar('-', -3), "");
}
