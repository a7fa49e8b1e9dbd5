// The runtime's text/number conversions.
//
// Map of this file:
//   FormatSettings   separators read from the environment's locale on first
//                    use, re-read by LoadFormatSettingsFromLocale, settable.
//   Integers         IntToStr; StrToInt/StrToInt64 through ParseInteger.
//   Floats in        StrToFloat through ParseFloat (validates the text, then
//                    std::from_chars does the correctly rounded conversion).
//   Floats out       FloatToStrF: TDecimal (the shortest round-trip digits of
//                    the double), rounded in decimal with halves away from
//                    zero, then laid out by one function per format.
#include "drawgridse/platform/core/SysUtils.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "drawgridse/platform/core/Exception.h"

namespace dgse {

// --- FormatSettings -------------------------------------------------------

namespace {

// A locale's separator: its text (UTF-8 in a UTF-8 locale) as one
// character; empty when the locale gives none.
// A single byte is read as the code page of old locales would give it.
TTextChar Separator(const char* s) {
  if (s && s[0] && !s[1]) return TTextChar(s[0]);
  return TTextChar(s ? s : "");
}

void ApplySeparators(TFormatSettings& fs, TTextChar decimal, TTextChar numericThousands,
                     TTextChar monetaryThousands) {
  fs.DecimalSeparator = decimal.IsEmpty() ? TTextChar('.') : decimal;
  TTextChar thousands = numericThousands.IsEmpty() ? monetaryThousands : numericThousands;
  // The C locale has no grouping character at all; grouped output still
  // needs one, so take the one that cannot be mistaken for the decimal point.
  if (thousands.IsEmpty() || thousands == fs.DecimalSeparator) thousands = fs.DecimalSeparator == ',' ? '.' : ',';
  fs.ThousandSeparator = thousands;
}

// The original's CurrencyFormat from the C library's placement flags (a
// locale that does not say, CHAR_MAX, puts the symbol first).
int CurrencyFormatOf(char precedes, char separated) {
  const bool after = precedes == 0;
  const bool space = separated == 1 || separated == 2;
  return after ? (space ? 3 : 1) : (space ? 2 : 0);
}

// The user's locale from the environment (LANG, LC_ALL, ...), read without
// touching the process-wide C locale that printf and friends depend on.
TFormatSettings SettingsFromEnvironment() {
  TFormatSettings fs;
  locale_t loc = newlocale(LC_NUMERIC_MASK | LC_MONETARY_MASK, "", static_cast<locale_t>(nullptr));
  if (!loc) {
    ApplySeparators(fs, '.', TTextChar(), TTextChar());
    return fs;
  }
  ApplySeparators(fs, Separator(nl_langinfo_l(RADIXCHAR, loc)), Separator(nl_langinfo_l(THOUSEP, loc)),
                  Separator(nl_langinfo_l(__MON_THOUSANDS_SEP, loc)));
  fs.CurrencyString = nl_langinfo_l(__CURRENCY_SYMBOL, loc);
  fs.CurrencyFormat =
      CurrencyFormatOf(*nl_langinfo_l(__P_CS_PRECEDES, loc), *nl_langinfo_l(__P_SEP_BY_SPACE, loc));
  freelocale(loc);
  return fs;
}

}  // namespace

TFormatSettings& FormatSettings() {
  static TFormatSettings settings = SettingsFromEnvironment();
  return settings;
}

void LoadFormatSettingsFromLocale() {
  const lconv* lc = localeconv();
  TFormatSettings& fs = FormatSettings();
  ApplySeparators(fs, Separator(lc->decimal_point), Separator(lc->thousands_sep),
                  Separator(lc->mon_thousands_sep));
  fs.CurrencyString = lc->currency_symbol ? lc->currency_symbol : "";
  fs.CurrencyFormat = CurrencyFormatOf(lc->p_cs_precedes, lc->p_sep_by_space);
}

AnsiString WithoutThousandSeparators(const AnsiString& Text) {
  const std::string_view sep = FormatSettings().ThousandSeparator.view();
  const std::string_view v = Text.view();
  if (sep.empty() || v.find(sep) == std::string_view::npos) return Text;
  std::string out;
  for (std::size_t i = 0; i < v.size();) {
    if (v.substr(i, sep.size()) == sep) {
      i += sep.size();
    } else {
      out += v[i++];
    }
  }
  return AnsiString(out);
}

// --- Integers ---------------------------------------------------------------

AnsiString IntToStr(int Value) { return AnsiString(Value); }
AnsiString IntToStr(long long Value) { return AnsiString(Value); }

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view v) {
  while (!v.empty() && IsBlank(v.front())) v.remove_prefix(1);
  while (!v.empty() && IsBlank(v.back())) v.remove_suffix(1);
  return v;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Integer text: blanks, a sign, then decimal digits or hexadecimal ones after
// "$", "0x" or "0X". Decimal text must lie within [Min, Max]; hexadecimal text
// is a bit pattern of at most Bits bits, so "$FFFFFFFF" is -1 as an int, as
// the original runtime reads it.
template <class T>
bool ParseInteger(std::string_view text, T& out) {
  using U = std::make_unsigned_t<T>;
  std::string_view v = TrimBlanks(text);
  bool negative = false;
  if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
    negative = v.front() == '-';
    v.remove_prefix(1);
  }
  if (v.empty()) return false;

  bool hex = false;
  if (v.front() == '$') {
    hex = true;
    v.remove_prefix(1);
  } else if (v.size() > 1 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
    hex = true;
    v.remove_prefix(2);
  }
  if (v.empty()) return false;

  if (hex) {
    U bits = 0;
    for (char c : v) {
      const int d = HexDigit(c);
      if (d < 0) return false;
      if (bits > (std::numeric_limits<U>::max() >> 4)) return false;
      bits = static_cast<U>((bits << 4) | static_cast<U>(d));
    }
    if (negative) bits = static_cast<U>(U{0} - bits);
    out = static_cast<T>(bits);
    return true;
  }

  // Accumulate the magnitude; the negative range is one larger.
  const U limit = negative ? static_cast<U>(U(std::numeric_limits<T>::max()) + 1)
                           : U(std::numeric_limits<T>::max());
  U magnitude = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    const U d = static_cast<U>(c - '0');
    if (magnitude > (limit - d) / 10) return false;
    magnitude = static_cast<U>(magnitude * 10 + d);
  }
  out = negative ? static_cast<T>(U{0} - magnitude) : static_cast<T>(magnitude);
  return true;
}

