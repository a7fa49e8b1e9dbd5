// TWinControl: handle, children, tab order, focus, keys and frame.
//
// Dispatch map, in front of TControl's:
//   WM_KEYDOWN / WM_SYSKEYDOWN -> WMKeyDown -> DoKeyDown: the form's
//                                 KeyDown when KeyPreview, then KeyDown
//                                 (OnKeyDown); a key set to 0 is consumed
//                                 and a WM_KEYDOWN left by it goes to the
//                                 key buddy as CM_BUDDYKEY
//   WM_KEYUP / WM_SYSKEYUP     -> WMKeyUp   -> DoKeyUp -> KeyUp (OnKeyUp)
//   WM_CHAR                    -> WMChar    -> DoKeyPress -> KeyPress (OnKeyPress)
//   WM_SETFOCUS                -> WMSetFocus: the form sends CM_EXIT / CM_ENTER
//   WM_KILLFOCUS               -> WMKillFocus
//   CM_ENTER / CM_EXIT         -> DoEnter (OnEnter) / DoExit (OnExit)
//   WM_GETDLGCODE              -> WMGetDlgCode: 0, the control wants no
//                                 navigation key
//   CM_DIALOGKEY               -> offered to every child (default buttons)
//
// Focus change (SetFocus), all before SetFocus returns:
//   old control  <- WM_KILLFOCUS
//   new control  <- WM_SETFOCUS -> form.SetFocusedControl(new)
//                     old chain <- CM_EXIT, innermost first  (OnExit)
//                     new chain <- CM_ENTER, outermost first (OnEnter)
#include "drawgridse/platform/controls/TWinControl.h"

#include <algorithm>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/graphics/TCanvas.h"

