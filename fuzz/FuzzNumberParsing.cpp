// The runtime's number reading under every pair of separators: the Try and
// raising forms agree, only EConvertError is raised, and what the number
// formats write under the same separators reads back as the same number.
//
// Input: byte 0 picks the decimal separator, byte 1 the thousands
// separator (any byte, so both may be equal, or a digit), the rest is the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/using.h"

namespace {

void Check(bool Condition) {
  if (!Condition) std::abort();
}

template <class TValue, class TParse, class TTry>
void Agree(const AnsiString& Text, TParse Parse, TTry Try) {
  TValue Tried = TValue(7);
  const bool Ok = Try(Text, Tried);
  try {
    const TValue Parsed = Parse(Text);
    Check(Ok);
    Check(Parsed == Tried || (Parsed != Parsed && Tried != Tried));
  } catch (const EConvertError&) {
    Check(!Ok);
    Check(Tried == TValue(7));  // a failed Try leaves the value alone
  }
}

bool Close(double A, double B) {
  if (A == B) return true;
  return std::fabs(A - B) <= 1e-14 * std::max(std::fabs(A), std::fabs(B));
}

// Text the formats wrote, with the thousands separator taken out, as the
// spin edit reads its text.
AnsiString Ungrouped(const AnsiString& Text, const TTextChar& Thousands) {
  std::string Out(Text.view());
  const std::string_view T = Thousands.view();
  if (T.empty()) return Text;
  for (std::size_t At = Out.find(T); At != std::string::npos; At = Out.find(T, At)) Out.erase(At, T.size());
  return AnsiString(Out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 2) return 0;
  TFormatSettings& Settings = FormatSettings();
  Settings.DecimalSeparator = static_cast<char>(Data[0]);
  Settings.ThousandSeparator = static_cast<char>(Data[1]);
  const AnsiString Text(reinterpret_cast<const char*>(Data + 2), Size - 2);

  Agree<int>(
      Text, [](const AnsiString& S) { return StrToInt(S); },
      [](const AnsiString& S, int& V) { return TryStrToInt(S, V); });
  Agree<long long>(
      Text, [](const AnsiString& S) { return StrToInt64(S); },
      [](const AnsiString& S, long long& V) { return TryStrToInt64(S, V); });
  Agree<double>(
      Text, [](const AnsiString& S) { return StrToFloat(S); },
      [](const AnsiString& S, double& V) { return TryStrToFloat(S, V); });

  int I = 0;
  if (TryStrToInt(Text, I)) {
    Check(StrToIntDef(Text, I ^ 1) == I);
    Check(StrToInt(IntToStr(I)) == I);
  }
  long long L = 0;
  if (TryStrToInt64(Text, L)) Check(StrToInt64(IntToStr(L)) == L);

  double D = 0.0;
  if (TryStrToFloat(Text, D)) {
    Check(std::isfinite(D));
    // Where the separator is itself part of number syntax, what the formats
    // write cannot be read back unambiguously; the round trip is only asked
    // of separators that are no digit, sign, exponent letter or blank.
    const char Dec = Settings.DecimalSeparator;
    const char Tho = Settings.ThousandSeparator;
    const std::string Syntax = "0123456789+-eE \t$xX";
    const bool PlainDec = Syntax.find(Dec) == std::string::npos && Dec != '\0';
    if (PlainDec) {
      Check(Close(StrToFloat(FloatToStrF(D, ffGeneral, 15, 0)), D) || std::fabs(D) < 1e-300);
      const bool PlainTho = Syntax.find(Tho) == std::string::npos && Tho != Dec && Tho != '\0';
      if (PlainTho && std::fabs(D) < 1e13) {
        const AnsiString Grouped = FloatToStrF(D, ffNumber, 18, 4);
        double Back = 0.0;
        Check(TryStrToFloat(Ungrouped(Grouped, Settings.ThousandSeparator), Back));
        Check(std::fabs(Back - D) <= 0.00005 + 1e-15 * std::fabs(D));
      }
    }
  }
  return 0;
}
