// TControl: geometry, state, appearance and the default mouse handling.
//
// Dispatch map (the rest goes to TObject::Dispatch / DefaultHandler):
//   WM_MOUSEMOVE          -> WMMouseMove      -> MouseMove   -> OnMouseMove
//   WM_xBUTTONDOWN        -> WMxButtonDown    -> MouseDown   -> OnMouseDown
//   WM_xBUTTONDBLCLK      -> WMxButtonDblClk  -> DblClick, MouseDown(ssDouble)
//   WM_xBUTTONUP          -> WMxButtonUp      -> Click (left, released inside)
//                                              -> MouseUp    -> OnMouseUp
//   WM_MOUSEWHEEL         -> WMMouseWheel     -> DoMouseWheel (OnMouseWheel,
//                                                then per notch Down/Up), else
//                                                the parent
//   CM_MOUSEENTER/LEAVE   -> OnMouseEnter / OnMouseLeave
//   CM_xxxCHANGED         -> repaint, tell the children, tell the application
#include "drawgridse/platform/controls/TControl.h"

#include <algorithm>

#include "drawgridse/platform/controls/ControlCover.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TControlCanvas.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/controls/TWinControl.h"
#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/graphics/TFont.h"

namespace dgse {

// What every control publishes, with the class library's declared defaults
// (a control that starts otherwise re-declares it or is stored as it is).
DGSE_PUBLISHED_CLASS(TControl, TComponent);
// Names, types and defaults are given as strings, so renaming or retyping a property means
// changing its entry by hand.
DGSE_PUBLISHED(TControl, "Left", "int", "none");
DGSE_PUBLISHED(TControl, "Top", "int", "none");
DGSE_PUBLISHED(TControl, "Width", "int", "none");
DGSE_PUBLISHED(TControl, "Height", "int", "none");
DGSE_PUBLISHED(TControl, "Visible", "bool", "true");
DGSE_PUBLISHED(TControl, "Enabled", "bool", "true");
DGSE_PUBLISHED(TControl, "Font", "TFont", "none");
// Matches the FColor the constructor sets; change the two together, as with the true flags and
// crDefault in the header's initializers.
DGSE_PUBLISHED(TControl, "Color", "TColor", "clWindow");
DGSE_PUBLISHED(TControl, "ParentFont", "bool", "true");
DGSE_PUBLISHED(TControl, "ParentColor", "bool", "true");
DGSE_PUBLISHED(TControl, "Hint", "AnsiString", "none");
DGSE_PUBLISHED(TControl, "ShowHint", "bool", "none");
DGSE_PUBLISHED(TControl, "ParentShowHint", "bool", "true");
DGSE_PUBLISHED(TControl, "Cursor", "TCursor", "crDefault");
DGSE_PUBLISHED(TControl, "OnClick", "TNotifyEvent", "none");
DGSE_PUBLISHED(TControl, "OnDblClick", "TNotifyEvent", "none");
DGSE_PUBLISHED(TControl, "OnMouseDown", "TMouseEvent", "none");
DGSE_PUBLISHED(TControl, "OnMouseMove", "TMouseMoveEvent", "none");
DGSE_PUBLISHED(TControl, "OnMouseUp", "TMouseEvent", "none");

TShiftState KeysToShiftState(WPARAM Keys) {
  TShiftState s;
  if (Keys & MK_SHIFT) s << ssShift;
  if (Keys & MK_CONTROL) s << ssCtrl;
  if (Keys & MK_LBUTTON) s << ssLeft;
  if (Keys & MK_RBUTTON) s << ssRight;
  if (Keys & MK_MBUTTON) s << ssMiddle;
  // Alt has no MK_ flag, so it comes from the key state, which is negative while the key is down.
  // The result therefore depends on when this is called, not on Keys alone.
  if (GetKeyState(VK_MENU) < 0) s << ssAlt;
  return s;
}

// Alt and ssDouble have no MK_ flag and are dropped: ssShift, ssLeft and ssAlt give MK_SHIFT |
// MK_LBUTTON.
WPARAM ShiftStateToKeys(TShiftState Shift) {
  WPARAM k = 0;
  if (Shift.Contains(ssShift)) k |= MK_SHIFT;
  if (Shift.Contains(ssCtrl)) k |= MK_CONTROL;
  if (Shift.Contains(ssLeft)) k |= MK_LBUTTON;
  if (Shift.Contains(ssRight)) k |= MK_RBUTTON;
  if (Shift.Contains(ssMiddle)) k |= MK_MBUTTON;
  return k;
}

// Climbs to the topmost parent and returns it if it is a form. A null Control, or a tree whose
// root is some other control, gives null.
TForm* GetParentForm(const TControl* Control) {
  const TControl* c = Control;
  while (c && c->GetParent()) c = c->GetParent();
  return const_cast<TForm*>(dynamic_cast<const TForm*>(c));
}

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), FFont(new TFont), FColor(clWindow), FSerial(TControlRef::Register(this)) {
  FControlStyle << csCaptureMouse << csClickEvents << csSetCaption << csDoubleClicks;
  // Hooked up so that a change made directly on the object GetFont returns also reaches the
  // control, through FontChanged.
  FFont->OnChange = TNotifyEvent(this, &TControl::FontChanged);
}