namespace dgse {

DGSE_PUBLISHED_CLASS(TWinControl, TControl);
DGSE_PUBLISHED(TWinControl, "TabOrder", "int", "-1");
DGSE_PUBLISHED(TWinControl, "TabStop", "bool", "false");
DGSE_PUBLISHED(TWinControl, "BevelInner", "TBevelCut", "bvRaised");
DGSE_PUBLISHED(TWinControl, "BevelOuter", "TBevelCut", "bvLowered");
DGSE_PUBLISHED(TWinControl, "BevelKind", "TBevelKind", "bkNone");
DGSE_PUBLISHED(TWinControl, "BevelWidth", "int", "1");
DGSE_PUBLISHED(TWinControl, "OnEnter", "TNotifyEvent", "none");
DGSE_PUBLISHED(TWinControl, "OnExit", "TNotifyEvent", "none");
DGSE_PUBLISHED(TWinControl, "OnKeyDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TWinControl, "OnKeyPress", "TKeyPressEvent", "none");
DGSE_PUBLISHED(TWinControl, "OnKeyUp", "TKeyEvent", "none");

LPARAM MakeKeyData(bool Repeat, bool Release, bool Alt) {
  std::uint32_t data = 1;
  if (Alt) data |= 1u << 29;
  if (Repeat || Release) data |= 1u << 30;
  if (Release) data |= 1u << 31;
  return static_cast<LPARAM>(data);
}

TShiftState KeyDataToShiftState(LPARAM KeyData) {
  TShiftState s;
  if (GetKeyState(VK_SHIFT) < 0) s << ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s << ssCtrl;
  if (static_cast<std::uint32_t>(KeyData) & (1u << 29)) s << ssAlt;
  return s;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // From here on the control is gone for everyone: no message, focus, capture
  // or paint reaches it while its children follow it.
  if (Application) Application->ControlDestroying(this);
  TControlRef::Unregister(this);
  // Leave the parent while still a windowed control (its tab list holds us).
  if (TWinControl* parent = GetParent()) parent->RemoveControl(this);
  if (FHandle) {
    ReleaseWindowHandle(FHandle);
    FHandle = nullptr;
  }
  // Children go with their parent, as in the original; a child's own
  // destruction may take siblings with it, so the list is read afresh. A
  // child already being freed (its destroy event destroyed us) is finished
  // by the delete that began it.
  while (!FControls.empty()) {
    TControl* child = FControls.back();
    RemoveControl(child);
    if (!child->IsBeingFreed()) delete child;
  }
}

void TWinControl::Dispatch(void* Message) {
  TMessage& m = *static_cast<TMessage*>(Message);
  switch (m.Msg) {
    case WM_KEYDOWN: WMKeyDown(m); return;
    case WM_KEYUP: WMKeyUp(m); return;
    case WM_CHAR: WMChar(m); return;
    case WM_IME_COMPOSITION: WMImeComposition(m); return;
    case WM_SYSKEYDOWN: WMSysKeyDown(m); return;
    case WM_SYSKEYUP: WMSysKeyUp(m); return;
    case WM_SETFOCUS: WMSetFocus(m); return;
    case WM_KILLFOCUS: WMKillFocus(m); return;
    case WM_GETDLGCODE: WMGetDlgCode(m); return;
    case WM_VSCROLL: WMVScroll(m); return;
    case WM_HSCROLL: WMHScroll(m); return;
    case WM_TIMER: WMTimer(m); return;
    case CM_ENTER: CMEnter(m); return;
    case CM_EXIT: CMExit(m); return;
    case CM_DIALOGKEY: CMDialogKey(m); return;
    case CM_SHOWHINTCHANGED: CMShowHintChanged(m); return;
    default: TControl::Dispatch(Message); return;
  }
}

HWND TWinControl::GetHandle() {
  if (!FHandle) FHandle = AllocateWindowHandle(this);
  return FHandle;
}

// --- Children ------------------------------------------------------------------

TControl* TWinControl::GetControls(int Index) const {
  if (Index < 0 || Index >= GetControlCount())
    throw EListError("List index out of bounds (" + AnsiString(Index) + ")");
  return FControls[static_cast<std::size_t>(Index)];
}

void TWinControl::InsertControl(TControl* AControl) {
  if (!AControl || AControl->FParent == this) return;
  if (AControl->FParent) AControl->FParent->RemoveControl(AControl);
  AddChild(AControl);
  AControl->FParent = this;
  AControl->TakeParentAttributes();
  AControl->FPaintedRect = TRect();
  AControl->Invalidate();
}

void TWinControl::RemoveControl(TControl* AControl) {
  if (!AControl || AControl->FParent != this) return;
  AControl->Invalidate();
  if (AControl->IsWindowed()) {
    if (TForm* form = GetParentForm()) form->DefocusControl(static_cast<TWinControl*>(AControl), true);
  }
  if (Application) Application->ControlHidden(AControl);
  RemoveChild(AControl);
  AControl->FParent = nullptr;
}

void TWinControl::AddChild(TControl* AControl) {
  // Windowless children lie below every windowed one, as in the original.
  auto at = FControls.end();
  if (!AControl->IsWindowed())
    at = std::find_if(FControls.begin(), FControls.end(), [](TControl* c) { return c->IsWindowed(); });
  FControls.insert(at, AControl);
  if (AControl->IsWindowed()) FTabList.push_back(static_cast<TWinControl*>(AControl));
}

void TWinControl::RemoveChild(TControl* AControl) {
  std::erase(FControls, AControl);
  // By address: during destruction the control no longer answers IsWindowed.
  std::erase_if(FTabList, [AControl](TWinControl* w) { return static_cast<TControl*>(w) == AControl; });
}

bool TWinControl::ContainsControl(const TControl* AControl) const {
  for (const TControl* c = AControl; c; c = c->GetParent())
    if (c == this) return true;
  return false;
}

TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled) const {
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* c = *it;
    if (!c->GetVisible() || (!AllowDisabled && !c->GetEnabled())) continue;
    if (c->GetBoundsRect().Contains(Pos)) return c;
  }
  return nullptr;
}

