/*
 * Turns raw pointer, key and input-method events into window messages and hands them to one
 * control through the application. Mouse events go to the captured control or a hit test, and key
 * events to the focused control or the form. Delivered messages can run handlers that destroy
 * controls or the form, so targets are tracked with TControlRef and checked again between steps.
 * The button flags feed the key mask of the mouse messages, and the repeat fields let a timer call
 * KeyDown again for a held key.
 */
#include "drawgridse/platform/controls/TInputRouter.h"

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/THintController.h"
#include "drawgridse/platform/controls/TMouse.h"

namespace dgse {

namespace {

constexpr int kRepeatDelay = 500;
constexpr int kRepeatInterval = 33;

bool IsModifier(Word VKey) {
  switch (VKey) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
    case VK_CAPITAL: return true;
    default: return false;
  }
}

// GetKeyState sets the sign bit while a key is down, hence the test for a negative value.
bool AltHeld() { return GetKeyState(VK_MENU) < 0; }

WPARAM ModifierKeys() {
  WPARAM k = 0;
  if (GetKeyState(VK_SHIFT) < 0) k |= MK_SHIFT;
  if (GetKeyState(VK_CONTROL) < 0) k |= MK_CONTROL;
  return k;
}

UINT ButtonMessage(TMouseButton Button, bool Down, bool Double) {
  switch (Button) {
    case mbLeft: return Down ? (Double ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP;
    case mbRight: return Down ? (Double ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN) : WM_RBUTTONUP;
    case mbMiddle: return Down ? (Double ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN) : WM_MBUTTONUP;
  }
  return WM_NULL;
}

// The key-down message's navigation class: which WM_GETDLGCODE bit claims it.
LRESULT DialogMask(Word VKey) {
  switch (VKey) {
    case VK_TAB: return DLGC_WANTTAB;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: return DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_ESCAPE: return DLGC_WANTALLKEYS;
    // Zero makes PreprocessKey leave the key alone, so an ordinary letter skips the dialog
    // queries.
    default: return 0;
  }
}

}  // namespace

WPARAM TInputRouter::ButtonKeys() const {
  WPARAM k = ModifierKeys();
  if (FLeft) k |= MK_LBUTTON;
  if (FRight) k |= MK_RBUTTON;
  if (FMiddle) k |= MK_MBUTTON;
  return k;
}

// Walks down from the form, converting the point to each windowed control's client area, until no
// child contains it. A disabled control at the end of the walk gives null; its parent does not get
// the point instead.
TControl* TInputRouter::HitTest(TForm* Form, const TPoint& Point) {
  if (!Form || !TRect(0, 0, Form->GetWidth(), Form->GetHeight()).Contains(Point)) return nullptr;
  TControl* hit = Form;
  while (hit->IsWindowed()) {
    auto* w = static_cast<TWinControl*>(hit);
    const TPoint local = FormToClient(w, Point);
    // A point on the frame belongs to the control itself.
    if (!w->GetClientRect().Contains(local)) break;
    TControl* child = w->ControlAtPos(local, false);
    if (!child) break;
    hit = child;
  }
  return hit->IsEnabledOnForm() ? hit : nullptr;
}

// With a client offset of (10, 30), the form point (15, 42) becomes (5, 12). Points left of or
// above the client area come out negative.
TPoint TInputRouter::FormToClient(TControl* Control, const TPoint& Point) {
  const TPoint o = Control->GetClientFormOffset();
  return TPoint(Point.x - o.x, Point.y - o.y);
}

void TInputRouter::SetMouseControl(TControl* Control) {
  TControl* old = FApp.FMouseControl.Get();
  if (old == Control) return;
  // Stored before either message goes out, so a handler that moves the mouse again compares
  // against the new control. The leave handler may destroy that control, hence the reference
  // checked before the enter message.
  FApp.FMouseControl = Control;
  TControlRef target(Control);
  if (old) FApp.Deliver(old, CM_MOUSELEAVE, 0, 0);
  if (TControl* now = target.Get()) FApp.Deliver(now, CM_MOUSEENTER, 0, 0);
}

void TInputRouter::MouseMove(TForm* Form, int X, int Y) {
  const TPoint p(X, Y);
  Mouse->SetCursorPos(Form->ClientToScreen(p));
  TControl* hit = HitTest(Form, p);
  SetMouseControl(hit);
  // Read again because the enter and leave handlers may have destroyed the control that was hit.
  hit = FApp.FMouseControl.Get();
  FApp.FHints->MouseMoved(Form, hit, p);
  TControl* target = FApp.GetCaptureControl();
  if (!target) target = hit;
  if (target) {
    const TPoint c = FormToClient(target, p);
    FApp.Deliver(target, WM_MOUSEMOVE, ButtonKeys(), MAKELPARAM(c.x, c.y));
  }
  FApp.UpdateCursor();
}

void TInputRouter::MouseButton(TForm* Form, TMouseButton Button, bool Down, bool DoubleClick, int X, int Y) {
  const TPoint p(X, Y);
  Mouse->SetCursorPos(Form->ClientToScreen(p));
  bool& held = Button == mbLeft ? FLeft : Button == mbRight ? FRight : FMiddle;
  TControl* target = FApp.GetCaptureControl();
  if (Down) {
    FApp.FHints->Cancel();
    // Activation runs the forms' OnDeactivate and OnActivate, which may
    // destroy the form (and with it the captured control).
    const TControlRef form(Form);
    const TControlRef captured(target);
    FApp.SetActiveForm(Form);
    if (!form) return;
    // Activation destroyed the captured control, so the point is hit-tested afresh.
    if (!captured) target = nullptr;
    if (!target) target = HitTest(Form, p);
    // Set before the message is built, so ButtonKeys includes the button now going down. It is
    // also set when no control is hit, so the held state stays right until the release.
    held = true;
    if (!target) return;
    if (target->GetControlStyle().Contains(csCaptureMouse)) FApp.SetCaptureControl(target);
    // A control without csDoubleClicks gets the second press as a plain button-down.
    const bool dbl = DoubleClick && target->GetControlStyle().Contains(csDoubleClicks);
    const TPoint c = FormToClient(target, p);
    FApp.Deliver(target, ButtonMessage(Button, true, dbl), ButtonKeys(), MAKELPARAM(c.x, c.y));
    return;
  }
  held = false;
  if (!target) target = HitTest(Form, p);
  // The target was chosen above, so the former captor still gets this button-up. With another
  // button still down the capture stays.
  if (!FLeft && !FRight && !FMiddle) FApp.SetCaptureControl(nullptr);
  if (!target) return;
  const TPoint c = FormToClient(target, p);
  FApp.Deliver(target, ButtonMessage(Button, false, false), ButtonKeys(), MAKELPARAM(c.x, c.y));
}

void TInputRouter::MouseWheel(TForm* Form, int Delta, int X, int Y) {
  const TPoint p(X, Y);
  const TPoint screen = Form->ClientToScreen(p);
  Mouse->SetCursorPos(screen);
  TControl* target = HitTest(Form, p);
  if (!target) return;
  // The cast to Word keeps the sign bits of a negative delta out of the rest of the value: -120
  // becomes 0xFF88 in the high word. Unlike the other mouse messages, this one carries screen
  // coordinates.
  const WPARAM wp = (ButtonKeys() & 0xFFFF) | (static_cast<WPARAM>(static_cast<Word>(Delta)) << 16);
  FApp.Deliver(target, WM_MOUSEWHEEL, wp, MAKELPARAM(screen.x, screen.y));
}

void TInputRouter::MouseLeave(TForm* Form) {
  TControl* mouse = FApp.FMouseControl.Get();
  // The pointer may already be over a control of another form; a late leave from this one must not
  // clear that.
  if (mouse && GetParentForm(mouse) != Form) return;
  FApp.FHints->Cancel();
  SetMouseControl(nullptr);
}

TControl* TInputRouter::KeyTarget(TForm* Form) const {
  TWinControl* focused = FApp.GetFocusedControl();
  if (focused && focused->GetParentForm() == Form) return focused;
  return Form;
}

// Asks the control first, then the form. A nonzero CM_WANTSPECIALKEY answer or a matching dialog
// code keeps the key for the control. For Tab, a code of DLGC_WANTARROWS alone does not match
// DLGC_WANTTAB, so the form gets CM_DIALOGKEY. False can also mean that the target is gone, which
// the caller must check itself.
bool TInputRouter::PreprocessKey(TControl* Target, UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (Msg != WM_KEYDOWN) return false;
  const Word key = static_cast<Word>(WParam);
  const LRESULT mask = DialogMask(key);
  if (!mask) return false;
  TControlRef target(Target);
  if (FApp.Deliver(Target, CM_WANTSPECIALKEY, WParam, 0) != 0 || !target) return false;
  const LRESULT code = FApp.Deliver(Target, WM_GETDLGCODE, WParam, 0);
  if (code & (mask | DLGC_WANTALLKEYS)) return false;
  TForm* form = target ? GetParentForm(target.Get()) : nullptr;
  if (!form) return false;
  return FApp.Deliver(form, CM_DIALOGKEY, WParam, LParam) != 0;
}

void TInputRouter::KeyDown(TForm* Form, Word VKey, const AnsiString& Text, bool Repeat) {
  SetAsyncKeyState(VKey, true);
  FApp.FHints->Cancel();
  TControl* target = KeyTarget(Form);
  // Timer repeats come through here too and must not stop their own timer.
  if (!Repeat) StopRepeat();
  const bool alt = AltHeld();
  const UINT msg = alt || VKey == VK_F10 ? WM_SYSKEYDOWN : WM_KEYDOWN;
  const LPARAM data = MakeKeyData(Repeat, false, alt);
  // The dialog-key step may run handlers that destroy the target or the form.
  const TControlRef form(Form);
  const TControlRef ref(target);
  if (!PreprocessKey(target, msg, VKey, data) && ref) {
    // The characters go into the queue first, as TranslateMessage puts them
    // there before the key-down message is dispatched.
    if (target->IsWindowed()) {
      const HWND h = static_cast<TWinControl*>(target)->GetHandle();
      // AnsiString counts from 1. Each byte is its own message, and the unsigned cast keeps bytes
      // above 127 from being sign-extended.
      for (int i = 1; i <= Text.Length(); ++i)
        PostMessageA(h, alt ? WM_SYSCHAR : WM_CHAR, static_cast<unsigned char>(Text[i]), data);
    }
    if (ref) FApp.Deliver(target, msg, VKey, data);
  }
  // Repeat calls do not start another timer, and modifiers do not repeat.
  if (form && !Repeat && !IsModifier(VKey) && FApp.GetBackend()->IsHeadless()) StartRepeat(Form, VKey, Text);
}

void TInputRouter::KeyUp(TForm* Form, Word VKey) {
  // Sampled before the release is recorded, while KeyDown records the press first.
  const bool alt = AltHeld();
  SetAsyncKeyState(VKey, false);
  // Releasing an earlier key leaves a later one repeating: press A, then B, release A, and B goes
  // on.
  if (VKey == FRepeatKey) StopRepeat();
  TControl* target = KeyTarget(Form);
  const UINT msg = alt || VKey == VK_MENU || VKey == VK_F10 ? WM_SYSKEYUP : WM_KEYUP;
  FApp.Deliver(target, msg, VKey, MakeKeyData(false, true, alt));
}

void TInputRouter::Text(TForm* Form, const AnsiString& Text) {
  if (!Text.IsEmpty()) PostIme(Form, Text, Text.Length(), GCS_RESULTSTR);
}

// Unlike Text, this also posts an empty string.
void TInputRouter::Composition(TForm* Form, const AnsiString& Text, int Caret) {
  PostIme(Form, Text, Caret, GCS_COMPSTR | GCS_CURSORPOS);
}

// Posted, not sent: the texts take their place among the characters the
// keys before them queued.
void TInputRouter::PostIme(TForm* Form, const AnsiString& Text, int Caret, LPARAM Kind) {
  TControl* target = KeyTarget(Form);
  if (!target->IsWindowed()) return;
  constexpr std::size_t kKept = 64;
  // The message has room for a number only, so it carries this id and the receiver fetches the
  // text with GetImeText.
  const WPARAM id = FNextImeId++;
  FImeTexts.push_back(TImeText{id, Text, Caret});
  // The 65th text pushes out the oldest, whose id then no longer resolves.
  if (FImeTexts.size() > kKept) FImeTexts.pop_front();
  PostMessageA(static_cast<TWinControl*>(target)->GetHandle(), WM_IME_COMPOSITION, id, Kind);
}

// Leaves the entry in place, so one message can be looked up repeatedly. When it returns false,
// Text and Caret are untouched.
bool TInputRouter::GetImeText(WPARAM Id, AnsiString& Text, int& Caret) const {
  for (const TImeText& t : FImeTexts)
    if (t.Id == Id) {
      Text = t.Text;
      Caret = t.Caret;
      return true;
    }
  return false;
}

void TInputRouter::StartRepeat(TForm* Form, Word VKey, const AnsiString& Text) {
  FRepeatForm = Form;
  FRepeatKey = VKey;
  FRepeatText = Text;
  // The first timer fires once and replaces itself with the periodic one. Both ids go into
  // FRepeatTimer, so StopRepeat can cancel either phase.
  FRepeatTimer = FApp.SetTimer(
      kRepeatDelay,
      [this] {
        FRepeatTimer = FApp.SetTimer(
            kRepeatInterval,
            [this] {
              TForm* form = FRepeatForm.As<TForm>();
              // Ends the repeat when the form is gone or the key is no longer down, even if no
              // KeyUp arrived here.
              if (!form || GetKeyState(FRepeatKey) >= 0) {
                StopRepeat();
                return;
              }
              KeyDown(form, FRepeatKey, FRepeatText, true);
            },
            true);
      },
      false);
}

void TInputRouter::StopRepeat() {
  if (FRepeatTimer) FApp.KillTimer(FRepeatTimer);
  FRepeatTimer = 0;
  FRepeatKey = 0;
  FRepeatForm.Reset();
}

// Drops the repeat as soon as its form goes, without waiting for the next tick.
void TInputRouter::ControlGone(TControl* Control) {
  if (FRepeatForm.Refers(Control)) StopRepeat();
}

}  // namespace dgse
