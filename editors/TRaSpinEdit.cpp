// TRaSpinEdit: construction and layout, the forwarded properties, and the
// two modes' stepping, bounding and formatting (see the header's map).
#include "editors/TRaSpinEdit.h"

#include <charconv>
#include <cmath>

#include "platform/core/Exception.h"
#include "platform/core/PropertyRegistry.h"
#include "platform/core/SysUtils.h"

DGSE_PUBLISHED_CLASS(TRaSpinEdit, TWinControl);
DGSE_PUBLISHED(TRaSpinEdit, "ParentFont", "bool", "true");
DGSE_PUBLISHED(TRaSpinEdit, "Font", "TFont", "none");
DGSE_PUBLISHED(TRaSpinEdit, "ParentColor", "bool", "false");
DGSE_PUBLISHED(TRaSpinEdit, "Color", "TColor", "clWindow");
DGSE_PUBLISHED(TRaSpinEdit, "Width", "int", "100");
DGSE_PUBLISHED(TRaSpinEdit, "Height", "int", "24");
DGSE_PUBLISHED(TRaSpinEdit, "Top", "int", "0");
DGSE_PUBLISHED(TRaSpinEdit, "Left", "int", "0");
DGSE_PUBLISHED(TRaSpinEdit, "Text", "AnsiString", "none");
DGSE_PUBLISHED(TRaSpinEdit, "Modified", "bool", "false");
DGSE_PUBLISHED(TRaSpinEdit, "ReadOnly", "bool", "false");
DGSE_PUBLISHED(TRaSpinEdit, "MaxLength", "int", "0");
DGSE_PUBLISHED(TRaSpinEdit, "Cursor", "TCursor", "crDefault");
DGSE_PUBLISHED(TRaSpinEdit, "ShowHint", "bool", "none");
DGSE_PUBLISHED(TRaSpinEdit, "Hint", "AnsiString", "none");
DGSE_PUBLISHED(TRaSpinEdit, "Visible", "bool", "true");
DGSE_PUBLISHED(TRaSpinEdit, "Min", "short", "0");
DGSE_PUBLISHED(TRaSpinEdit, "Max", "short", "100");
DGSE_PUBLISHED(TRaSpinEdit, "Position", "short", "0");
DGSE_PUBLISHED(TRaSpinEdit, "Increment", "int", "1");
DGSE_PUBLISHED(TRaSpinEdit, "Thousands", "bool", "true");
DGSE_PUBLISHED(TRaSpinEdit, "Wrap", "bool", "false");
DGSE_PUBLISHED(TRaSpinEdit, "CommaShow", "bool", "false");
DGSE_PUBLISHED(TRaSpinEdit, "CommaPostDecimalMax", "int", "2");
DGSE_PUBLISHED(TRaSpinEdit, "CommaPosition", "double", "0");
DGSE_PUBLISHED(TRaSpinEdit, "CommaMin", "double", "0");
DGSE_PUBLISHED(TRaSpinEdit, "CommaMax", "double", "1000");
DGSE_PUBLISHED(TRaSpinEdit, "OnEnter", "TNotifyEvent", "none");
DGSE_PUBLISHED(TRaSpinEdit, "OnExit", "TNotifyEvent", "none");
DGSE_PUBLISHED(TRaSpinEdit, "OnClick", "TNotifyEvent", "none");
DGSE_PUBLISHED(TRaSpinEdit, "OnChange", "TNotifyEvent", "none");
DGSE_PUBLISHED(TRaSpinEdit, "OnOverflow", "TSpinValueEvent", "none");
DGSE_PUBLISHED(TRaSpinEdit, "OnUnderflow", "TSpinValueEvent", "none");
DGSE_PUBLISHED(TRaSpinEdit, "OnTabDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TRaSpinEdit, "OnDestroy", "TNotifyEvent", "none");

namespace {

// Text without every occurrence of Ch.
AnsiString WithoutChar(const AnsiString& Text, char Ch) {
  AnsiString result;
  for (int i = 1; i <= Text.Length(); ++i)
    if (Text[i] != Ch) result += Text[i];
  return result;
}

// V without the noise that binary fractions leave in a sum: rounded to 15
// significant digits, as many as a double always keeps. A step of 0.1 from 0.2 must land
// on a bound of 0.3, not just above it, while digits the user typed beyond
// the shown decimals are kept.
double WithoutBinaryNoise(double V) {
  if (!std::isfinite(V)) return V;
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, V, std::chars_format::general, 15);
  double rounded = V;
  if (written.ec == std::errc() && std::from_chars(buffer, written.ptr, rounded).ec == std::errc()) return rounded;
  return V;
}

}  // namespace