void TWinControl::NotifyControls(UINT Msg) {
  // A child's handler may add or remove children: walk a snapshot.
  std::vector<TControlRef> children(FControls.begin(), FControls.end());
  for (const TControlRef& ref : children)
    if (TControl* c = ref.Get(); c && c->GetParent() == this) c->Perform(Msg, 0, 0);
}

// --- Tab order -----------------------------------------------------------------

int TWinControl::GetTabOrder() const {
  TWinControl* parent = GetParent();
  if (!parent) return -1;
  const auto& list = parent->FTabList;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int Value) {
  TWinControl* parent = GetParent();
  if (!parent) return;
  auto& list = parent->FTabList;
  std::erase(list, this);
  // Out of range puts the control last, as the original does.
  if (Value < 0 || Value > static_cast<int>(list.size())) Value = static_cast<int>(list.size());
  list.insert(list.begin() + Value, this);
}

void TWinControl::SetTabStop(bool Value) { FTabStop = Value; }

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) const {
  for (TWinControl* c : FTabList) {
    List.push_back(c);
    c->GetTabOrderList(List);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                          bool CheckParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  const int count = static_cast<int>(list.size());
  const auto found = std::find(list.begin(), list.end(), CurControl);
  int start = found == list.end() ? (GoForward ? count - 1 : 0) : static_cast<int>(found - list.begin());
  int i = start;
  do {
    i = GoForward ? (i + 1) % count : (i + count - 1) % count;
    TWinControl* c = list[static_cast<std::size_t>(i)];
    if (c->CanFocus() && (!CheckTabStop || c->GetTabStop()) && (!CheckParent || c->GetParent() == this)) return c;
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  if (TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop)) next->SetFocus();
}

// --- Focus ---------------------------------------------------------------------

void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  if (Application) Application->FocusControl(this);
}

bool TWinControl::Focused() { return Application && Application->GetFocusedControl() == this; }

bool TWinControl::CanFocus() {
  if (!GetParentForm()) return false;
  return IsVisibleOnForm() && IsEnabledOnForm();
}

// --- Frame ---------------------------------------------------------------------

void TWinControl::SetBorderStyle(TBorderStyle Value) {
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  Invalidate();
}

void TWinControl::SetBevelInner(TBevelCut Value) {
  if (FBevelInner == Value) return;
  FBevelInner = Value;
  Invalidate();
}

void TWinControl::SetBevelOuter(TBevelCut Value) {
  if (FBevelOuter == Value) return;
  FBevelOuter = Value;
  Invalidate();
}

void TWinControl::SetBevelKind(TBevelKind Value) {
  if (FBevelKind == Value) return;
  FBevelKind = Value;
  Invalidate();
}

void TWinControl::SetBevelWidth(int Value) {
  Value = std::max(Value, 1);
  if (FBevelWidth == Value) return;
  FBevelWidth = Value;
  Invalidate();
}

TRect TWinControl::GetFrameInsets() const {
  int w = FBorderStyle == bsSingle ? 2 : 0;
  if (FBevelKind != bkNone) {
    if (FBevelInner != bvNone) w += FBevelWidth;
    if (FBevelOuter != bvNone) w += FBevelWidth;
  }
  return TRect(w, w, w, w);
}

TRect TWinControl::GetClientRect() const {
  const TRect f = GetFrameInsets();
  return TRect(0, 0, std::max(GetWidth() - f.Left - f.Right, 0), std::max(GetHeight() - f.Top - f.Bottom, 0));
}

TPoint TWinControl::GetClientOrigin() const {
  const TPoint p = TControl::GetClientOrigin();
  const TRect f = GetFrameInsets();
  return TPoint(p.x + f.Left, p.y + f.Top);
}

