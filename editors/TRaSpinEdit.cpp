// TRaSpinEdit: the up-down part, the layout of both parts, and the
// two modes' stepping, bounding and formatting (see the header's map).
#include "drawgridse/editors/TRaSpinEdit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/core/SysUtils.h"

namespace dgse {

// Registered under TWinControl, as form files know it: the properties the
// composite shares are listed here again.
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

// V without the noise that binary fractions leave in a sum: rounded to 15
// significant digits, as many as a double always keeps. A step of 0.1 from 0.2 must land
// on a bound of 0.3, not just above it, while digits the user typed beyond
// the shown decimals are kept.
double WithoutBinaryNoise(double V) {
  if (!std::isfinite(V)) return V;
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, V, std::chars_format::general, 15);
  double rounded = V;
  if (written.ec == std::errc() && std::from_chars(buffer, written.ptr, rounded).ec == std::errc())
    return rounded;
  return V;
}

// A setting passed on to the up-down and mirrored as the up-down keeps it
// (it may adjust the value). A setting that changes the shown number
// changes the edit's text, whose change event may reach a handler that
// destroys Spin.
template <class TValue, class TSetter, class TGetter>
void MirrorUpDown(TRaSpinEdit& Spin, TSetter Set, TGetter Get, TValue& Field, TValue Value) {
  if (!Spin.GetUpDown()) return;
  const TControlRef Alive(&Spin);
  (Spin.GetUpDown()->*Set)(Value);
  if (Alive && Spin.GetUpDown()) Field = (Spin.GetUpDown()->*Get)();
}

}  // namespace

TRaSpinEdit::TRaSpinEdit(TComponent* AOwner) : TEditComposite(AOwner) {
  FPosition = FMin;
  GetEdit()->OnArrrowUpDown = TKeyEvent(this, &TRaSpinEdit::ArrowUpDown);
  GetEdit()->OnMouseWheel = TMouseWheelEvent(this, &TRaSpinEdit::PartWheel);
  auto* upDown = new TUpDown(this);
  upDown->OnMouseWheel = TMouseWheelEvent(this, &TRaSpinEdit::PartWheel);
  SetSidePart(upDown);
}

// The parts are let go while the control is still whole: from here on none
// of their events may reach a handler of a control being torn down.
TRaSpinEdit::~TRaSpinEdit() {
  UnhookEdit();
  if (TDrawGridSEEdit* edit = GetEdit()) {
    edit->OnArrrowUpDown = nullptr;
    edit->OnMouseWheel = nullptr;
  }
  if (TUpDown* upDown = GetUpDown()) {
    upDown->OnMouseWheel = nullptr;
    upDown->OnClick = nullptr;
    upDown->OnExit = nullptr;
    upDown->OnChangingEx = nullptr;
    upDown->SetAssociate(nullptr);
  }
  FreeSidePart();
  FreeEdit();
}

void TRaSpinEdit::Notification(TComponent* AComponent, TOperation Operation) {
  const bool editGone = Operation == opRemove && AComponent == GetEdit();
  TEditComposite::Notification(AComponent, Operation);
  if (editGone && GetUpDown()) GetUpDown()->SetAssociate(nullptr);
}

// --- Layout --------------------------------------------------------------------

void TRaSpinEdit::InitKomponenten() {
  InitEdit();
  InitSpin();
}

void TRaSpinEdit::InitEdit() {
  PlaceEdit(TNotifyEvent(this, &TRaSpinEdit::Enter), TNotifyEvent(this, &TRaSpinEdit::Exit),
            TNotifyEvent(this, &TRaSpinEdit::EditChange));
}

// Runs after InitEdit. In integer mode the binding places the up-down.
void TRaSpinEdit::InitSpin() {
  TUpDown* upDown = GetUpDown();
  if (!upDown) return;
  upDown->SetParent(GetParent());
  upDown->SetWidth(SidePartWidth);
  upDown->SetAlignButton(udRight);
  upDown->SetArrowKeys(false);
  upDown->SetOrientation(udVertical);
  if (GetEdit()) {
    // Binding writes the position into the edit, whose change is reported.
    const TControlRef Alive(this);
    upDown->SetAssociate(FCommaShow ? nullptr : GetEdit());
    if (!Alive) return;
  }
  if (FCommaShow)
    upDown->SetBounds(GetLeft() + GetWidth() - SidePartWidth - 2, EditTop(), SidePartWidth, EditHeight());
  upDown->OnClick = TUDClickEvent(this, &TRaSpinEdit::SpinClick);
  upDown->OnExit = TNotifyEvent(this, &TRaSpinEdit::Exit);
  upDown->OnChangingEx = TUDChangingEventEx(this, &TRaSpinEdit::ChangeWert);
}

