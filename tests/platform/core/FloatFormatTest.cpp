// FloatToStrF: decimal rounding (halves away from zero) on the shortest
// digits that read back as the same double, and each format's layout.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "drawgridse/platform/core/SysUtils.h"

namespace {

// Tests the text that FloatToStrF makes of a double, mostly from tables of value, format,
// precision, digits and expected text that one helper runs through. Precision is the count of
// significant digits; the digits argument means decimals in the fixed layouts and exponent digits
// in the general and exponent ones. The separators and currency settings are process-wide, so the
// fixture saves them, sets '.' and ',' before a test and restores the lot afterwards. The last
// test feeds formatted text back through StrToFloat.
struct Case {
  double Value;
  TFloatFormat Format;
  int Precision;
  int Digits;
  const char* Expected;
};

class FloatFormatTest : public ::testing::Test {
protected:
  // Saves the whole structure before changing it, so the currency fields that one test alters are
  // restored too. They are not set here; a test that depends on them must set them itself.
  void SetUp() override {
    FSaved = FormatSettings();
    FormatSettings().DecimalSeparator = '.';
    FormatSettings().ThousandSeparator = ',';
  }
  void TearDown() override { FormatSettings() = FSaved; }

  // Uses EXPECT and prints the inputs of a failing row, so one bad row doesn't hide the ones after
  // it.
  static void Check(const Case* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      const Case& c = cases[i];
      EXPECT_EQ(FloatToStrF(c.Value, c.Format, c.Precision, c.Digits), AnsiString(c.Expected))
          << "value " << c.Value << " format " << c.Format << " precision " << c.Precision << " digits "
          << c.Digits;
    }
  }

  TFormatSettings FSaved;
};

}  // namespace

TEST_F(FloatFormatTest, FixedRoundsHalvesAwayFromZeroInDecimal) {
  // The nearest double to 1.005 lies slightly below it, so rounding the binary value would give
  // 1.00. Rounding the shortest decimal digits, "1.005", gives 1.01. A carry may lengthen the
  // number: 9.995 becomes 10.00.
  const Case cases[] = {
      {2.5, ffFixed, 15, 0, "3"},
      {-2.5, ffFixed, 15, 0, "-3"},
      {0.5, ffFixed, 15, 0, "1"},
      {1.5, ffFixed, 15, 0, "2"},
      {1.005, ffFixed, 15, 2, "1.01"},
      {2.675, ffFixed, 15, 2, "2.68"},
      {-1.005, ffFixed, 15, 2, "-1.01"},
      {1.45, ffFixed, 15, 1, "1.5"},
      {0.125, ffFixed, 15, 2, "0.13"},
      {1.004999, ffFixed, 15, 2, "1.00"},
      {9.995, ffFixed, 15, 2, "10.00"},
      {99.96, ffFixed, 15, 1, "100.0"},
      {0.1 + 0.2, ffFixed, 15, 17, "0.30000000000000000"},
      // Rounded once: no carry from a digit that is itself a rounding.
      {0.49999999999999994, ffFixed, 15, 0, "0"},
      {1.0049999999999997, ffFixed, 15, 2, "1.00"},
  };
  Check(cases, std::size(cases));
}

TEST_F(FloatFormatTest, FixedLayout) {
  // A negative value that rounds to zero loses its sign, as -0.004 does. Out-of-range digit counts
  // are clamped: -3 acts as 0 and 25 gives 18 decimals.
  const Case cases[] = {
      {0.0, ffFixed, 15, 2, "0.00"},
      {-0.0, ffFixed, 15, 2, "0.00"},
      {-0.004, ffFixed, 15, 2, "0.00"},
      {-0.4, ffFixed, 15, 0, "0"},
      {123.456, ffFixed, 15, 0, "123"},
      {0.000001234, ffFixed, 15, 8, "0.00000123"},
      {1.23456789e-5, ffFixed, 15, 10, "0.0000123457"},
      {123456789012345.0, ffFixed, 15, 2, "123456789012345.00"},
      {42.0, ffFixed, 15, -3, "42"},
      {1.0, ffFixed, 15, 25, "1.000000000000000000"},
      // Rounding to Precision significant digits comes first.
      {1.23456, ffFixed, 3, 4, "1.2300"},
  };
  Check(cases, std::size(cases));
}

TEST_F(FloatFormatTest, FixedAndNumberTurnScientificBeyondPrecision) {
  // The switch is decided after rounding: 999999999999999.9 has 15 integer digits, but at 15
  // significant digits it carries to 1E+15, which has 16. Likewise 12345 exceeds a precision of 4
  // and its half rounds up to 1.235E+4.
  const Case cases[] = {
      {1e15, ffFixed, 15, 2, "1.00000000000000E+15"},
      {999999999999999.9, ffFixed, 15, 0, "1.00000000000000E+15"},
      {-1e300, ffNumber, 15, 2, "-1.00000000000000E+300"},
      {DBL_MAX, ffFixed, 15, 0, "1.79769313486232E+308"},
      {12345.0, ffFixed, 4, 1, "1.235E+4"},
  };
  Check(cases, std::size(cases));
}

TEST_F(FloatFormatTest, NumberGroupsThousands) {
  // Grouping follows rounding: 999.5 first becomes 1000 and only then gets its separator.
  const Case cases[] = {
      {1234567.891, ffNumber, 15, 2, "1,234,567.89"},
      {-1234.5, ffNumber, 15, 0, "-1,235"},
      {999.5, ffNumber, 15, 0, "1,000"},
      {100.0, ffNumber, 15, 2, "100.00"},
      {0.5, ffNumber, 15, 1, "0.5"},
      {123456789012345.0, ffNumber, 15, 0, "123,456,789,012,345"},
      {-0.001, ffNumber, 15, 2, "0.00"},
  };
  Check(cases, std::size(cases));
}