namespace {

// One ring of a 3D edge: top and left in one colour, bottom and right in the
// other, just inside R.
void PaintEdgeRing(TCanvas* C, TRect& R, int Width, TColor TopLeft, TColor BottomRight) {
  for (int i = 0; i < Width && !R.IsEmpty(); ++i) {
    C->GetBrush()->SetColor(TopLeft);
    C->FillRect(TRect(R.Left, R.Top, R.Right - 1, R.Top + 1));
    C->FillRect(TRect(R.Left, R.Top, R.Left + 1, R.Bottom - 1));
    C->GetBrush()->SetColor(BottomRight);
    C->FillRect(TRect(R.Left, R.Bottom - 1, R.Right, R.Bottom));
    C->FillRect(TRect(R.Right - 1, R.Top, R.Right, R.Bottom));
    InflateRect(R, -1, -1);
  }
}

void PaintBevel(TCanvas* C, TRect& R, TBevelCut Cut, TBevelKind Kind, int Width) {
  switch (Cut) {
    case bvNone: return;
    case bvSpace: PaintEdgeRing(C, R, Width, clBtnFace, clBtnFace); return;
    case bvLowered:
      if (Kind == bkFlat) PaintEdgeRing(C, R, Width, clBtnShadow, clBtnShadow);
      else PaintEdgeRing(C, R, Width, clBtnShadow, clBtnHighlight);
      return;
    case bvRaised:
      if (Kind == bkFlat) PaintEdgeRing(C, R, Width, clBtnShadow, clBtnShadow);
      else PaintEdgeRing(C, R, Width, clBtnHighlight, clBtnShadow);
      return;
  }
}

}  // namespace

void TWinControl::PaintFrame(TCanvas* ACanvas) {
  TRect r(0, 0, GetWidth(), GetHeight());
  if (FBevelKind != bkNone) {
    PaintBevel(ACanvas, r, FBevelOuter, FBevelKind, FBevelWidth);
    PaintBevel(ACanvas, r, FBevelInner, FBevelKind, FBevelWidth);
  }
  if (FBorderStyle == bsSingle) {
    // The sunken client edge of the original's 3D controls.
    PaintEdgeRing(ACanvas, r, 1, clBtnShadow, clBtnHighlight);
    PaintEdgeRing(ACanvas, r, 1, cl3DDkShadow, cl3DLight);
  }
}

void TWinControl::PaintWindow(TCanvas*) {}

// --- Keys ----------------------------------------------------------------------

void TWinControl::DoEnter() { OnEnter(this); }
void TWinControl::DoExit() { OnExit(this); }
void TWinControl::KeyDown(Word& Key, TShiftState Shift) { OnKeyDown(this, Key, Shift); }
void TWinControl::KeyUp(Word& Key, TShiftState Shift) { OnKeyUp(this, Key, Shift); }
void TWinControl::KeyPress(char& Key) { OnKeyPress(this, Key); }

bool TWinControl::DoKeyDown(TMessage& Message) {
  TForm* form = GetParentForm();
  TControlRef self(this);
  // The form's handler may destroy the control: the key ends there.
  if (form && form != this && form->GetKeyPreview() && (form->DoKeyDown(Message) || !self)) return true;
  if (GetControlStyle().Contains(csNoStdEvents)) return false;
  Word key = static_cast<Word>(Message.WParam);
  KeyDown(key, KeyDataToShiftState(Message.LParam));
  if (!self) return true;  // the handler destroyed the control
  Message.WParam = key;
  if (key == 0) return true;
  return Message.Msg == WM_KEYDOWN && OfferKeyToBuddy(Message);
}

bool TWinControl::OfferKeyToBuddy(TMessage& Message) {
  TWinControl* buddy = GetKeyBuddy();
  if (!buddy) return false;
  TControlRef self(this);
  const bool taken = buddy->Perform(CM_BUDDYKEY, Message.WParam, Message.LParam) != 0;
  return taken || !self;
}

bool TWinControl::DoKeyUp(TMessage& Message) {
  TForm* form = GetParentForm();
  TControlRef self(this);
  // The form's handler may destroy the control: the key ends there.
  if (form && form != this && form->GetKeyPreview() && (form->DoKeyUp(Message) || !self)) return true;
  if (GetControlStyle().Contains(csNoStdEvents)) return false;
  Word key = static_cast<Word>(Message.WParam);
  KeyUp(key, KeyDataToShiftState(Message.LParam));
  if (!self) return true;  // the handler destroyed the control
  Message.WParam = key;
  return key == 0;
}

