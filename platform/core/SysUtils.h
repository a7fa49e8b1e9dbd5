#pragma once
// The runtime's conversions and locale settings.
#include <cstdint>

#include "platform/core/AnsiString.h"

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// The process locale's separators, read once at start-up from the C library's
// locale (LC_NUMERIC, LC_MONETARY for the thousands separator when the numeric
// one is empty) and settable by the host.
struct TFormatSettings {
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';
  // ffCurrency: the symbol and where it goes (0 "$1", 1 "1$", 2 "$ 1", 3 "1 $").
  AnsiString CurrencyString;
  int CurrencyFormat = 0;
};
TFormatSettings& FormatSettings();
// Re-reads the separators from the process locale (setlocale must have run).
void LoadFormatSettingsFromLocale();

AnsiString IntToStr(int Value);
AnsiString IntToStr(long long Value);
// Decimal integer with optional sign and surrounding blanks, in the range of int;
// anything else raises EConvertError "'<text>' is not a valid integer value".
int StrToInt(const AnsiString& S);
int StrToIntDef(const AnsiString& S, int Default);
bool TryStrToInt(const AnsiString& S, int& Value);
long long StrToInt64(const AnsiString& S);
bool TryStrToInt64(const AnsiString& S, long long& Value);
// Decimal number with FormatSettings().DecimalSeparator, optional sign and
// exponent; anything else raises EConvertError "'<text>' is not a valid floating point value".
double StrToFloat(const AnsiString& S);
bool TryStrToFloat(const AnsiString& S, double& Value);
AnsiString FloatToStr(double Value);
// As the original: Precision significant digits (ffGeneral, ffExponent) or
// Digits decimals (ffFixed, ffNumber); ffNumber groups with the thousands
// separator. Halves round away from zero in decimal.
AnsiString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);
double IntPower(double Base, int Exponent);

AnsiString UpperCase(const AnsiString& S);
AnsiString LowerCase(const AnsiString& S);
AnsiString Trim(const AnsiString& S);
AnsiString StringReplaceAll(const AnsiString& S, const AnsiString& OldPattern, const AnsiString& NewPattern);
