// The spin edit reading the text a user left in it, in both modes, with
// hostile settings: nothing may crash or overflow, and where the bounds make
// sense (Min <= Max) the value it keeps after the user leaves it, and after
// one more arrow step, lies within them; a decimal value it shows reads back
// as the value it holds.
//
// Input: 16 bytes of settings, then the text.
//   0      bit 0 decimal mode, bit 1 Thousands, bit 2 Wrap, bit 3 the
//          arrow step goes up
//   1-2    Min, 3-4 Max, 5-6 Position (16-bit, little end first)
//   7      decimals shown (as a signed byte)
//   8-9    Increment (signed 16-bit)
//   10-12  CommaMin in hundredths (signed 24-bit), 13-15 CommaMax
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/stdctrls/TEdit.h"
#include "drawgridse/using.h"

namespace {

void Check(bool Condition) {
  if (!Condition) std::abort();
}

int Signed16(const std::uint8_t* P) { return static_cast<std::int16_t>(P[0] | (P[1] << 8)); }
int Signed24(const std::uint8_t* P) {
  const int V = P[0] | (P[1] << 8) | (P[2] << 16);
  return V >= 0x800000 ? V - 0x1000000 : V;
}

struct TStage {
  TForm* Form = nullptr;
  TEdit* Elsewhere = nullptr;
};

TStage& Stage() {
  static TStage S = [] {
    TStage s;
    s.Form = new TForm(nullptr);
    s.Form->SetBounds(0, 0, 300, 120);
    s.Form->Show();
    s.Elsewhere = new TEdit(s.Form);
    s.Elsewhere->SetParent(s.Form);
    s.Elsewhere->SetBounds(10, 60, 100, 24);
    return s;
  }();
  return S;
}

AnsiString Ungrouped(const AnsiString& Text) {
  std::string Out;
  for (char c : Text.view())
    if (c != FormatSettings().ThousandSeparator) Out += c;
  return AnsiString(Out);
}

// TextWasNumber: the value was just read from a number (typed or stepped).
void CheckDecimal(TRaSpinEdit* Spin, bool TextWasNumber) {
  Check(!std::isnan(Spin->CommaPosition));
  if (!(Spin->CommaMin <= Spin->CommaMax)) return;
  if (TextWasNumber) Check(Spin->CommaMin <= Spin->CommaPosition && Spin->CommaPosition <= Spin->CommaMax);
  const int Decimals = Spin->CommaPostDecimalMax;
  if (Decimals < 0 || Decimals > 6 || std::fabs(Spin->CommaPosition) >= 1e9) return;
  double Shown = 0.0;
  Check(TryStrToFloat(Ungrouped(Spin->GetText()), Shown));
  Check(std::fabs(Shown - Spin->CommaPosition) <= 0.5 * std::pow(10.0, -Decimals) + 1e-9);
}

void CheckInteger(TRaSpinEdit* Spin) {
  TUpDown* UpDown = Spin->GetUpDown();
  Check(Spin->GetPosition() == UpDown->GetPosition());
  if (Spin->GetMin() <= Spin->GetMax())
    Check(Spin->GetMin() <= Spin->GetPosition() && Spin->GetPosition() <= Spin->GetMax());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("DGSE_BACKEND", "headless", 1);
  FormatSettings().DecimalSeparator = '.';
  FormatSettings().ThousandSeparator = ',';
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 16) return 0;
  TStage& S = Stage();
  const bool Decimal = Data[0] & 1;
  const AnsiString Text(reinterpret_cast<const char*>(Data + 16), Size - 16);

  auto* Spin = new TRaSpinEdit(S.Form);
  Spin->SetParent(S.Form);
  Spin->SetBounds(10, 10, 120, 24);
  Spin->SetCommaShow(Decimal);
  Spin->SetThousands(Data[0] & 2);
  Spin->SetWrap(Data[0] & 4);
  Spin->SetIncrement(Signed16(Data + 8));
  if (Decimal) {
    Spin->CommaMin = Signed24(Data + 10) / 100.0;
    Spin->CommaMax = Signed24(Data + 13) / 100.0;
    Spin->CommaPostDecimalMax = static_cast<std::int8_t>(Data[7]);
    Spin->CommaPosition = Signed16(Data + 5) / 10.0;
  } else {
    Spin->SetMin(static_cast<short>(Signed16(Data + 1)));
    Spin->SetMax(static_cast<short>(Signed16(Data + 3)));
    Spin->SetPosition(static_cast<short>(Signed16(Data + 5)));
  }

  // The user types the text and leaves the control.
  Spin->SetFocus();
  Spin->GetEdit()->SetText(Text);
  double Typed = 0.0;
  const bool TextWasNumber = TryStrToFloat(Ungrouped(Text), Typed);
  S.Elsewhere->SetFocus();
  if (Decimal) CheckDecimal(Spin, TextWasNumber);
  else CheckInteger(Spin);

  // One arrow step from what the control shows now.
  bool Allow = true;
  const TUpDownDirection Direction = (Data[0] & 8) ? updUp : updDown;
  Spin->ChangeWert(Spin->GetUpDown(), Allow,
                   static_cast<short>(Spin->GetPosition() + (Direction == updUp ? 1 : -1)), Direction);
  // Allow comes back false when the decimal value took the step.
  if (Decimal) CheckDecimal(Spin, !Allow);

  delete Spin;
  ClearPostedMessages();
  return 0;
}