bool TWinControl::DoKeyPress(TMessage& Message) {
  TForm* form = GetParentForm();
  TControlRef self(this);
  // The form's handler may destroy the control: the key ends there.
  if (form && form != this && form->GetKeyPreview() && (form->DoKeyPress(Message) || !self)) return true;
  if (GetControlStyle().Contains(csNoStdEvents)) return false;
  char ch = static_cast<char>(Message.WParam);
  KeyPress(ch);
  if (!self) return true;  // the handler destroyed the control
  Message.WParam = static_cast<unsigned char>(ch);
  return ch == 0;
}

void TWinControl::WMKeyDown(TMessage& Message) {
  if (!DoKeyDown(Message)) DefaultHandler(&Message);
}
void TWinControl::WMKeyUp(TMessage& Message) {
  if (!DoKeyUp(Message)) DefaultHandler(&Message);
}
void TWinControl::WMChar(TMessage& Message) {
  if (!DoKeyPress(Message)) DefaultHandler(&Message);
}
void TWinControl::WMImeComposition(TMessage& Message) {
  AnsiString text;
  int caret = 0;
  if (!(Message.LParam & GCS_RESULTSTR) || !Application || !Application->GetImeText(Message.WParam, text, caret))
    return;
  TControlRef self(this);
  for (int i = 1; i <= text.Length() && self; ++i) {
    TMessage ch{WM_CHAR, static_cast<unsigned char>(text[i]), 0, 0};
    Dispatch(&ch);
  }
}

void TWinControl::WMSysKeyDown(TMessage& Message) {
  if (!DoKeyDown(Message)) DefaultHandler(&Message);
}
void TWinControl::WMSysKeyUp(TMessage& Message) {
  if (!DoKeyUp(Message)) DefaultHandler(&Message);
}

void TWinControl::WMSetFocus(TMessage&) {
  TControlRef self(this);
  if (TForm* form = GetParentForm()) form->SetFocusedControl(this);
  if (self) InvalidateFocusLook();
}

void TWinControl::WMKillFocus(TMessage&) { InvalidateFocusLook(); }
void TWinControl::WMGetDlgCode(TMessage& Message) { Message.Result = 0; }
void TWinControl::WMVScroll(TMessage&) {}
void TWinControl::WMHScroll(TMessage&) {}
void TWinControl::WMTimer(TMessage&) {}
void TWinControl::CMEnter(TMessage&) { DoEnter(); }
void TWinControl::CMExit(TMessage&) { DoExit(); }

void TWinControl::CMDialogKey(TMessage& Message) {
  std::vector<TControlRef> children(FTabList.begin(), FTabList.end());
  for (const TControlRef& ref : children) {
    TControl* c = ref.Get();
    if (!c || c->GetParent() != this) continue;
    Message.Result = c->Perform(CM_DIALOGKEY, Message.WParam, Message.LParam);
    if (Message.Result != 0) return;
  }
}

void TWinControl::WMLButtonDown(TMessage& Message) {
  if (GetFocusOnClick() && !Focused() && CanFocus()) {
    TControlRef self(this);
    SetFocus();
    if (!self) return;
  }
  TControl::WMLButtonDown(Message);
}

void TWinControl::CMEnabledChanged(TMessage& Message) { TControl::CMEnabledChanged(Message); }
void TWinControl::CMVisibleChanged(TMessage& Message) { TControl::CMVisibleChanged(Message); }

void TWinControl::CMFontChanged(TMessage& Message) {
  TControl::CMFontChanged(Message);
  NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMColorChanged(TMessage& Message) {
  TControl::CMColorChanged(Message);
  NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMShowHintChanged(TMessage&) { NotifyControls(CM_PARENTSHOWHINTCHANGED); }

}  // namespace dgse