TControl::~TControl() {
  // The application is told first, while the control still has its parent and its font.
  // Unregistering then turns the weak references empty, which is what the "if (self)" tests after
  // event handlers rely on. The font goes last, after the parent has let go of the control.
  if (Application) Application->ControlDestroying(this);
  TControlRef::Unregister(this);
  if (FParent) FParent->RemoveControl(this);
  delete FFont;
}

// --- Messages ----------------------------------------------------------------

void TControl::Dispatch(void* Message) {
  // Message must point to a TMessage. Handlers write their answer into its Result, which Perform
  // hands back.
  TMessage& m = *static_cast<TMessage*>(Message);
  switch (m.Msg) {
    case WM_MOUSEMOVE: WMMouseMove(m); return;
    case WM_LBUTTONDOWN: WMLButtonDown(m); return;
    case WM_LBUTTONUP: WMLButtonUp(m); return;
    case WM_LBUTTONDBLCLK: WMLButtonDblClk(m); return;
    case WM_RBUTTONDOWN: WMRButtonDown(m); return;
    case WM_RBUTTONUP: WMRButtonUp(m); return;
    case WM_RBUTTONDBLCLK: WMRButtonDblClk(m); return;
    case WM_MBUTTONDOWN: WMMButtonDown(m); return;
    case WM_MBUTTONUP: WMMButtonUp(m); return;
    case WM_MBUTTONDBLCLK: WMMButtonDblClk(m); return;
    case WM_MOUSEWHEEL: WMMouseWheel(m); return;
    case WM_CANCELMODE: WMCancelMode(m); return;
    case CM_MOUSEENTER: CMMouseEnter(m); return;
    case CM_MOUSELEAVE: CMMouseLeave(m); return;
    case CM_ENABLEDCHANGED: CMEnabledChanged(m); return;
    case CM_VISIBLECHANGED: CMVisibleChanged(m); return;
    case CM_TEXTCHANGED: CMTextChanged(m); return;
    case CM_FONTCHANGED: CMFontChanged(m); return;
    case CM_COLORCHANGED: CMColorChanged(m); return;
    case CM_PARENTFONTCHANGED: CMParentFontChanged(m); return;
    case CM_PARENTCOLORCHANGED: CMParentColorChanged(m); return;
    case CM_PARENTSHOWHINTCHANGED: CMParentShowHintChanged(m); return;
    case CM_CURSORCHANGED: CMCursorChanged(m); return;
    case CM_HINTSHOW: CMHintShow(m); return;
    // CM_SHOWHINTCHANGED also ends up here, as it has no case above; a subclass that wants it must
    // take it in its own Dispatch.
    default: TComponent::Dispatch(Message); return;
  }
}

// Runs the handler before returning, so setters that call it must have stored their new value
// already.
LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
  TMessage m;
  m.Msg = Msg;
  m.WParam = WParam;
  m.LParam = LParam;
  Dispatch(&m);
  return m.Result;
}