[[noreturn]] void InvalidInteger(const AnsiString& S) {
  throw EConvertError("'" + S + "' is not a valid integer value");
}

}  // namespace

bool TryStrToInt(const AnsiString& S, int& Value) { return ParseInteger<int>(S.view(), Value); }

int StrToInt(const AnsiString& S) {
  int v = 0;
  if (!TryStrToInt(S, v)) InvalidInteger(S);
  return v;
}

int StrToIntDef(const AnsiString& S, int Default) {
  int v = 0;
  return TryStrToInt(S, v) ? v : Default;
}

bool TryStrToInt64(const AnsiString& S, long long& Value) { return ParseInteger<long long>(S.view(), Value); }

long long StrToInt64(const AnsiString& S) {
  long long v = 0;
  if (!TryStrToInt64(S, v)) InvalidInteger(S);
  return v;
}

// --- Floats in ----------------------------------------------------------------

namespace {

// Decimal text with the given separator: blanks, sign, digits with at most
// one separator (at least one digit in all), an optional exponent "E[+-]ddd".
// No grouping characters, no "INF"/"NAN". Overflow fails; underflow gives 0
// (or the nearest subnormal).
bool ParseFloat(std::string_view text, std::string_view decimal, double& out) {
  std::string_view v = TrimBlanks(text);
  bool negative = false;
  if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
    negative = v.front() == '-';
    v.remove_prefix(1);
  }
  // Normalize into "digits[.digits][e[-]digits]" for from_chars.
  std::string norm;
  norm.reserve(v.size() + 1);
  std::size_t i = 0;
  int digits = 0;
  bool point = false;
  for (; i < v.size(); ++i) {
    const char c = v[i];
    if (c >= '0' && c <= '9') {
      norm += c;
      ++digits;
    } else if (!point && !decimal.empty() && v.substr(i, decimal.size()) == decimal) {
      norm += '.';
      point = true;
      i += decimal.size() - 1;
    } else break;
  }
  if (digits == 0) return false;
  if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
    norm += 'e';
    ++i;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) norm += v[i++];
    int expDigits = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i, ++expDigits) norm += v[i];
    if (expDigits == 0) return false;
  }
  if (i != v.size()) return false;

  double value = 0;
  const auto res = std::from_chars(norm.data(), norm.data() + norm.size(), value, std::chars_format::general);
  if (res.ptr != norm.data() + norm.size()) return false;
  if (res.ec == std::errc::result_out_of_range) {
    // from_chars reports both ends of the range; only the large one is an error.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    const double probe = strtod_l(norm.c_str(), nullptr, cLocale);
    if (std::isinf(probe) || std::fabs(probe) > 1.0) return false;
    value = probe;
  } else if (res.ec != std::errc()) {
    return false;
  }
  if (std::isinf(value)) return false;
  out = negative ? -value : value;
  return true;
}

}  // namespace

