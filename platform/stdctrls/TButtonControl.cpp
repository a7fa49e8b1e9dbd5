// TButtonControl: the press state machine (see the header).
//
//   WM_LBUTTONDOWN / DBLCLK -> focus, psMouse, OnMouseDown
//   WM_MOUSEMOVE            -> pushed look follows the mouse, OnMouseMove
//   WM_LBUTTONUP            -> psNone; Activate when released inside; OnMouseUp
//   WM_KEYDOWN Space        -> psSpace (after OnKeyDown)
//   WM_KEYUP Space          -> psNone, Activate (after OnKeyUp)
//   WM_KILLFOCUS, disabling -> psNone, no Activate
#include "drawgridse/platform/stdctrls/TButtonControl.h"

#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

DGSE_PUBLISHED_CLASS(TButtonControl, TWinControl);

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {
  // The press state machine raises the click; the generic one must not.
  SetControlStyle(GetControlStyle() >> csClickEvents);
  SetTabStop(true);
}

void TButtonControl::SetPressState(TPressState Value, bool MouseInside) {
  const bool wasPushed = GetPushed();
  FPress = Value;
  FMouseInside = MouseInside;
  if (GetPushed() != wasPushed) Invalidate();
}

void TButtonControl::PressWithMouse() {
  TControlRef self(this);
  // The focus comes first (the base does it), as a real button takes it on
  // the press.
  if (!Focused() && CanFocus()) {
    SetFocus();
    if (!self) return;
  }
  SetPressState(psMouse, true);
}

void TButtonControl::WMLButtonDown(TMessage& Message) {
  TControlRef self(this);
  PressWithMouse();
  if (self) TWinControl::WMLButtonDown(Message);
}

void TButtonControl::WMLButtonDblClk(TMessage& Message) {
  // A quick second click is one more click, as on the desktop.
  TControlRef self(this);
  PressWithMouse();
  if (self) TWinControl::WMLButtonDblClk(Message);
}

void TButtonControl::WMMouseMove(TMessage& Message) {
  if (FPress == psMouse) {
    const TPoint p(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
    SetPressState(psMouse, GetClientRect().Contains(p));
  }
  TWinControl::WMMouseMove(Message);
}

void TButtonControl::WMLButtonUp(TMessage& Message) {
  TControlRef self(this);
  if (FPress == psMouse) {
    const TPoint p(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
    const bool inside = GetClientRect().Contains(p);
    SetPressState(psNone, false);
    if (inside) Activate();
    if (!self) return;
  }
  TWinControl::WMLButtonUp(Message);
}

void TButtonControl::WMKeyDown(TMessage& Message) {
  if (DoKeyDown(Message)) return;
  if (Message.WParam == VK_SPACE) {
    if (FPress == psNone) SetPressState(psSpace, false);
    return;
  }
  DefaultHandler(&Message);
}

void TButtonControl::WMKeyUp(TMessage& Message) {
  TControlRef self(this);
  if (DoKeyUp(Message) || !self) return;
  if (Message.WParam == VK_SPACE && FPress == psSpace) {
    SetPressState(psNone, false);
    Activate();
    return;
  }
  DefaultHandler(&Message);
}

void TButtonControl::WMKillFocus(TMessage& Message) {
  SetPressState(psNone, false);
  TWinControl::WMKillFocus(Message);
}

void TButtonControl::WMCancelMode(TMessage& Message) {
  SetPressState(psNone, false);
  TWinControl::WMCancelMode(Message);
}

void TButtonControl::CMEnabledChanged(TMessage& Message) {
  if (!GetEnabled()) SetPressState(psNone, false);
  TWinControl::CMEnabledChanged(Message);
}

}  // namespace dgse
