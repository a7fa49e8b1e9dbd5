#pragma once
// TCustomUpDown: a pair of arrow buttons that step a 16-bit position.
//
// A step (a press on an arrow, repeated while it is held, or an arrow key
// with ArrowKeys):
//   1. with an Associate bound, the position is read back from its text
//      first: a number (thousands separators allowed) becomes the position
//      as it stands, beyond Min or Max too; text that is no number (or no
//      16-bit number) leaves the position as it was;
//   2. the proposed value is the position plus Increment (btNext) or minus
//      it (btPrev), of whatever sign and size: a negative Increment makes
//      the up arrow lower the value; OnChanging and then OnChangingEx (with
//      the proposed value, held within the 16 bits, and its Direction) may
//      refuse the step by setting AllowChange to false;
//   3. the value is clamped to Min..Max, or with Wrap a step across a bound
//      lands on the opposite bound (the excess is not carried over); a step
//      from beyond a bound back towards the range stops at that bound;
//   4. when the position changed, it is written into the associate's text
//      and OnClick reports the arrow (btNext up or right, btPrev down or
//      left).
// Setting Position from code asks nothing, fires nothing and takes the value
// as given; with an associate it is written into the associate's text
// unless the text already reads as that value (so that a number being
// typed is never rewritten under the caret).
//
// Direction is updUp for a step that raises the value, updDown for one that
// lowers it, updNone when Increment is 0.
//
// While an associate is bound the up-down sits at its side (AlignButton:
// udRight just right of it, udLeft just left of it), as high as the
// associate and at its top; the associate keeps its size. The place is
// taken again at every SetAssociate and SetAlignButton.
//
// With ArrowKeys the up-down also steps on Up (btNext) and Down (btPrev)
// pressed in its associate, after the associate's OnKeyDown has left them
// (the up-down is the associate's key buddy); the associate then does not
// see those keys.
//
// A press on an arrow gives the focus to the associate when it can take it,
// and leaves the focus alone otherwise; the up-down takes the focus only by
// SetFocus or Tab (it is no tab stop by default).
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/controls/TWinControl.h"

namespace dgse {

enum TUDAlignButton { udLeft, udRight };
enum TUDOrientation { udHorizontal, udVertical };
enum TUDBtnType { btNext, btPrev };
enum TUpDownDirection { updNone, updUp, updDown };

using TUDClickEvent = TClosure<void(TObject* Sender, TUDBtnType Button)>;
using TUDChangingEvent = TClosure<void(TObject* Sender, bool& AllowChange)>;
using TUDChangingEventEx =
    TClosure<void(TObject* Sender, bool& AllowChange, short NewValue, TUpDownDirection Direction)>;

class TCustomUpDown : public TWinControl {
public:
  explicit TCustomUpDown(TComponent* AOwner);
  ~TCustomUpDown() override;

  void Dispatch(void* Message) override;

  // --- Properties ------------------------------------------------------------
  short GetMin() const { return FMin; }
  void SetMin(short Value) { FMin = Value; }
  short GetMax() const { return FMax; }
  void SetMax(short Value) { FMax = Value; }
  // With an associate, read back from its text first (see step 1).
  short GetPosition();
  void SetPosition(short Value);
  int GetIncrement() const { return FIncrement; }
  void SetIncrement(int Value) { FIncrement = Value; }
  bool GetThousands() const { return FThousands; }
  void SetThousands(bool Value) { FThousands = Value; }
  bool GetWrap() const { return FWrap; }
  void SetWrap(bool Value) { FWrap = Value; }
  TWinControl* GetAssociate() const { return FAssociate.As<TWinControl>(); }
  void SetAssociate(TWinControl* Value);
  TUDAlignButton GetAlignButton() const { return FAlignButton; }
  void SetAlignButton(TUDAlignButton Value);
  bool GetArrowKeys() const { return FArrowKeys; }
  void SetArrowKeys(bool Value) { FArrowKeys = Value; }
  TUDOrientation GetOrientation() const { return FOrientation; }
  void SetOrientation(TUDOrientation Value);

  // --- Geometry and state ------------------------------------------------------
  // The arrow's button (client coordinates).
  TRect GetButtonRect(TUDBtnType Button) const;
  // The arrow held down with the mouse inside it, if any.
  bool GetPushed(TUDBtnType Button) const;
  // The position as the associate's text shows it.
  AnsiString FormatPosition(short Value) const;
  // One step as a press on that arrow makes it (the steps above), for a
  // user of the control that steps by other input (the wheel); the focus
  // stays where it is. False when a handler destroyed the up-down.
  bool StepButton(TUDBtnType Button) { return Step(Button); }

  // The desktop's auto-repeat: the first repeat after this long, then at
  // this interval, while the arrow is held.
  static constexpr int kRepeatDelay = 500;
  static constexpr int kRepeatInterval = 100;

  TUDClickEvent OnClick;
  TUDChangingEvent OnChanging;
  TUDChangingEventEx OnChangingEx;

protected:
  // Asks OnChanging, then OnChangingEx; true when the step may happen.
  virtual bool CanChange(short NewValue, TUpDownDirection Direction);
  virtual void Click(TUDBtnType Button);
  // The plain click step stays in view beside the arrow's.
  using TWinControl::Click;

  void PaintWindow(TCanvas* ACanvas) override;
  void WMLButtonDown(TMessage& Message) override;
  void WMLButtonDblClk(TMessage& Message) override;
  void WMLButtonUp(TMessage& Message) override;
  void WMMouseMove(TMessage& Message) override;
  void WMCancelMode(TMessage& Message) override;
  void WMKeyDown(TMessage& Message) override;
  void WMGetDlgCode(TMessage& Message) override;
  // Up or Down left by the associate's OnKeyDown.
  virtual void CMBuddyKey(TMessage& Message);
  void CMEnabledChanged(TMessage& Message) override;

private:
  // One step as the header describes it. False when a handler destroyed
  // the up-down.
  bool Step(TUDBtnType Button);
  // The associate's text as a 16-bit number; false when it is none.
  bool ReadAssociate(short& Value) const;
  void WriteAssociate();
  void PlaceBesideAssociate();
  bool HitButton(const TPoint& P, TUDBtnType& Button) const;
  void StartRepeat();
  void StopRepeat();
  void Repeat();
  void PaintButton(TCanvas* ACanvas, TUDBtnType Button);

  short FMin = 0;
  short FMax = 100;
  short FPosition = 0;
  int FIncrement = 1;
  bool FThousands = true;
  bool FWrap = false;
  bool FArrowKeys = true;
  TUDAlignButton FAlignButton = udRight;
  TUDOrientation FOrientation = udVertical;
  TControlRef FAssociate;
  // The held arrow: FHeld is meaningful while FHolding; FInside while the
  // mouse is over it (repeats pause outside it).
  bool FHolding = false;
  TUDBtnType FHeld = btNext;
  bool FInside = false;
  int FRepeatTimer = 0;
};

}  // namespace dgse