bool TryStrToFloat(const AnsiString& S, double& Value) {
  return ParseFloat(S.view(), FormatSettings().DecimalSeparator.view(), Value);
}

double StrToFloat(const AnsiString& S) {
  double v = 0;
  if (!TryStrToFloat(S, v)) throw EConvertError("'" + S + "' is not a valid floating point value");
  return v;
}

// --- Floats out ---------------------------------------------------------------

namespace {

// A finite value as decimal digits: Value = 0.D1D2D3... x 10^Exponent, the
// way the original runtime's float record counts (Exponent is the number of
// digits before the decimal point). Digits has no leading or trailing zeros;
// it is empty for zero.
struct TDecimal {
  bool Negative = false;
  int Exponent = 0;
  std::string Digits;

  bool IsZero() const { return Digits.empty(); }
};

// The shortest digits that read back as the same double: 0.1 is "1" and not
// "1000000000000000055511151231257827", so the rounding below works on the
// number the user wrote (1.005 rounds to 1.01 at two decimals) rather than on
// binary noise.
TDecimal ToDecimal(double value) {
  TDecimal d;
  d.Negative = std::signbit(value);
  if (value == 0) return d;
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  const std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t e = s.find('e');
  for (char c : s.substr(0, e))
    if (c != '.') d.Digits += c;
  int exp10 = 0;
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exp10);
  d.Exponent = exp10 + 1;
  while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
  return d;
}

void StripTrailingZeros(TDecimal& d) {
  while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
  if (d.Digits.empty()) d.Exponent = 0;
}

// Keeps the first Count digits, rounding the rest half away from zero.
void RoundToDigits(TDecimal& d, int count) {
  if (d.IsZero() || count >= static_cast<int>(d.Digits.size())) return;
  if (count < 0) {
    d.Digits.clear();
    d.Exponent = 0;
    return;
  }
  const bool up = d.Digits[static_cast<std::size_t>(count)] >= '5';
  d.Digits.resize(static_cast<std::size_t>(count));
  if (up) {
    int i = count - 1;
    while (i >= 0 && d.Digits[static_cast<std::size_t>(i)] == '9') d.Digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) ++d.Digits[static_cast<std::size_t>(i)];
    else {
      d.Digits.insert(d.Digits.begin(), '1');
      ++d.Exponent;
    }
  }
  StripTrailingZeros(d);
}

char DigitAt(const TDecimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.Digits.size()) ? d.Digits[static_cast<std::size_t>(index)]
                                                                 : '0';
}

// "E" with a sign ('+' only when asked) and at least minDigits digits.
std::string ExponentText(int exponent, bool plusSign, int minDigits) {
  std::string s = "E";
  if (exponent < 0) s += '-';
  else if (plusSign) s += '+';
  std::string n = std::to_string(std::abs(exponent));
  if (static_cast<int>(n.size()) < minDigits) n.insert(0, static_cast<std::size_t>(minDigits) - n.size(), '0');
  return s + n;
}

// d.ddd...E+dddd with exactly `precision` digits.
std::string FormatExponent(TDecimal d, int precision, int minExpDigits, std::string_view decimal) {
  RoundToDigits(d, precision);
  std::string s;
  s += DigitAt(d, 0);
  if (precision > 1) {
    s += decimal;
    for (int i = 1; i < precision; ++i) s += DigitAt(d, i);
  }
  return s + ExponentText(d.IsZero() ? 0 : d.Exponent - 1, true, minExpDigits);
}

// Integer part (at least "0"), grouped in threes when a separator is given.
std::string IntegerPart(const TDecimal& d, std::string_view thousands) {
  std::string s;
  const int n = std::max(d.Exponent, 0);
  for (int i = 0; i < n; ++i) {
    if (!thousands.empty() && i > 0 && (n - i) % 3 == 0) s += thousands;
    s += DigitAt(d, i);
  }
  return s.empty() ? "0" : s;
}

std::string FractionPart(const TDecimal& d, int decimals) {
  std::string s;
  for (int i = 0; i < decimals; ++i) s += DigitAt(d, d.Exponent + i);
  return s;
}