// No size is given here: the user of the control sizes it, and that first
// assignment of the bounds places the parts.
TRaSpinEdit::TRaSpinEdit(TComponent* AOwner) : TWinControl(AOwner) {
  FPosition = FMin;
  FEdit = new TDrawGridSEEdit(this);
  FEdit->OnTabDown = TKeyEvent(this, &TRaSpinEdit::TabDown);
  FEdit->OnArrrowUpDown = TKeyEvent(this, &TRaSpinEdit::ArrowUpDown);
  FUpDown = new TUpDown(this);
  SetBevelInner(bvNone);
  SetBevelOuter(bvLowered);
  SetBevelKind(bkSoft);
}

// The parts are let go while the control is still whole: from here on none
// of their events may reach a handler of a control being torn down.
TRaSpinEdit::~TRaSpinEdit() {
  if (FEdit) {
    FEdit->OnEnter = nullptr;
    FEdit->OnExit = nullptr;
    FEdit->OnChange = nullptr;
    FEdit->OnTabDown = nullptr;
    FEdit->OnArrrowUpDown = nullptr;
  }
  if (FUpDown) {
    FUpDown->OnClick = nullptr;
    FUpDown->OnExit = nullptr;
    FUpDown->OnChangingEx = nullptr;
    FUpDown->SetAssociate(nullptr);
  }
  FreeAndNil(FUpDown);
  FreeAndNil(FEdit);
}

void TRaSpinEdit::BeforeDestruction() {
  FDeleting = true;
  if (OnDestroy) OnDestroy(this);
  TWinControl::BeforeDestruction();
}

void TRaSpinEdit::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FEdit) {
    FEdit = nullptr;
    if (FUpDown) FUpDown->SetAssociate(nullptr);
  }
  if (AComponent == FUpDown) FUpDown = nullptr;
}

void TRaSpinEdit::SetFocus() {
  if (FEdit) FEdit->SetFocus();
}

// --- Layout --------------------------------------------------------------------

void TRaSpinEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  InitKomponenten();
}

void TRaSpinEdit::InitKomponenten() {
  InitEdit();
  InitSpin();
}

void TRaSpinEdit::InitEdit() {
  if (!FEdit) return;
  FEdit->SetParent(GetParent());
  FEdit->SetBounds(GetLeft() + 1, GetTop() + 1, GetWidth() - FUpDownWidth - 3, GetHeight() - 2);
  FEdit->SetReadOnly(FReadOnly);
  FEdit->SetParentFont(FParentFont);
  FEdit->SetParentColor(FParentColor);
  FEdit->SetMaxLength(FMaxLength);
  FEdit->OnEnter = TNotifyEvent(this, &TRaSpinEdit::Enter);
  FEdit->OnExit = TNotifyEvent(this, &TRaSpinEdit::Exit);
  FEdit->OnChange = TNotifyEvent(this, &TRaSpinEdit::EditChange);
}

// Runs after InitEdit. In integer mode the binding places the up-down.
void TRaSpinEdit::InitSpin() {
  if (!FUpDown) return;
  FUpDown->SetParent(GetParent());
  FUpDown->SetWidth(FUpDownWidth);
  FUpDown->SetAlignButton(udRight);
  FUpDown->SetArrowKeys(false);
  FUpDown->SetOrientation(udVertical);
  if (FEdit) FUpDown->SetAssociate(FCommaShow ? nullptr : FEdit);
  if (FCommaShow) {
    const int top = FEdit ? FEdit->GetTop() : GetTop() + 1;
    const int height = FEdit ? FEdit->GetHeight() : GetHeight() - 2;
    FUpDown->SetBounds(GetLeft() + GetWidth() - FUpDownWidth - 2, top, FUpDownWidth, height);
  }
  FUpDown->OnClick = TUDClickEvent(this, &TRaSpinEdit::SpinClick);
  FUpDown->OnExit = TNotifyEvent(this, &TRaSpinEdit::Exit);
  FUpDown->OnChangingEx = TUDChangingEventEx(this, &TRaSpinEdit::ChangeWert);
}

// --- Forwarded properties ------------------------------------------------------

void TRaSpinEdit::SetParentFont(bool Value) {
  FParentFont = Value;
  TWinControl::SetParentFont(Value);
  if (FEdit) FEdit->SetParentFont(Value);
}

void TRaSpinEdit::SetFont(TFont* Value) {
  TWinControl::SetFont(Value);
  if (FEdit) FEdit->SetFont(Value);
}

void TRaSpinEdit::SetParentColor(bool Value) {
  FParentColor = Value;
  TWinControl::SetParentColor(Value);
  if (FEdit) FEdit->SetParentColor(Value);
}

