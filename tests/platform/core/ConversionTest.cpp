// Integer and decimal text conversions: what they accept, what they reject
// and the exact error texts.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/core/SysUtils.h"

namespace {

// Restores the process-wide separators after a test that changes them.
class SeparatorGuard {
public:
  // Copies the whole settings structure by value, so later writes through the FormatSettings()
  // reference don't touch the saved copy.
  SeparatorGuard() : FSaved(FormatSettings()) {}
  ~SeparatorGuard() { FormatSettings() = FSaved; }

private:
  // Must stay a value; a reference would follow the changes it is meant to undo.
  TFormatSettings FSaved;
};

// Writes the process-wide settings directly, so a caller needs something like SeparatorGuard to
// put them back.
void SetSeparators(char decimal, char thousands) {
  FormatSettings().DecimalSeparator = decimal;
  FormatSettings().ThousandSeparator = thousands;
}

// The guard is a member, so it saves the settings when the fixture is constructed, before SetUp
// changes them, and restores them when the fixture is destroyed, even after a failed test.
class ConversionTest : public ::testing::Test {
protected:
  void SetUp() override { SetSeparators('.', ','); }
  SeparatorGuard FGuard;
};

// Takes a plain function pointer, which the captureless lambdas below convert to. Only
// EConvertError is caught; another exception type escapes and fails the test. When nothing is
// thrown the marker text comes back, so the comparison with the expected message fails visibly.
std::string ErrorOf(void (*fn)(const char*), const char* text) {
  try {
    fn(text);
  } catch (const EConvertError& e) {
    return e.what();
  }
  return "<no error>";
}

}  // namespace

TEST_F(ConversionTest, IntToStrWritesSignAndExtremes) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-42), "-42");
  EXPECT_EQ(IntToStr(INT_MAX), "2147483647");
  EXPECT_EQ(IntToStr(INT_MIN), "-2147483648");
  EXPECT_EQ(IntToStr(LLONG_MIN), "-9223372036854775808");
}

TEST_F(ConversionTest, StrToIntAcceptsDecimalAndHexText) {
  struct Case {
    const char* Text;
    int Value;
  };
  const Case cases[] = {
      {"0", 0},
      {"123", 123},
      {"-0", 0},
      {"+7", 7},
      {"  42  ", 42},
      {"\t-5", -5},
      {"007", 7},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      // Hexadecimal as the original reads it: a 32-bit pattern.
      {"$1F", 31},
      {"0x1F", 31},
      {"0X1f", 31},
      {"-$10", -16},
      {"$7FFFFFFF", INT_MAX},
      {"$FFFFFFFF", -1},
      {"$80000000", INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(StrToInt(c.Text), c.Value);
    // No case expects 99, so a call that reports success without storing a result is caught.
    int v = 99;
    EXPECT_TRUE(TryStrToInt(c.Text, v));
    EXPECT_EQ(v, c.Value);
  }
}

TEST_F(ConversionTest, StrToIntRejectsEverythingElseNamingTheText) {
  // Includes the first values past each limit: 2147483648 is INT_MAX + 1, -2147483649 is INT_MIN -
  // 1, and $100000000 needs 33 bits. Blanks are accepted around a number but not inside it, as "1
  // 2" and "- 5" show.
  const char* bad[] = {"",      " ",   "-",   "+",          "abc",        "12a",         "1.0",
                       "1,000", "1 2", "- 5", "--5",        "2147483648", "-2147483649", "99999999999999999999",
                       "$",     "0x",  "$G",  "$100000000", "1e3",        "0x-1"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ErrorOf([](const char* t) { StrToInt(t); }, text),
              "'" + std::string(text) + "' is not a valid integer value");
    int v = 99;
    EXPECT_FALSE(TryStrToInt(text, v));
    EXPECT_EQ(v, 99) << "a failed conversion leaves the variable alone";
    EXPECT_EQ(StrToIntDef(text, -7), -7);
  }
}

TEST_F(ConversionTest, StrToInt64CoversTheWideRange) {
  EXPECT_EQ(StrToInt64("9223372036854775807"), LLONG_MAX);
  EXPECT_EQ(StrToInt64("-9223372036854775808"), LLONG_MIN);
  EXPECT_EQ(StrToInt64("  -3000000000 "), -3000000000LL);
  // The same text gives -1 from StrToInt, where it fills all 32 bits. Here it stays positive,
  // 4294967295.
  EXPECT_EQ(StrToInt64("$FFFFFFFF"), 0xFFFFFFFFLL);
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
  EXPECT_THROW(StrToInt64(""), EConvertError);
  EXPECT_EQ(AnsiString("12").ToInt(), 12);
  EXPECT_EQ(AnsiString("x").ToIntDef(3), 3);
}