// Fixed-point text; empty when the value needs more than `precision` digits
// before the point (the caller then writes it in scientific form).
std::string FormatFixed(TDecimal d, int precision, int decimals, std::string_view decimal,
                        std::string_view thousands) {
  // One rounding, at whichever comes first: the last significant digit or
  // the last decimal shown. Rounding twice would turn 0.49999999999999994
  // into 1.
  if (!d.IsZero()) RoundToDigits(d, std::min(precision, d.Exponent + decimals));
  if (d.Exponent > precision) return std::string();
  std::string s = IntegerPart(d, thousands);
  if (decimals > 0) s.append(decimal).append(FractionPart(d, decimals));
  return s;
}

std::string FormatGeneral(TDecimal d, int precision, int minExpDigits, std::string_view decimal) {
  RoundToDigits(d, precision);
  if (d.IsZero()) return "0";
  if (d.Exponent > precision || d.Exponent < -4) {
    std::string s(1, d.Digits[0]);
    if (d.Digits.size() > 1) s.append(decimal).append(d.Digits.substr(1));
    return s + ExponentText(d.Exponent - 1, false, minExpDigits);
  }
  const int fraction = std::max(0, static_cast<int>(d.Digits.size()) - d.Exponent);
  std::string s = IntegerPart(d, std::string_view());
  if (fraction > 0) s.append(decimal).append(FractionPart(d, fraction));
  return s;
}

std::string WithCurrency(const std::string& number, const TFormatSettings& fs) {
  const std::string cur(fs.CurrencyString.view());
  switch (fs.CurrencyFormat) {
    case 1: return number + cur;
    case 2: return cur + " " + number;
    case 3: return number + " " + cur;
    default: return cur + number;
  }
}

}  // namespace

AnsiString FloatToStr(double Value) { return FloatToStrF(Value, ffGeneral, 15, 0); }

AnsiString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits) {
  if (std::isnan(Value)) return "NAN";
  if (std::isinf(Value)) return Value > 0 ? "INF" : "-INF";
  const TFormatSettings& fs = FormatSettings();
  Precision = std::clamp(Precision, 1, 18);
  const TDecimal d = ToDecimal(Value);

  std::string body;
  switch (Format) {
    case ffGeneral:
      body = FormatGeneral(d, Precision, std::clamp(Digits, 0, 4), fs.DecimalSeparator.view());
      break;
    case ffExponent:
      body = FormatExponent(d, Precision, std::clamp(Digits, 0, 4), fs.DecimalSeparator.view());
      break;
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
      const int decimals = std::clamp(Digits, 0, 18);
      const std::string_view thousands = Format == ffFixed ? std::string_view() : fs.ThousandSeparator.view();
      body = FormatFixed(d, Precision, decimals, fs.DecimalSeparator.view(), thousands);
      if (body.empty()) {
        body = FormatExponent(d, Precision, std::clamp(Digits, 0, 4), fs.DecimalSeparator.view());
      } else if (Format == ffCurrency) {
        body = WithCurrency(body, fs);
      }
      break;
    }
  }
  // A value that rounds to zero is written without a sign.
  const bool allZero = body.find_first_of("123456789") == std::string::npos;
  if (d.Negative && !allZero) body.insert(0, 1, '-');
  return AnsiString(body);
}

double IntPower(double Base, int Exponent) {
  // Square-and-multiply on the magnitude of the exponent; long long keeps
  // -INT_MIN representable.
  long long n = Exponent;
  const bool invert = n < 0;
  if (invert) n = -n;
  double result = 1.0, factor = Base;
  while (n > 0) {
    if (n & 1) result *= factor;
    factor *= factor;
    n >>= 1;
  }
  return invert ? 1.0 / result : result;
}

// --- Text ---------------------------------------------------------------------

AnsiString UpperCase(const AnsiString& S) { return S.UpperCase(); }
AnsiString LowerCase(const AnsiString& S) { return S.LowerCase(); }
AnsiString Trim(const AnsiString& S) { return S.Trim(); }

AnsiString StringReplaceAll(const AnsiString& S, const AnsiString& OldPattern, const AnsiString& NewPattern) {
  if (OldPattern.IsEmpty()) return S;
  const std::string_view src = S.view(), from = OldPattern.view(), to = NewPattern.view();
  std::string out;
  std::size_t pos = 0;
  for (std::size_t at = src.find(from); at != std::string_view::npos; at = src.find(from, pos)) {
    out.append(src.substr(pos, at - pos)).append(to);
    pos = at + from.size();
  }
  out.append(src.substr(pos));
  return AnsiString(out);
}

}  // namespace dgse
