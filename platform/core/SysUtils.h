#pragma once
// The runtime's conversions and locale settings.
#include <cstdint>

#include "drawgridse/platform/core/AnsiString.h"
#include "drawgridse/platform/core/TTextChar.h"

namespace dgse {

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// The locale's separators. On first use they come from the user's locale in
// the environment (LC_ALL, LC_NUMERIC, LANG: the decimal point, the grouping
// character, LC_MONETARY's grouping character when the numeric one is empty),
// read without changing the process's C locale. The host may set them at any
// time. A locale without a grouping character (the C locale) gets ',' (or '.'
// when ',' is the decimal point), so that grouped text never looks like a
// decimal point. A separator is any one character: the no-break spaces
// U+00A0 and U+202F that French and other locales group with are kept as
// they are.
struct TFormatSettings {
  TTextChar DecimalSeparator = '.';
  TTextChar ThousandSeparator = ',';
  // ffCurrency: the symbol and where it goes (0 "$1", 1 "1$", 2 "$ 1", 3 "1 $").
  AnsiString CurrencyString;
  int CurrencyFormat = 0;
};
TFormatSettings& FormatSettings();
// Re-reads the separators from the process's current C locale (after the
// host's setlocale).
void LoadFormatSettingsFromLocale();

// Text without any of FormatSettings().ThousandSeparator, so that grouped
// numbers read back.
AnsiString WithoutThousandSeparators(const AnsiString& Text);

AnsiString IntToStr(int Value);
AnsiString IntToStr(long long Value);
// Integer text: optional blanks (space, tab) around, an optional sign, then
// decimal digits within the type's range, or hexadecimal digits after "$",
// "0x" or "0X". Hexadecimal text is a bit pattern of the type's width, as
// the original reads it: "$FFFFFFFF" is -1 for StrToInt; more digits than
// fit are an error. Anything else (empty, blanks only, other characters,
// decimal text out of range) raises EConvertError
// "'<text>' is not a valid integer value". The Try forms return false and
// leave Value alone; StrToIntDef answers Default.
int StrToInt(const AnsiString& S);
int StrToIntDef(const AnsiString& S, int Default);
bool TryStrToInt(const AnsiString& S, int& Value);
long long StrToInt64(const AnsiString& S);
bool TryStrToInt64(const AnsiString& S, long long& Value);
// Decimal text: optional blanks around, a sign, digits with at most one
// FormatSettings().DecimalSeparator (".5" and "5." are numbers), an optional
// exponent "E[+-]ddd". No grouping characters, no "INF"/"NAN", nothing that
// overflows a double (tiny values become 0). Anything else raises EConvertError
// "'<text>' is not a valid floating point value".
double StrToFloat(const AnsiString& S);
bool TryStrToFloat(const AnsiString& S, double& Value);
// FloatToStrF(Value, ffGeneral, 15, 0).
AnsiString FloatToStr(double Value);
// The original's formats:
//   ffGeneral   shortest text of at most Precision significant digits; fixed
//               unless more than Precision digits stand before the point or
//               the value is below 0.00001, then "1.5E-6" (exponent without
//               '+', at least Digits (0..4) exponent digits).
//   ffExponent  "-d.dddE+dd": Precision digits, exponent with its sign and at
//               least Digits (0..4) digits.
//   ffFixed     "-ddd.dd" with Digits (0..18) decimals; ffExponent when more
//               than Precision digits stand before the point.
//   ffNumber    ffFixed grouped in threes with ThousandSeparator.
//   ffCurrency  ffNumber with CurrencyString placed by CurrencyFormat.
// Precision is taken within 1..18. NaN and infinities give "NAN", "INF",
// "-INF"; a value that rounds to zero carries no minus sign.
// Rounding is decimal, halves away from zero, on the shortest digits that
// read back as the same double (1.005 is "1.005", so two decimals give
// "1.01", and 2.5 with none gives "3"), once, at Precision significant
// digits or at the last decimal shown, whichever comes first.
AnsiString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);
double IntPower(double Base, int Exponent);

AnsiString UpperCase(const AnsiString& S);
AnsiString LowerCase(const AnsiString& S);
AnsiString Trim(const AnsiString& S);
AnsiString StringReplaceAll(const AnsiString& S, const AnsiString& OldPattern, const AnsiString& NewPattern);

}  // namespace dgse
