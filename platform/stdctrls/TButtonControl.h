#pragma once
// TButtonControl: what push buttons and check boxes share: a press that
// completes only when it is released where it began.
//
// Press states, changed only in SetPressState:
//   psNone      nothing held
//   psMouse     the left button went down on the control and is held; the
//               control looks pushed while the mouse is inside it
//   psSpace     the space bar went down while the control had the focus
// Releasing the mouse inside the control, or the space bar, runs Activate
// (a button clicks, a check box toggles). Losing the focus, or the mouse
// released outside, drops the press without Activate.
#include "drawgridse/platform/controls/TWinControl.h"

namespace dgse {

class TButtonControl : public TWinControl {
public:
  explicit TButtonControl(TComponent* AOwner);

  // The control is drawn pushed in now.
  bool GetPushed() const { return FPress == psSpace || (FPress == psMouse && FMouseInside); }

protected:
  enum TPressState { psNone, psMouse, psSpace };

  // The press completed.
  virtual void Activate() = 0;
  TPressState GetPressState() const { return FPress; }

  bool GetFocusOnClick() const override { return true; }
  void WMLButtonDown(TMessage& Message) override;
  void WMLButtonDblClk(TMessage& Message) override;
  void WMLButtonUp(TMessage& Message) override;
  void WMMouseMove(TMessage& Message) override;
  void WMKeyDown(TMessage& Message) override;
  void WMKeyUp(TMessage& Message) override;
  void WMKillFocus(TMessage& Message) override;
  void WMCancelMode(TMessage& Message) override;
  void CMEnabledChanged(TMessage& Message) override;

private:
  void SetPressState(TPressState Value, bool MouseInside);
  void PressWithMouse();

  TPressState FPress = psNone;
  bool FMouseInside = false;
};

}  // namespace dgse