void TRaSpinEdit::SetColor(TColor Value) {
  TWinControl::SetColor(Value);
  if (FEdit) FEdit->SetColor(Value);
}

AnsiString TRaSpinEdit::GetTextBuf() const { return FEdit ? FEdit->GetText() : AnsiString("0"); }

void TRaSpinEdit::SetTextBuf(const AnsiString& Value) {
  if (FEdit) FEdit->SetText(Value);
}

bool TRaSpinEdit::GetModified() const { return FEdit ? FEdit->GetModified() : false; }

void TRaSpinEdit::SetModified(bool Value) {
  if (FEdit) FEdit->SetModified(Value);
}

void TRaSpinEdit::SetReadOnly(bool Value) {
  FReadOnly = Value;
  if (FEdit) FEdit->SetReadOnly(Value);
}

void TRaSpinEdit::SetMaxLength(int Value) {
  FMaxLength = Value;
  if (FEdit) FEdit->SetMaxLength(Value);
}

void TRaSpinEdit::SetCursor(TCursor Value) {
  TWinControl::SetCursor(Value);
  if (FEdit) FEdit->SetCursor(Value);
  if (FUpDown) FUpDown->SetCursor(Value);
}

void TRaSpinEdit::SetShowHint(bool Value) {
  TWinControl::SetShowHint(Value);
  if (FEdit) FEdit->SetShowHint(Value);
  if (FUpDown) FUpDown->SetShowHint(Value);
}

void TRaSpinEdit::SetHint(const AnsiString& Value) {
  TWinControl::SetHint(Value);
  if (FEdit) FEdit->SetHint(Value);
  if (FUpDown) FUpDown->SetHint(Value);
}

void TRaSpinEdit::SetVisible(bool Value) {
  FVisible = Value;
  TWinControl::SetVisible(Value);
  if (FEdit) FEdit->SetVisible(Value);
  if (FUpDown) FUpDown->SetVisible(Value);
}

// The parts are no children of the control, so they would not follow its
// state by themselves: a disabled spin edit must not leave an edit that
// still takes input or arrows that still step.
void TRaSpinEdit::SetEnabled(bool Value) {
  TWinControl::SetEnabled(Value);
  if (FEdit) FEdit->SetEnabled(Value);
  if (FUpDown) FUpDown->SetEnabled(Value);
}

// --- Mirrors of the up-down ----------------------------------------------------

void TRaSpinEdit::SetMin(short Value) {
  if (!FUpDown) return;
  FUpDown->SetMin(Value);
  FMin = FUpDown->GetMin();
}

void TRaSpinEdit::SetMax(short Value) {
  if (!FUpDown) return;
  FUpDown->SetMax(Value);
  FMax = FUpDown->GetMax();
}

void TRaSpinEdit::SetPosition(short Value) {
  if (!FUpDown) return;
  FUpDown->SetPosition(Value);
  FPosition = FUpDown->GetPosition();
}

void TRaSpinEdit::SetIncrement(int Value) {
  if (!FUpDown) return;
  FUpDown->SetIncrement(Value);
  FIncrement = FUpDown->GetIncrement();
}

void TRaSpinEdit::SetThousands(bool Value) {
  if (!FUpDown) return;
  FUpDown->SetThousands(Value);
  FThousands = FUpDown->GetThousands();
}

void TRaSpinEdit::SetWrap(bool Value) {
  if (!FUpDown) return;
  FUpDown->SetWrap(Value);
  FWrap = FUpDown->GetWrap();
}

void TRaSpinEdit::SetCommaShow(bool Value) {
  FCommaShow = Value;
  InitKomponenten();
}

// --- Decimal mode --------------------------------------------------------------

bool TRaSpinEdit::ReadDecimalText(double& Value) {
  if (!FEdit) return false;
  const AnsiString digits = WithoutChar(FEdit->GetText(), FormatSettings().ThousandSeparator);
  try {
    Value = StrToFloat(digits);
    return true;
  } catch (const EConvertError&) {
    FormatDecimal();
    return false;
  }
}

void TRaSpinEdit::FormatDecimal() {
  if (!FEdit) return;
  const TFloatFormat format = UpDownThousands() ? ffNumber : ffFixed;
  FEdit->SetText(FloatToStrF(CommaPosition, format, 15, CommaPostDecimalMax));
}

// Both tests are strict: a value on a bound stays and is no report. Wrapping
// jumps to the opposite bound; the excess is not carried over.
void TRaSpinEdit::BoundDecimal(double V) {
  if (V > CommaMax) {
    CommaPosition = UpDownWrap() ? CommaMin : CommaMax;
    if (OnOverflow) OnOverflow(this, V);
  }
  if (V < CommaMin) {
    CommaPosition = UpDownWrap() ? CommaMax : CommaMin;
    if (OnUnderflow) OnUnderflow(this, V);
  }
}