// --- Mirrors of the up-down ----------------------------------------------------

void TRaSpinEdit::SetMin(short Value) { MirrorUpDown(*this, &TUpDown::SetMin, &TUpDown::GetMin, FMin, Value); }

void TRaSpinEdit::SetMax(short Value) { MirrorUpDown(*this, &TUpDown::SetMax, &TUpDown::GetMax, FMax, Value); }

void TRaSpinEdit::SetPosition(short Value) {
  MirrorUpDown(*this, &TUpDown::SetPosition, &TUpDown::GetPosition, FPosition, Value);
}

void TRaSpinEdit::SetIncrement(int Value) {
  MirrorUpDown(*this, &TUpDown::SetIncrement, &TUpDown::GetIncrement, FIncrement, Value);
}

void TRaSpinEdit::SetThousands(bool Value) {
  MirrorUpDown(*this, &TUpDown::SetThousands, &TUpDown::GetThousands, FThousands, Value);
}

void TRaSpinEdit::SetWrap(bool Value) { MirrorUpDown(*this, &TUpDown::SetWrap, &TUpDown::GetWrap, FWrap, Value); }

void TRaSpinEdit::SetCommaShow(bool Value) {
  FCommaShow = Value;
  InitKomponenten();
}

// --- Decimal mode --------------------------------------------------------------

bool TRaSpinEdit::ReadDecimalText(double& Value) {
  if (!GetEdit()) return false;
  const AnsiString digits = WithoutThousandSeparators(GetEdit()->GetText());
  try {
    Value = StrToFloat(digits);
    return true;
  } catch (const EConvertError&) {
    FormatDecimal();
    return false;
  }
}

void TRaSpinEdit::FormatDecimal() {
  if (!GetEdit()) return;
  const TFloatFormat format = UpDownThousands() ? ffNumber : ffFixed;
  GetEdit()->SetText(FloatToStrF(CommaPosition, format, 15, CommaPostDecimalMax));
}

// Both tests are strict: a value on a bound stays and is no report. Wrapping
// jumps to the opposite bound; the excess is not carried over.
bool TRaSpinEdit::BoundDecimal(double V) {
  const TControlRef Alive(this);
  if (V > CommaMax) {
    CommaPosition = UpDownWrap() ? CommaMin : CommaMax;
    if (OnOverflow) OnOverflow(this, V);
    if (!Alive) return false;
  }
  if (V < CommaMin) {
    CommaPosition = UpDownWrap() ? CommaMax : CommaMin;
    if (OnUnderflow) OnUnderflow(this, V);
  }
  return static_cast<bool>(Alive);
}

// The step starts from the number as shown, so it moves in units of the last
// shown decimal even if CommaPosition held more digits. Direction already
// carries Increment's sign (the up arrow adds Increment, so a negative one
// steps down), so the step is its size: the two modes move the same way.
bool TRaSpinEdit::StepDecimal(TUpDownDirection Direction) {
  if (!GetUpDown()) return false;
  GetUpDown()->SetAssociate(nullptr);
  double v = 0.0;
  if (!ReadDecimalText(v)) return false;
  const double increment = std::fabs(static_cast<double>(GetUpDown()->GetIncrement()));
  const double step = CommaPostDecimalMax > 0 ? increment / IntPower(10, CommaPostDecimalMax) : increment;
  v = WithoutBinaryNoise(Direction == updUp ? v + step : v - step);
  CommaPosition = v;
  if (!BoundDecimal(v)) return true;  // gone: the step was taken, there is nothing to show
  FormatDecimal();
  return true;
}

// Showing the value reports a change, and a host handler of it may take the
// control away: false then, as for a bound's report.
bool TRaSpinEdit::ExitDecimal() {
  const TControlRef Alive(this);
  double v = 0.0;
  if (!ReadDecimalText(v)) return static_cast<bool>(Alive);
  CommaPosition = v;
  if (!BoundDecimal(v)) return false;
  FormatDecimal();
  return static_cast<bool>(Alive);
}

// --- Integer mode --------------------------------------------------------------