// --- Parent and geometry -------------------------------------------------------

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == FParent) return;
  if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  // A parent inside this control would close a loop, and walks up the parents such as
  // GetParentForm would never end. Only windowed controls can hold others, so only they need the
  // test.
  if (AParent && IsWindowed() && static_cast<TWinControl*>(this)->ContainsControl(AParent))
    throw EInvalidOperation("A control cannot have itself as its parent");
  // Leaves the old parent before entering the new one, so the control is never in two child lists.
  // A null AParent just detaches it.
  if (FParent) FParent->RemoveControl(this);
  if (AParent) AParent->InsertControl(this);
}

TForm* TControl::GetParentForm() const { return dgse::GetParentForm(this); }

void TControl::SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
void TControl::SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
void TControl::SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
void TControl::SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // Clamped before the comparison, so a width of -5 on a control already 0 wide counts as no
  // change.
  AWidth = std::max(AWidth, 0);
  AHeight = std::max(AHeight, 0);
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  const bool resized = AWidth != FWidth || AHeight != FHeight;
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  // Only where its pixels show is anything uncovered; the control itself is
  // then marked where it lies when the paint comes (see Invalidate), once,
  // however many steps the move takes.
  if (FParent) {
    // Marks the place the control is leaving. Emptying FPaintedRect then makes the Invalidate
    // below take its deferred branch.
    if (TForm* form = GetParentForm(); form && !FPaintedRect.IsEmpty()) form->InvalidateRect(FPaintedRect);
    FPaintedRect = TRect();
  }
  Invalidate();
  // Runs last, so OnResize sees the new bounds; a mere move does not fire it.
  if (resized) Resize();
}

TRect TControl::GetClientRect() const { return TRect(0, 0, FWidth, FHeight); }

// Keeps the border as it is: with width 100 and client width 96, asking for 50 sets the width to
// 100 - 96 + 50 = 54.
void TControl::SetClientWidth(int Value) { SetWidth(FWidth - GetClientWidth() + Value); }
void TControl::SetClientHeight(int Value) { SetHeight(FHeight - GetClientHeight() + Value); }

TPoint TControl::GetClientOrigin() const {
  // Without a parent, Left and Top are themselves the screen position; otherwise the parent's
  // origin is found by recursion up the tree.
  if (!FParent) return TPoint(FLeft, FTop);
  const TPoint p = FParent->GetClientOrigin();
  return TPoint(p.x + FLeft, p.y + FTop);
}

TPoint TControl::ClientToScreen(const TPoint& Point) const {
  const TPoint o = GetClientOrigin();
  return TPoint(Point.x + o.x, Point.y + o.y);
}

TPoint TControl::ScreenToClient(const TPoint& Point) const {
  const TPoint o = GetClientOrigin();
  return TPoint(Point.x - o.x, Point.y - o.y);
}

TPoint TControl::GetFormOffset() const {
  // The root is the surface being measured, so its own position on the screen does not count,
  // unlike in GetClientOrigin.
  if (!FParent) return TPoint(0, 0);
  const TPoint p = FParent->GetClientFormOffset();
  return TPoint(p.x + FLeft, p.y + FTop);
}

TPoint TControl::GetClientFormOffset() const {
  const TPoint p = GetFormOffset();
  // Only a windowed child adds its frame; the root's client area already is the surface. A panel
  // at (10, 20) with insets of 2 has its client origin at (12, 22), so a child at (5, 5) in it
  // gets the form offset (17, 27).
  if (!IsWindowed() || !FParent) return p;
  const TRect insets = static_cast<const TWinControl*>(this)->GetFrameInsets();
  return TPoint(p.x + insets.Left, p.y + insets.Top);
}

// --- State -------------------------------------------------------------------

void TControl::SetVisible(bool Value) {
  if (FVisible == Value) return;
  // Invalidate does nothing for a hidden control, so hiding must mark the area before the flag
  // changes and showing must mark it after.
  if (!Value) Invalidate();
  FVisible = Value;
  if (Value) Invalidate();
  Perform(CM_VISIBLECHANGED, Value ? 1 : 0, 0);
}