TEST_F(ConversionTest, StrToFloatAcceptsBlanksSignsAndExponents) {
  struct Case {
    const char* Text;
    double Value;
  };
  // Too small a value is accepted: 1e-400 underflows to 0, whereas 1e400 is among the rejected
  // texts of the next test.
  const Case cases[] = {
      {"0", 0.0},
      {"1.5", 1.5},
      {"  1.5  ", 1.5},
      {"+1.5", 1.5},
      {"-1.5", -1.5},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e3", 1000.0},
      {"1E+3", 1000.0},
      {"1.5e-2", 0.015},
      {"-2.5E2", -250.0},
      {"007.25", 7.25},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"1e-400", 0.0},
      {"0.1", 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_DOUBLE_EQ(StrToFloat(c.Text), c.Value);
  }
  // EXPECT_DOUBLE_EQ tolerates a few units in the last place, so the loop can't prove exact
  // rounding; this plain comparison does.
  EXPECT_EQ(StrToFloat("0.1"), 0.1) << "correctly rounded, not approximately";
  // Negative zero compares equal to zero, so the sign has to be read from its bit.
  EXPECT_TRUE(std::signbit(StrToFloat("-0")));
}

TEST_F(ConversionTest, StrToFloatRejectsMalformedText) {
  // A 1 followed by 400 zeros is 1e400 written without an exponent, beyond the largest double
  // (about 1.8e308). The string must outlive the array, which holds only its c_str() pointer.
  const std::string hugeDigits = "1" + std::string(400, '0');
  const char* bad[] = {"",      " ",   "-",    ".",     "abc",    "1,5", "1,000.5",
                       "1.2.3", "1e",  "e5",   "1e+",   "1.5x",   "- 1", "1 000",
                       "inf",   "NAN", "0x10", "1e400", "-1e400", "$5",  hugeDigits.c_str()};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ErrorOf([](const char* t) { StrToFloat(t); }, text),
              "'" + std::string(text) + "' is not a valid floating point value");
    double v = 9.0;
    EXPECT_FALSE(TryStrToFloat(text, v));
    EXPECT_EQ(v, 9.0);
  }
}

TEST_F(ConversionTest, StrToFloatFollowsTheHostsDecimalSeparator) {
  // With the roles swapped, "-0,25e1" reads as -0.25 times 10, or -2.5, and "1.5" fails because
  // the point is no longer the decimal separator.
  SetSeparators(',', '.');
  EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
  EXPECT_DOUBLE_EQ(StrToFloat("-0,25e1"), -2.5);
  EXPECT_THROW(StrToFloat("1.5"), EConvertError);
  EXPECT_THROW(StrToFloat("1.000,5"), EConvertError) << "grouped text is the caller's to clean";
}

TEST_F(ConversionTest, IntPowerMultipliesExactly) {
  EXPECT_EQ(IntPower(2, 10), 1024.0);
  EXPECT_EQ(IntPower(10, 15), 1e15);
  EXPECT_EQ(IntPower(2, -2), 0.25);
  EXPECT_EQ(IntPower(-3, 3), -27.0);
  EXPECT_EQ(IntPower(7, 0), 1.0);
  EXPECT_EQ(IntPower(0, 0), 1.0);
  // INT_MIN has no positive counterpart in int, so a plain negation of the exponent would
  // overflow. The true result is far below the smallest double and must come out as 0.
  EXPECT_EQ(IntPower(2, INT_MIN), 0.0);
  // Zero to a negative power is a division by zero, and 10 to the 400th exceeds the double range;
  // both give infinity instead of throwing.
  EXPECT_TRUE(std::isinf(IntPower(0, -1)));
  EXPECT_TRUE(std::isinf(IntPower(10, 400)));
}

TEST_F(ConversionTest, LocaleLoadGivesUsableSeparators) {
  // Only the C locales exist on a bare machine: their decimal point is '.'
  // and, having no grouping character, the thousands separator falls back
  // to ','.
  SetSeparators('#', '#');
  // Neither separator may still be '#' afterwards, which proves that the load wrote both.
  LoadFormatSettingsFromLocale();
  EXPECT_EQ(FormatSettings().DecimalSeparator, '.');
  EXPECT_EQ(FormatSettings().ThousandSeparator, ',');
}