// An overflow is reported while the up-down still holds the excessive
// position; an underflow after the position was set to Min. Leaving never
// wraps.
bool TRaSpinEdit::ExitInteger() {
  if (!GetUpDown()) return true;
  const TControlRef Alive(this);
  const short p = GetUpDown()->GetPosition();
  if (p > GetUpDown()->GetMax()) {
    if (OnOverflow) OnOverflow(this, p);
    if (!Alive) return false;
    if (!GetUpDown()) return true;
    // Setting the position reports a change (and with it host code) too.
    GetUpDown()->SetPosition(GetUpDown()->GetMax());
    if (!Alive) return false;
    if (GetEdit() && GetUpDown()) GetEdit()->SetText(IntToStr(GetUpDown()->GetPosition()));
    if (!Alive) return false;
  }
  if (GetUpDown() && p < GetUpDown()->GetMin()) {
    GetUpDown()->SetPosition(GetUpDown()->GetMin());
    if (!Alive) return false;
    if (OnUnderflow) OnUnderflow(this, p);
    if (!Alive) return false;
    if (GetEdit() && GetUpDown()) GetEdit()->SetText(IntToStr(GetUpDown()->GetPosition()));
  }
  return static_cast<bool>(Alive);
}

// --- Handlers ------------------------------------------------------------------

void TRaSpinEdit::ChangeWert(TObject*, bool& AllowChange, short NewValue, TUpDownDirection Direction) {
  if (!GetUpDown()) return;
  if (FCommaShow) {
    // The decimal value moved; the up-down's own position must not.
    if (StepDecimal(Direction)) AllowChange = false;
    return;
  }
  const TControlRef Alive(this);
  if (NewValue > GetUpDown()->GetMax() && OnOverflow) OnOverflow(this, NewValue);
  if (!Alive || !GetUpDown()) return;
  if (NewValue < GetUpDown()->GetMin() && OnUnderflow) OnUnderflow(this, NewValue);
}

void TRaSpinEdit::SpinClick(TObject*, TUDBtnType) {
  if (OnClick) OnClick(this);
}

void TRaSpinEdit::Exit(TObject*) {
  if (!(FCommaShow ? ExitDecimal() : ExitInteger())) return;
  if (OnExit && FocusLeftParts()) OnExit(this);
}

void TRaSpinEdit::Enter(TObject*) {
  if (FCommaShow && GetUpDown()) GetUpDown()->SetAssociate(nullptr);
  if (OnEnter) OnEnter(this);
}

// In integer mode the position is set to what the up-down reads from the
// text, which keeps the mirror in step with the number shown. The up-down
// takes a position equal to the one it holds without touching the text, so
// a text that is no number yet (a lone "-", an emptied field) is left as the
// user is typing it.
void TRaSpinEdit::EditChange(TObject*) {
  if (GetUpDown()) {
    if (FCommaShow) GetUpDown()->SetAssociate(nullptr);
    else SetPosition(GetUpDown()->GetPosition());
  }
  if (OnChange) OnChange(this);
}

// Up and Down move the position by one, whatever Increment says, and stop at
// the ends of its 16 bits. In decimal mode the position means nothing, so
// the key goes the way of a click on the matching arrow: through ChangeWert
// with the direction that arrow's step has (Up adds Increment), which steps
// the value and refuses the up-down's own move.
void TRaSpinEdit::ArrowUpDown(TObject*, Word& Key, TShiftState) {
  if (!GetUpDown() || (Key != VK_UP && Key != VK_DOWN)) return;
  const bool up = Key == VK_UP;
  const int position = GetUpDown()->GetPosition();
  const auto target = static_cast<short>(std::clamp(position + (up ? 1 : -1), -32768, 32767));
  if (FCommaShow) {
    const TControlRef Alive(this);
    const long long increment = GetUpDown()->GetIncrement();
    const long long delta = up ? increment : -increment;
    bool allow = true;
    ChangeWert(GetUpDown(), allow, target, delta > 0 ? updUp : delta < 0 ? updDown : updNone);
    if (!Alive || !allow || !GetUpDown()) return;
  }
  GetUpDown()->SetPosition(target);
}

// A notch is WHEEL_DELTA; what is left of a smaller turn goes, as the
// platform's own wheel handling lets it go. A bound's report may reach a
// handler that destroys the control: the steps end there.
void TRaSpinEdit::PartWheel(TObject*, TShiftState, int WheelDelta, TPoint, bool& Handled) {
  if (!FWheelSteps) return;
  Handled = true;
  const int notches = WheelDelta / WHEEL_DELTA;
  const TControlRef Alive(this);
  for (int i = 0; i < std::abs(notches) && Alive && GetUpDown(); ++i)
    if (!GetUpDown()->StepButton(notches > 0 ? btNext : btPrev)) return;
}

}  // namespace dgse
