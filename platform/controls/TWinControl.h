#pragma once
// TWinControl: a control with a window: a handle that messages are posted
// to, child controls, the keyboard focus and the tab order, and a frame
// (BorderStyle and the bevels) around its client area.
//
// Children lie in z-order: later siblings on top (painted later, hit first).
// Focus follows the original: SetFocus sends WM_KILLFOCUS to the control
// that had the focus and WM_SETFOCUS to this one; the WM_SETFOCUS handling
// tells the form, which sends CM_EXIT up the old chain of containers and
// CM_ENTER down the new one (OnExit before OnEnter), all before SetFocus
// returns.
#include <vector>

#include "drawgridse/platform/controls/TControl.h"
#include "drawgridse/platform/controls/TControlRef.h"

// Xlib.h names an event type KeyPress with a macro; a host that includes it
// before this header must still get the method of that name declared.
#pragma push_macro("KeyPress")
#undef KeyPress

namespace dgse {

class TCanvas;

class TWinControl : public TControl {
public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  void Dispatch(void* Message) override;
  bool IsWindowed() const override { return true; }

  // --- Window handle -------------------------------------------------------
  // Allocated on first use; messages posted to it reach this control's
  // Dispatch through the application's delivery.
  HWND GetHandle();
  bool HandleAllocated() const { return FHandle != nullptr; }

  // --- Children ----------------------------------------------------------
  int GetControlCount() const { return static_cast<int>(FControls.size()); }
  // In z-order, bottom first.
  TControl* GetControls(int Index) const;
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  // AControl is this control or lies (at any depth) inside it.
  bool ContainsControl(const TControl* AControl) const;
  // The topmost visible child whose bounds hold Pos (client coordinates),
  // skipping disabled ones unless AllowDisabled.
  TControl* ControlAtPos(const TPoint& Pos, bool AllowDisabled) const;

  // --- Tab order and focus -------------------------------------------------
  int GetTabOrder() const;
  void SetTabOrder(int Value);
  bool GetTabStop() const { return FTabStop; }
  void SetTabStop(bool Value);
  // Every windowed control inside this one, depth first, each container's
  // children in tab order.
  void GetTabOrderList(std::vector<TWinControl*>& List) const;
  // The next (or previous) control after CurControl in the tab order list
  // that can take the focus; with CheckTabStop only TabStop ones, with
  // CheckParent only direct children. Wraps around; null when none.
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                               bool CheckParent) const;
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);

  virtual void SetFocus();
  virtual bool Focused();
  // Visible and enabled, with every parent up to the form.
  virtual bool CanFocus();

  // --- Frame -------------------------------------------------------------
  // The control that hears this one's key-downs after its OnKeyDown left
  // them (an up-down bound to an edit steps on Up and Down there); see
  // CM_BUDDYKEY. A buddy that is destroyed drops out by itself.
  TWinControl* GetKeyBuddy() const { return FKeyBuddy.As<TWinControl>(); }
  void SetKeyBuddy(TWinControl* Value) { FKeyBuddy = Value; }

  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  TBevelCut GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut Value);
  TBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut Value);
  TBevelKind GetBevelKind() const { return FBevelKind; }
  void SetBevelKind(TBevelKind Value);
  int GetBevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int Value);
  // Widths of the frame on each side (Left, Top, Right, Bottom).
  virtual TRect GetFrameInsets() const;
  TRect GetClientRect() const override;
  TPoint GetClientOrigin() const override;

  // Events.
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;

  // --- Painting (called by the form's paint pass) --------------------------
  // Paints the client area: ACanvas is bound to the form's surface with its
  // origin at the client area's top-left and clipped to the visible part.
  // The background has been filled with Color unless csOpaque is set.
  virtual void PaintWindow(TCanvas* ACanvas);
  // Paints the frame: ACanvas has its origin at the control's own top-left.
  virtual void PaintFrame(TCanvas* ACanvas);

protected:
  // The focus came or went: marks what of the control looks different with
  // it (by default all of it).
  virtual void InvalidateFocusLook() { Invalidate(); }
  virtual void DoEnter();
  virtual void DoExit();
  virtual void KeyDown(Word& Key, TShiftState Shift);
  virtual void KeyUp(Word& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);
  // A press of the left button focuses the control first when this answers
  // true (edits, buttons, check boxes do; containers and custom controls
  // take the focus in their own MouseDown, as the original's grid does).
  virtual bool GetFocusOnClick() const { return false; }

  // Typed message handlers.
  virtual void WMKeyDown(TMessage& Message);
  virtual void WMKeyUp(TMessage& Message);
  virtual void WMChar(TMessage& Message);
  // An input method's text: by default the committed text goes on as
  // WM_CHAR, one per byte, and a composition is not shown.
  virtual void WMImeComposition(TMessage& Message);
  virtual void WMSysKeyDown(TMessage& Message);
  virtual void WMSysKeyUp(TMessage& Message);
  virtual void WMSetFocus(TMessage& Message);
  virtual void WMKillFocus(TMessage& Message);
  virtual void WMGetDlgCode(TMessage& Message);
  virtual void WMVScroll(TMessage& Message);
  virtual void WMHScroll(TMessage& Message);
  virtual void WMTimer(TMessage& Message);
  virtual void CMEnter(TMessage& Message);
  virtual void CMExit(TMessage& Message);
  virtual void CMDialogKey(TMessage& Message);
  void WMLButtonDown(TMessage& Message) override;
  void CMEnabledChanged(TMessage& Message) override;
  void CMVisibleChanged(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  void CMColorChanged(TMessage& Message) override;
  virtual void CMShowHintChanged(TMessage& Message);

  // The key steps of the original: the form's KeyPreview, then KeyDown
  // (OnKeyDown). True when the key was consumed (set to 0).
  bool DoKeyDown(TMessage& Message);
  bool OfferKeyToBuddy(TMessage& Message);
  bool DoKeyUp(TMessage& Message);
  bool DoKeyPress(TMessage& Message);

private:
  friend class TControl;
  void AddChild(TControl* AControl);
  void RemoveChild(TControl* AControl);
  // Sends Msg to every child (CM_PARENTxxxCHANGED).
  void NotifyControls(UINT Msg);

  HWND FHandle = nullptr;
  std::vector<TControl*> FControls;    // z-order, bottom first
  std::vector<TWinControl*> FTabList;  // windowed children in tab order
  bool FTabStop = false;
  TBorderStyle FBorderStyle = bsNone;
  TBevelCut FBevelInner = bvRaised;
  TBevelCut FBevelOuter = bvLowered;
  TBevelKind FBevelKind = bkNone;
  int FBevelWidth = 1;
  TControlRef FKeyBuddy;
};

// Key-message LParam: repeat count 1, the previous-state bit for a repeat and
// the transition bit for a release.
LPARAM MakeKeyData(bool Repeat, bool Release, bool Alt);
// The shift state from a key message's context (the keyboard state now).
TShiftState KeyDataToShiftState(LPARAM KeyData);

}  // namespace dgse

#pragma pop_macro("KeyPress")