bool TControl::IsVisibleOnForm() const {
  for (const TControl* c = this; c; c = c->FParent) {
    // Tested before FVisible, so a hidden root still counts as visible.
    if (!c->FParent) return true;  // the form (or a top-level control) itself
    if (!c->FVisible) return false;
  }
  return true;
}

void TControl::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

bool TControl::IsEnabledOnForm() const {
  // Unlike IsVisibleOnForm, this asks the root too, and it goes through the virtual GetEnabled, so
  // overrides count.
  for (const TControl* c = this; c; c = c->FParent)
    if (!c->GetEnabled()) return false;
  return true;
}

// --- Appearance ----------------------------------------------------------------

void TControl::SetFont(TFont* Value) {
  // A null Value is ignored. The control keeps its own TFont object throughout; only the
  // attributes are copied.
  if (Value) FFont->Assign(Value);
}

void TControl::FontChanged(TObject*) {
  // A change not coming from the parent means the control now has a font of its own, so it stops
  // following the parent's.
  if (!FTakingParentFont) FParentFont = false;
  Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetParentFont(bool Value) {
  if (FParentFont == Value) return;
  FParentFont = Value;
  if (Value && FParent) {
    // The flag is up while Assign runs, so FontChanged does not clear the FParentFont just set.
    // Turning ParentFont off skips this and leaves the font as it is.
    TFlagGuard guard(this, FTakingParentFont);
    FFont->Assign(FParent->GetFont());
  }
}

void TControl::SetColor(TColor Value) {
  // Cleared even if the colour stays the same: setting a colour explicitly detaches the control
  // from later changes of the parent's colour.
  FParentColor = false;
  if (FColor == Value) return;
  FColor = Value;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool Value) {
  if (FParentColor == Value) return;
  FParentColor = Value;
  // CMParentColorChanged checks FParentColor, so the flag must be set before this call.
  if (Value && FParent) Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

void TControl::SetCursor(TCursor Value) {
  if (FCursor == Value) return;
  FCursor = Value;
  Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::TakeParentAttributes() {
  if (!FParent) return;
  if (FParentFont) {
    // Same guard as in SetParentFont: without it, taking the parent's font would switch ParentFont
    // off.
    TFlagGuard guard(this, FTakingParentFont);
    FFont->Assign(FParent->GetFont());
  }
  if (FParentColor && FColor != FParent->GetColor()) {
    // Written to the field directly, because SetColor would clear FParentColor. The same holds for
    // FShowHint below and SetShowHint.
    FColor = FParent->GetColor();
    Perform(CM_COLORCHANGED, 0, 0);
  }
  if (FParentShowHint && FShowHint != FParent->GetShowHint()) {
    FShowHint = FParent->GetShowHint();
    Perform(CM_SHOWHINTCHANGED, 0, 0);
  }
}

// --- Hint ----------------------------------------------------------------------

void TControl::SetHint(const AnsiString& Value) {
  if (FHint == Value) return;
  FHint = Value;
  if (Application) Application->HintSettingsChanged(this);
}

void TControl::SetShowHint(bool Value) {
  // Cleared before the comparison, so even setting the same value makes the control stop following
  // its parent.
  FParentShowHint = false;
  if (FShowHint == Value) return;
  FShowHint = Value;
  Perform(CM_SHOWHINTCHANGED, 0, 0);
  if (Application) Application->HintSettingsChanged(this);
}

void TControl::SetParentShowHint(bool Value) {
  if (FParentShowHint == Value) return;
  FParentShowHint = Value;
  // The handler copies the parent's value and tells the application; turning the flag off keeps
  // the current ShowHint.
  if (Value && FParent) Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
}

// --- Text ----------------------------------------------------------------------

void TControl::SetText(const AnsiString& Value) {
  // Compares through the virtual GetTextBuf, so this also works for controls that store their text
  // elsewhere. Equal text sends no message.
  if (GetTextBuf() == Value) return;
  SetTextBuf(Value);
}

void TControl::SetTextBuf(const AnsiString& Value) {
  FText = Value;
  // Sent without any comparison; SetText is what filters out unchanged text.
  Perform(CM_TEXTCHANGED, 0, 0);
}

// --- Painting ------------------------------------------------------------------

// A control none of whose pixels show (not painted yet, or moved since) is
// marked where it lies when the next paint begins: the places it passes
// through on the way hold nothing of it.
void TControl::Invalidate() {
  // A control without a parent marks nothing here.
  if (!FParent || !IsVisibleOnForm()) return;
  TForm* form = GetParentForm();
  if (!form) return;
  if (FPaintedRect.IsEmpty()) {
    form->InvalidateControlLater(this);
    return;
  }
  // The whole control is marked, frame included, hence GetFormOffset and not the client origin.
  const TPoint o = GetFormOffset();
  form->InvalidateRect(TRect(o.x, o.y, o.x + FWidth, o.y + FHeight));
}

void TControl::NotePainted() {
  const TRect r = VisibleFormRect(this, true);
  // Grows to the bounding rectangle of what has been shown: (0, 0, 10, 10) and then (20, 0, 30,
  // 10) give (0, 0, 30, 10). It may cover more than was painted, which costs only extra painting.
  // SetBounds empties it.
  if (FPaintedRect.IsEmpty()) FPaintedRect = r;
  else if (!r.IsEmpty()) UnionRect(FPaintedRect, FPaintedRect, r);
}

void TControl::InvalidateRect(const TRect& Rect) {
  if (!FParent || !IsVisibleOnForm()) return;
  TForm* form = GetParentForm();
  if (!form) return;
  const TPoint o = GetClientFormOffset();
  TRect r = Rect;
  OffsetRect(r, o.x, o.y);
  // Clipped to what shows of the control, so a Rect reaching past its edge does not mark its
  // neighbours.
  if (IntersectRect(r, r, VisibleFormRect(this, true))) form->InvalidateRect(r);
}

void TControl::ScrollPixels(const TRect& Rect, int DX, int DY) {
  if (!FParent || !IsVisibleOnForm()) return;
  TForm* form = GetParentForm();
  if (!form) return;
  const TPoint o = GetClientFormOffset();
  TRect area = Rect;
  OffsetRect(area, o.x, o.y);
  // From here on everything is in form coordinates; with no visible part, the cover regions need
  // not be built.
  if (!IntersectRect(area, area, VisibleFormRect(this, true))) return;
  // Pixels of controls above it, and of its own children, do not move.
  TRegion foreign = CoverAbove(this);
  foreign.Union(CoverOfChildren(this));
  foreign.Intersect(area);
  form->ScrollArea(area, DX, DY, foreign);
}

void TControl::InvalidateParentArea(const TRect& BoundsInParent) {
  // Asks for the parent's visibility, not the control's own, so it also works for a control that
  // is already hidden.
  if (!FParent || !FParent->IsVisibleOnForm()) return;
  TForm* form = GetParentForm();
  if (!form) return;
  const TPoint o = FParent->GetClientFormOffset();
  TRect r = BoundsInParent;
  OffsetRect(r, o.x, o.y);
  form->InvalidateRect(r);
}

void TControl::Update() {
  // Paints everything pending on the form, not just this control.
  if (TForm* form = GetParentForm()) form->ProcessPaint();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

// --- Z-order and mouse -----------------------------------------------------------

void TControl::BringToFront() {
  if (!FParent) return;
  // The list runs from back to front, windowless controls first, then windowed ones. With labels
  // L1, L2 and windows W1, W2, bringing L1 to the front gives L2, L1, W1, W2.
  auto& list = FParent->FControls;
  std::erase(list, this);
  // Windowless controls stay below every windowed sibling, as in the original.
  auto at = list.end();
  if (!IsWindowed()) at = std::find_if(list.begin(), list.end(), [](TControl* c) { return c->IsWindowed(); });
  list.insert(at, this);
  Invalidate();
}

void TControl::SendToBack() {
  if (!FParent) return;
  auto& list = FParent->FControls;
  std::erase(list, this);
  // Mirror of BringToFront: a windowless control goes to the very start, a windowed one before the
  // first windowed sibling. Sending W2 back in L1, L2, W1, W2 gives L1, L2, W2, W1.
  auto at = list.begin();
  if (IsWindowed()) at = std::find_if(list.begin(), list.end(), [](TControl* c) { return c->IsWindowed(); });
  list.insert(at, this);
  // The siblings it used to cover may now show here, so the area is marked through the parent.
  InvalidateParentArea(GetBoundsRect());
}

bool TControl::GetMouseCapture() const { return Application && Application->GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool Value) {
  if (!Application) return;
  // Releasing does nothing unless this control holds the capture, so it cannot take the capture
  // away from another one.
  if (Value) Application->SetCaptureControl(this);
  else if (GetMouseCapture()) Application->SetCaptureControl(nullptr);
}

// --- Virtual steps behind the events -----------------------------------------------

void TControl::Click() { OnClick(this); }
void TControl::DblClick() { OnDblClick(this); }
void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  OnMouseDown(this, Button, Shift, X, Y);
}
void TControl::MouseMove(TShiftState Shift, int X, int Y) { OnMouseMove(this, Shift, X, Y); }
void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  OnMouseUp(this, Button, Shift, X, Y);
}
void TControl::Resize() { OnResize(this); }

bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  bool handled = false;
  // The event handler may destroy the control. That is reported as handled, so the caller touches
  // nothing of it afterwards.
  TControlRef self(this);
  OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
  if (handled || !self) return true;
  // Each whole notch is one step down or up.
  const int notches = WheelDelta / WHEEL_DELTA;
  // Division drops part notches: a delta of -240 makes two steps down, one of 60 none. The call
  // stands left of ||, so every notch runs even if an earlier one was taken, as long as the
  // control lives.
  for (int i = 0; i < std::abs(notches) && self; ++i)
    handled = (notches < 0 ? DoMouseWheelDown(Shift, MousePos) : DoMouseWheelUp(Shift, MousePos)) || handled;
  return handled;
}

// The default steps take nothing, which lets WMMouseWheel pass the wheel on to the parent.
bool TControl::DoMouseWheelDown(TShiftState, TPoint) { return false; }
bool TControl::DoMouseWheelUp(TShiftState, TPoint) { return false; }

// --- Message handlers ------------------------------------------------------------

void TControl::DoMouseDownMessage(TMessage& Message, TMouseButton Button, bool Double) {
  TShiftState shift = KeysToShiftState(Message.WParam);
  if (Double) shift << ssDouble;
  // Arms the click for the matching release. It stands before the csNoStdEvents test, so such a
  // control still gets Click, though not MouseDown.
  if (Button == mbLeft && FControlStyle.Contains(csClickEvents)) FClicked = true;
  if (FControlStyle.Contains(csNoStdEvents)) return;
  MouseDown(Button, shift, GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
}

void TControl::DoMouseUpMessage(TMessage& Message, TMouseButton Button) {
  const int x = GET_X_LPARAM(Message.LParam);
  const int y = GET_Y_LPARAM(Message.LParam);
  TControlRef self(this);
  if (Button == mbLeft && FClicked) {
    // Cleared before Click runs, so another release arriving during the handler does not click
    // again.
    FClicked = false;
    // A release outside cancels the click but still reaches MouseUp: on a control 50 wide, x = 60
    // gives no Click.
    if (GetClientRect().Contains(TPoint(x, y))) Click();
    if (!self) return;  // the click handler destroyed the control
  }
  if (FControlStyle.Contains(csNoStdEvents)) return;
  MouseUp(Button, KeysToShiftState(Message.WParam), x, y);
}

void TControl::WMMouseMove(TMessage& Message) {
  if (FControlStyle.Contains(csNoStdEvents)) return;
  // GET_X_LPARAM and GET_Y_LPARAM keep the sign, so positions left of or above the control arrive
  // as negative numbers.
  MouseMove(KeysToShiftState(Message.WParam), GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
}

void TControl::WMLButtonDown(TMessage& Message) { DoMouseDownMessage(Message, mbLeft, false); }
void TControl::WMLButtonUp(TMessage& Message) { DoMouseUpMessage(Message, mbLeft); }
void TControl::WMLButtonDblClk(TMessage& Message) {
  TControlRef self(this);
  // DblClick comes before the press, which arms FClicked again. The second release inside
  // therefore clicks too: OnDblClick, OnMouseDown with ssDouble, OnClick, OnMouseUp.
  if (FControlStyle.Contains(csClickEvents)) DblClick();
  if (self) DoMouseDownMessage(Message, mbLeft, true);
}
void TControl::WMRButtonDown(TMessage& Message) { DoMouseDownMessage(Message, mbRight, false); }
void TControl::WMRButtonUp(TMessage& Message) { DoMouseUpMessage(Message, mbRight); }
// Right and middle double clicks do not call DblClick; they show only as ssDouble in MouseDown.
void TControl::WMRButtonDblClk(TMessage& Message) { DoMouseDownMessage(Message, mbRight, true); }
void TControl::WMMButtonDown(TMessage& Message) { DoMouseDownMessage(Message, mbMiddle, false); }
void TControl::WMMButtonUp(TMessage& Message) { DoMouseUpMessage(Message, mbMiddle); }
void TControl::WMMButtonDblClk(TMessage& Message) { DoMouseDownMessage(Message, mbMiddle, true); }

void TControl::WMMouseWheel(TMessage& Message) {
  // The cast restores the sign: a high word of 0xFF88 is -120, not 65416.
  const int delta = static_cast<short>(HIWORD(Message.WParam));
  const TPoint pos(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
  TControlRef self(this);
  // 1 means taken, 0 not taken. A parent gets the message with the same WParam and LParam, so
  // MousePos is not converted on the way up, and its answer becomes this control's.
  Message.Result = 0;
  if (DoMouseWheel(KeysToShiftState(LOWORD(Message.WParam)), delta, pos)) {
    Message.Result = 1;
    return;
  }
  // Not taken here: the parent may scroll.
  if (self && FParent) Message.Result = FParent->Perform(WM_MOUSEWHEEL, Message.WParam, Message.LParam);
}

void TControl::WMCancelMode(TMessage&) {
  SetMouseCapture(false);
  // Forgets the pending press, so a release that still arrives does not count as a click.
  FClicked = false;
}
void TControl::CMMouseEnter(TMessage&) { OnMouseEnter(this); }
void TControl::CMMouseLeave(TMessage&) { OnMouseLeave(this); }

void TControl::CMEnabledChanged(TMessage&) {
  // For the application, disabling is handled by the same call as hiding. FEnabled already holds
  // the new value.
  if (!FEnabled && Application) Application->ControlHidden(this);
  Invalidate();
}

void TControl::CMVisibleChanged(TMessage&) {
  // No Invalidate here: SetVisible has already marked the area while the control counted as
  // visible.
  if (!FVisible && Application) Application->ControlHidden(this);
}

void TControl::CMTextChanged(TMessage&) { Invalidate(); }
void TControl::CMFontChanged(TMessage&) { Invalidate(); }
void TControl::CMColorChanged(TMessage&) { Invalidate(); }

void TControl::CMParentFontChanged(TMessage&) {
  // A control with its own font ignores the parent's change. Otherwise FontChanged sends
  // CM_FONTCHANGED, so none is sent here.
  if (!FParentFont || !FParent) return;
  TFlagGuard guard(this, FTakingParentFont);
  FFont->Assign(FParent->GetFont());
}

void TControl::CMParentColorChanged(TMessage&) {
  if (!FParentColor || !FParent) return;
  if (FColor == FParent->GetColor()) return;
  // Bypasses SetColor, which would clear FParentColor and end the following after one change.
  FColor = FParent->GetColor();
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::CMParentShowHintChanged(TMessage&) {
  if (!FParentShowHint || !FParent) return;
  if (FShowHint == FParent->GetShowHint()) return;
  // Bypasses SetShowHint for the same reason, so the application has to be told here as well.
  FShowHint = FParent->GetShowHint();
  Perform(CM_SHOWHINTCHANGED, 0, 0);
  if (Application) Application->HintSettingsChanged(this);
}

void TControl::CMCursorChanged(TMessage&) {
  if (Application) Application->UpdateCursor();
}

// Leaves the message's Result untouched; a subclass overrides this to act on its hint.
void TControl::CMHintShow(TMessage&) {}

}  // namespace dgse
