#pragma once
// TRaSpinEdit: a numeric edit with up and down arrows, shown as one control
// with a sunken frame. The grid's spin-edit cells use it, and a host can put
// it on a form by itself.
//
// Like TEditBtn it paints only its frame; its parts, a TDrawGridSEEdit and a
// TUpDown that it owns, lie on the control's own parent beside it and are
// laid out by InitKomponenten on every assignment of Left, Top, Width, Height
// or CommaShow:
//
//   edit: L+1, T+1, (W-18) x (H-2)
//   up-down, decimal mode: L+W-17, T+1, 15 x (H-2); integer mode: bound to
//   the edit, which places it at the edit's side.
//
// Two modes:
//   integer (CommaShow false)  the number is the up-down's 16-bit Position;
//       the up-down is bound to the edit (Associate) and keeps text and
//       position in step. Bounds are checked when the control is left, and
//       reported for a click before the up-down clamps or wraps.
//   decimal (CommaShow true)  the number is the double CommaPosition, shown
//       with CommaPostDecimalMax decimals (grouped when Thousands is on).
//       The up-down is unbound and serves as two buttons: each click steps
//       the value here (ChangeWert) and the up-down's own position stays.
//
// Flow of one click on an arrow:
//   TUpDown press -> OnChangingEx -> ChangeWert (decimal: read the text,
//   step, bound, format, refuse the up-down's own move; integer: report a
//   proposed position beyond Max or Min) -> the up-down moves or not ->
//   OnClick -> SpinClick -> OnClick(this)
// Leaving the control (edit or up-down OnExit -> Exit): decimal: read,
// bound, format; integer: clamp the position to Min..Max with the reports;
// then OnExit(this) when neither part holds the focus.
//
// WheelSteps (off at first): each notch of the mouse wheel over the edit or
// the arrows is one step, as a press on the up arrow (wheel away from the
// user) or the down arrow makes it, with its bounds and reports.
#include "drawgridse/editors/TEditComposite.h"
#include "drawgridse/platform/stdctrls/TUpDown.h"

namespace dgse {

// A value beyond a bound, as it was before it was brought back.
using TSpinValueEvent = TClosure<void(TObject* Sender, double NewValue)>;

class TRaSpinEdit : public TEditComposite {
public:
  explicit TRaSpinEdit(TComponent* AOwner);
  ~TRaSpinEdit() override;

  // InitEdit, then InitSpin; each does nothing without its part.
  void InitKomponenten() override;
  void InitEdit();
  void InitSpin();

  // --- Published properties ------------------------------------------------
  // The forwarded ones (Font, Color, ReadOnly, Hint, ...) are the
  // composite's (see TEditComposite).

  // The up-down's settings. Each setter sets the up-down's property and
  // copies back what the up-down made of it; without an up-down it does
  // nothing at all.
  short GetMin() const { return FMin; }
  void SetMin(short Value);
  short GetMax() const { return FMax; }
  void SetMax(short Value);
  short GetPosition() const { return FPosition; }
  void SetPosition(short Value);
  int GetIncrement() const { return FIncrement; }
  void SetIncrement(int Value);
  bool GetThousands() const { return FThousands; }
  void SetThousands(bool Value);
  bool GetWrap() const { return FWrap; }
  void SetWrap(bool Value);

  bool GetWheelSteps() const { return FWheelSteps; }
  void SetWheelSteps(bool Value) { FWheelSteps = Value; }

  bool GetCommaShow() const { return FCommaShow; }
  // Switches the mode and lays the parts out again (binding or unbinding the
  // up-down). Nothing converts between Position and CommaPosition.
  void SetCommaShow(bool Value);

  // Decimal mode. Plain fields: the user of the control writes them with the
  // edit's Text when it loads a value; they take effect at the next step,
  // exit or format.
  int CommaPostDecimalMax = 2;  // decimals shown; the step is 10^-n units
  double CommaPosition = 0.0;
  double CommaMin = 0.0;
  double CommaMax = 1000.0;
  // The same fields as published properties.
  int GetCommaPostDecimalMax() const { return CommaPostDecimalMax; }
  void SetCommaPostDecimalMax(int Value) { CommaPostDecimalMax = Value; }
  double GetCommaPosition() const { return CommaPosition; }
  void SetCommaPosition(double Value) { CommaPosition = Value; }
  double GetCommaMin() const { return CommaMin; }
  void SetCommaMin(double Value) { CommaMin = Value; }
  double GetCommaMax() const { return CommaMax; }
  void SetCommaMax(double Value) { CommaMax = Value; }

  // The parts, for a host that needs more of them than the control shows.
  TUpDown* GetUpDown() const { return static_cast<TUpDown*>(GetSidePart()); }

  // Events, fired with the control as Sender. OnEnter, OnExit, OnClick,
  // OnChange, OnTabDown and OnDestroy are the composite's.
  TSpinValueEvent OnOverflow;
  TSpinValueEvent OnUnderflow;

  // Handlers wired to the parts (TabDown is the composite's).
  void Enter(TObject* Sender);
  void Exit(TObject* Sender);
  void EditChange(TObject* Sender);
  void SpinClick(TObject* Sender, TUDBtnType Button);
  void ChangeWert(TObject* Sender, bool& AllowChange, short NewValue, TUpDownDirection Direction);
  void ArrowUpDown(TObject* Sender, Word& Key, TShiftState Shift);
  void PartWheel(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled);

protected:
  // An edit destroyed by someone else is also unbound from the up-down.
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:

  // Decimal mode.
  // The edit's number without its thousands separators. Text that is no
  // number puts the last valid value back into the edit and answers false.
  bool ReadDecimalText(double& Value);
  void FormatDecimal();
  // CommaPosition (already V) brought back within CommaMin..CommaMax, with
  // the reports of the value V that passed a bound. A report's handler may
  // destroy the control (the grid's host destroying the grid): false then,
  // and the caller must not touch the control again.
  bool BoundDecimal(double V);
  // One click's step from the shown number; false when the text was no
  // number (the step is dropped).
  bool StepDecimal(TUpDownDirection Direction);
  // Both exits answer false when a report's handler (a bound's, or that of
  // the change the value shown reports) destroyed the control.
  bool ExitDecimal();

  // Integer mode: the position clamped to Min..Max with the reports.
  bool ExitInteger();

  bool UpDownThousands() const { return GetUpDown() ? GetUpDown()->GetThousands() : FThousands; }
  bool UpDownWrap() const { return GetUpDown() ? GetUpDown()->GetWrap() : FWrap; }

  short FMin = 0;
  short FMax = 100;
  short FPosition = 0;
  int FIncrement = 1;
  bool FThousands = true;
  bool FWrap = false;
  bool FCommaShow = false;
  bool FWheelSteps = false;
};

}  // namespace dgse
