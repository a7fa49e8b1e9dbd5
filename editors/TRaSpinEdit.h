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
#include "editors/TDrawGridSEEdit.h"
#include "platform/controls/TWinControl.h"
#include "platform/stdctrls/TUpDown.h"

// A value beyond a bound, as it was before it was brought back.
using TSpinValueEvent = TClosure<void(TObject* Sender, double NewValue)>;

class TRaSpinEdit : public TWinControl {
public:
  explicit TRaSpinEdit(TComponent* AOwner);
  ~TRaSpinEdit() override;

  void BeforeDestruction() override;
  bool Deleting() const { return FDeleting; }

  // Gives the focus to the edit.
  void SetFocus() override;

  // Each of Left, Top, Width and Height (and SetBounds) lays the parts out
  // again, even when the value does not change.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  // InitEdit, then InitSpin; each does nothing without its part.
  void InitKomponenten();
  void InitEdit();
  void InitSpin();

  // --- Published properties ------------------------------------------------
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);
  TFont* GetFont() const { return TWinControl::GetFont(); }
  void SetFont(TFont* Value);
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  TColor GetColor() const { return TWinControl::GetColor(); }
  void SetColor(TColor Value);
  bool GetModified() const;
  void SetModified(bool Value);
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);
  int GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(int Value);
  TCursor GetCursor() const { return TWinControl::GetCursor(); }
  void SetCursor(TCursor Value);
  bool GetShowHint() const { return TWinControl::GetShowHint(); }
  void SetShowHint(bool Value);
  AnsiString GetHint() const { return TWinControl::GetHint(); }
  void SetHint(const AnsiString& Value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool Value) override;
  // Not published by the control, but passed on to both parts.
  void SetEnabled(bool Value) override;
  // Text is the edit's ("0" should the edit be gone); GetText and SetText
  // are the inherited ones, reaching it through the text buffer.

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
  TDrawGridSEEdit* GetEdit() const { return FEdit; }
  TUpDown* GetUpDown() const { return FUpDown; }

  // Events, fired with the control as Sender. OnEnter, OnExit and OnClick
  // hide the inherited ones, which the control never fires.
  TNotifyEvent OnClick;
  TNotifyEvent OnChange;
  TNotifyEvent OnExit;
  TNotifyEvent OnEnter;
  TNotifyEvent OnDestroy;
  TKeyEvent OnTabDown;
  TSpinValueEvent OnOverflow;
  TSpinValueEvent OnUnderflow;

  // Handlers wired to the parts.
  void Enter(TObject* Sender);
  void Exit(TObject* Sender);
  void EditChange(TObject* Sender);
  void SpinClick(TObject* Sender, TUDBtnType Button);
  void ChangeWert(TObject* Sender, bool& AllowChange, short NewValue, TUpDownDirection Direction);
  void TabDown(TObject* Sender, Word& Key, TShiftState Shift);
  void ArrowUpDown(TObject* Sender, Word& Key, TShiftState Shift);

protected:
  AnsiString GetTextBuf() const override;
  void SetTextBuf(const AnsiString& Value) override;
  // A part destroyed by someone else (its parent going away) is forgotten.
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:

  // Decimal mode.
  // The edit's number without its thousands separators. Text that is no
  // number puts the last valid value back into the edit and answers false.
  bool ReadDecimalText(double& Value);
  void FormatDecimal();
  // CommaPosition (already V) brought back within CommaMin..CommaMax, with
  // the reports of the value V that passed a bound.
  void BoundDecimal(double V);
  // One click's step from the shown number; false when the text was no
  // number (the step is dropped).
  bool StepDecimal(TUpDownDirection Direction);
  void ExitDecimal();

  // Integer mode: the position clamped to Min..Max with the reports.
  void ExitInteger();

  bool UpDownThousands() const { return FUpDown ? FUpDown->GetThousands() : FThousands; }
  bool UpDownWrap() const { return FUpDown ? FUpDown->GetWrap() : FWrap; }

  int FUpDownWidth = 15;
  TDrawGridSEEdit* FEdit = nullptr;
  TUpDown* FUpDown = nullptr;
  bool FDeleting = false;
  bool FReadOnly = false;
  // Starts false although the declared default is true: a composite made
  // in code keeps the font it is given when its parts are laid out.
  bool FParentFont = false;
  bool FParentColor = false;
  bool FVisible = true;
  int FMaxLength = 0;
  short FMin = 0;
  short FMax = 100;
  short FPosition = 0;
  int FIncrement = 1;
  bool FThousands = true;
  bool FWrap = false;
  bool FCommaShow = false;
};