TEST_F(FloatFormatTest, SeparatorsComeFromFormatSettings) {
  FormatSettings().DecimalSeparator = ',';
  FormatSettings().ThousandSeparator = '.';
  EXPECT_EQ(FloatToStrF(1234567.891, ffNumber, 15, 2), "1.234.567,89");
  EXPECT_EQ(FloatToStrF(-2.5, ffFixed, 15, 1), "-2,5");
  EXPECT_EQ(FloatToStrF(1.5e-10, ffGeneral, 15, 0), "1,5E-10");
  FormatSettings().ThousandSeparator = '\xA0';  // a code-page byte: the no-break space, in UTF-8
  // The literal is split because a hex escape takes every hex digit that follows; joined up, \xA0
  // would swallow the 2, 3 and 4.
  EXPECT_EQ(FloatToStrF(1234.0, ffNumber, 15, 0),
            "1\xC2\xA0"
            "234");
}

TEST_F(FloatFormatTest, GeneralIsTheShortestText) {
  // Plain notation holds down to 0.00001 and up to 15 integer digits here; 1.5e-6 and 1e15 switch
  // to an exponent. A digits value of 3 pads the exponent to three places, E-006, while 0 writes
  // it as short as it goes.
  const Case cases[] = {
      {0.0, ffGeneral, 15, 0, "0"},
      {-0.0, ffGeneral, 15, 0, "0"},
      {123.456, ffGeneral, 15, 0, "123.456"},
      {0.1 + 0.2, ffGeneral, 15, 0, "0.3"},
      {100.0, ffGeneral, 15, 0, "100"},
      {-2.5, ffGeneral, 15, 0, "-2.5"},
      {1e-5, ffGeneral, 15, 0, "0.00001"},
      {1.5e-6, ffGeneral, 15, 0, "1.5E-6"},
      {1e15, ffGeneral, 15, 0, "1E15"},
      {123456789012345.0, ffGeneral, 15, 0, "123456789012345"},
      {1e20, ffGeneral, 15, 2, "1E20"},
      {1.5e-6, ffGeneral, 15, 3, "1.5E-006"},
      {2.0 / 3.0, ffGeneral, 15, 0, "0.666666666666667"},
      {2.0 / 3.0, ffGeneral, 4, 0, "0.6667"},
      {5e-324, ffGeneral, 15, 0, "5E-324"},
      {1234567.0, ffGeneral, 3, 0, "1.23E6"},
  };
  Check(cases, std::size(cases));
  EXPECT_EQ(FloatToStr(0.1), "0.1");
  EXPECT_EQ(AnsiString(2.0), "2");
}

TEST_F(FloatFormatTest, ExponentHasPrecisionDigitsAndSignedExponent) {
  // Precision counts the digit before the point, so 4 gives 1.235. When 9.9999 rounds to 10.0 it
  // is rescaled to 1.00E+1. Exponent digits are a minimum, since 0 still prints -10 in full, and a
  // request for 9 yields 4.
  const Case cases[] = {
      {1234.5, ffExponent, 4, 2, "1.235E+03"}, {0.0, ffExponent, 4, 2, "0.000E+00"},
      {-1e-10, ffExponent, 3, 0, "-1.00E-10"}, {9.9999, ffExponent, 3, 1, "1.00E+1"},
      {1.0, ffExponent, 1, 4, "1E+0000"},      {123.0, ffExponent, 15, 9, "1.23000000000000E+0002"},
  };
  Check(cases, std::size(cases));
}

TEST_F(FloatFormatTest, NonFiniteValuesHaveFixedNames) {
  const double inf = std::numeric_limits<double>::infinity();
  // Precision, digits, grouping and the currency symbol have no effect on these names, whichever
  // format is asked for.
  for (TFloatFormat f : {ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency}) {
    EXPECT_EQ(FloatToStrF(std::nan(""), f, 15, 2), "NAN");
    EXPECT_EQ(FloatToStrF(inf, f, 15, 2), "INF");
    EXPECT_EQ(FloatToStrF(-inf, f, 15, 2), "-INF");
  }
}

TEST_F(FloatFormatTest, CurrencyPlacesTheSymbol) {
  FormatSettings().CurrencyString = "EUR";
  // Format 3 puts the symbol after the number with a blank between, and format 0 puts it in front
  // with none. The minus sign stays at the very front in the first case.
  FormatSettings().CurrencyFormat = 3;
  EXPECT_EQ(FloatToStrF(-1234.567, ffCurrency, 15, 2), "-1,234.57 EUR");
  FormatSettings().CurrencyString = "$";
  FormatSettings().CurrencyFormat = 0;
  EXPECT_EQ(FloatToStrF(5.0, ffCurrency, 15, 2), "$5.00");
}

TEST_F(FloatFormatTest, FormattedTextReadsBack) {
  // What the spin edit writes it must read again once the grouping is gone.
  for (double v : {0.0, 1.25, -17.5, 1234567.125, 0.001}) {
    // Three decimals lose nothing, as no value in the list has more. 1234567.125 becomes
    // "1,234,567.125", and the commas must go because StrToFloat rejects grouped text.
    const AnsiString text = FloatToStrF(v, ffNumber, 15, 3);
    EXPECT_DOUBLE_EQ(StrToFloat(StringReplaceAll(text, ",", "")), v) << text;
  }
}