// The step starts from the number as shown, so it moves in units of the last
// shown decimal even if CommaPosition held more digits.
bool TRaSpinEdit::StepDecimal(TUpDownDirection Direction) {
  if (!FUpDown) return false;
  FUpDown->SetAssociate(nullptr);
  double v = 0.0;
  if (!ReadDecimalText(v)) return false;
  const int increment = FUpDown->GetIncrement();
  const double step = CommaPostDecimalMax > 0 ? increment / IntPower(10, CommaPostDecimalMax) : increment;
  v = WithoutBinaryNoise(Direction == updUp ? v + step : v - step);
  CommaPosition = v;
  BoundDecimal(v);
  FormatDecimal();
  return true;
}

void TRaSpinEdit::ExitDecimal() {
  double v = 0.0;
  if (!ReadDecimalText(v)) return;
  CommaPosition = v;
  BoundDecimal(v);
  FormatDecimal();
}

// --- Integer mode --------------------------------------------------------------

// An overflow is reported while the up-down still holds the excessive
// position; an underflow after the position was set to Min. Leaving never
// wraps.
void TRaSpinEdit::ExitInteger() {
  if (!FUpDown) return;
  const short p = FUpDown->GetPosition();
  if (p > FUpDown->GetMax()) {
    if (OnOverflow) OnOverflow(this, p);
    FUpDown->SetPosition(FUpDown->GetMax());
    if (FEdit) FEdit->SetText(IntToStr(FUpDown->GetPosition()));
  }
  if (p < FUpDown->GetMin()) {
    FUpDown->SetPosition(FUpDown->GetMin());
    if (OnUnderflow) OnUnderflow(this, p);
    if (FEdit) FEdit->SetText(IntToStr(FUpDown->GetPosition()));
  }
}

// --- Handlers ------------------------------------------------------------------

void TRaSpinEdit::ChangeWert(TObject*, bool& AllowChange, short NewValue, TUpDownDirection Direction) {
  if (!FUpDown) return;
  if (FCommaShow) {
    // The decimal value moved; the up-down's own position must not.
    if (StepDecimal(Direction)) AllowChange = false;
    return;
  }
  if (NewValue > FUpDown->GetMax() && OnOverflow) OnOverflow(this, NewValue);
  if (NewValue < FUpDown->GetMin() && OnUnderflow) OnUnderflow(this, NewValue);
}

void TRaSpinEdit::SpinClick(TObject*, TUDBtnType) {
  if (OnClick) OnClick(this);
}

void TRaSpinEdit::Exit(TObject*) {
  if (FCommaShow) ExitDecimal();
  else ExitInteger();
  if (!OnExit || !FEdit || !FUpDown) return;
  if (FEdit->Focused()) return;
  if (FUpDown->Focused()) return;
  OnExit(this);
}

void TRaSpinEdit::Enter(TObject*) {
  if (FCommaShow && FUpDown) FUpDown->SetAssociate(nullptr);
  if (OnEnter) OnEnter(this);
}

// In integer mode the position is set to what the up-down reads from the
// text, which keeps the mirror in step with the number shown. The up-down
// takes a position equal to the one it holds without touching the text, so
// a text that is no number yet (a lone "-", an emptied field) is left as the
// user is typing it.
void TRaSpinEdit::EditChange(TObject*) {
  if (FUpDown) {
    if (FCommaShow) FUpDown->SetAssociate(nullptr);
    else SetPosition(FUpDown->GetPosition());
  }
  if (OnChange) OnChange(this);
}

void TRaSpinEdit::TabDown(TObject*, Word& Key, TShiftState Shift) {
  if (OnTabDown) OnTabDown(this, Key, Shift);
}

// Up and Down move the position by one, whatever Increment says. In decimal
// mode the position means nothing, so the key goes the way of a click on the
// matching arrow: through ChangeWert, which steps the value and refuses the
// up-down's own move.
void TRaSpinEdit::ArrowUpDown(TObject*, Word& Key, TShiftState) {
  if (!FUpDown || (Key != VK_UP && Key != VK_DOWN)) return;
  const bool up = Key == VK_UP;
  const auto target = static_cast<short>(FUpDown->GetPosition() + (up ? 1 : -1));
  if (FCommaShow) {
    bool allow = true;
    ChangeWert(FUpDown, allow, target, up ? updUp : updDown);
    if (!allow) return;
  }
  FUpDown->SetPosition(target);
}
