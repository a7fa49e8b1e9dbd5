/*
 * Feeds simulated mouse, wheel, key and text input for a form into Application's input calls.
 * Mouse actions and PressKey hold the requested modifiers through a TModifiers object, and
 * messages are processed between steps so that handlers run before the next input. Sequences of
 * several steps look the form up again, since a handler may have destroyed it. Application must
 * exist beforehand, as it is used without a check.
 */
#include "drawgridse/platform/controls/TestInput.h"

#include "drawgridse/platform/backends/KeyboardLayout.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/core/TextBoundaries.h"

namespace dgse {

namespace TestInput {

namespace {

// The modifier keys of Shift go down before an action and up after it.
class TModifiers {
public:
  TModifiers(TForm* Form, TShiftState Shift) : FForm(Form), FShift(Shift) {
    if (FShift.Contains(ssCtrl)) Application->InputKeyDown(FForm, VK_CONTROL, AnsiString(), false);
    if (FShift.Contains(ssShift)) Application->InputKeyDown(FForm, VK_SHIFT, AnsiString(), false);
    if (FShift.Contains(ssAlt)) Application->InputKeyDown(FForm, VK_MENU, AnsiString(), false);
  }
  ~TModifiers() {
    // The action may have destroyed the form, so it is looked up again. The releases are sent even
    // if that gives null, in the reverse order of the presses.
    TForm* form = TControlRef(FForm).As<TForm>();
    if (FShift.Contains(ssAlt)) Application->InputKeyUp(form, VK_MENU);
    if (FShift.Contains(ssShift)) Application->InputKeyUp(form, VK_SHIFT);
    if (FShift.Contains(ssCtrl)) Application->InputKeyUp(form, VK_CONTROL);
    Application->ProcessMessages();
  }
  TModifiers(const TModifiers&) = delete;
  TModifiers& operator=(const TModifiers&) = delete;

private:
  TForm* FForm;
  TShiftState FShift;
};

// What the loop does before the next input arrives.
void Settle() { Application->ProcessMessages(); }

// Gives the form back while it is still registered as a control; callers that get null end their
// sequence or pass the null on.
TForm* Live(TForm* Form) { return TControlRef(Form).As<TForm>(); }

AnsiString TypedBy(Word VKey, TShiftState Shift) {
  char ch = KeyboardLayout::ControlCharForKey(VKey, Shift.Contains(ssCtrl));
  // The printable character is tried only without Ctrl, so a Ctrl combination that has no control
  // character yields an empty text.
  if (!ch && !Shift.Contains(ssCtrl)) ch = KeyboardLayout::PrintableForKey(VKey, Shift.Contains(ssShift));
  return ch ? AnsiString(ch) : AnsiString();
}

}  // namespace

void MouseMove(TForm* Form, int X, int Y, TShiftState Shift) {
  TModifiers mods(Form, Shift);
  Application->InputMouseMove(Form, X, Y);
  Settle();
}

// The button stays down on return but the modifiers do not, so a drag with Shift held must pass
// Shift to every call that makes it up.
void MouseDown(TForm* Form, int X, int Y, TMouseButton Button, TShiftState Shift) {
  TModifiers mods(Form, Shift);
  Application->InputMouseButton(Form, Button, true, false, X, Y);
  Settle();
}

void MouseUp(TForm* Form, int X, int Y, TMouseButton Button, TShiftState Shift) {
  TModifiers mods(Form, Shift);
  Application->InputMouseButton(Form, Button, false, false, X, Y);
  Settle();
}

void Click(TForm* Form, int X, int Y, TMouseButton Button, TShiftState Shift) {
  TModifiers mods(Form, Shift);
  Application->InputMouseMove(Form, X, Y);
  Settle();
  // Form may become null here, yet the modifiers are still released on return because mods keeps
  // its own pointer.
  if (!(Form = Live(Form))) return;
  Application->InputMouseButton(Form, Button, true, false, X, Y);
  Settle();
  if (!(Form = Live(Form))) return;
  Application->InputMouseButton(Form, Button, false, false, X, Y);
  Settle();
}

void DblClick(TForm* Form, int X, int Y, TShiftState Shift) {
  TModifiers mods(Form, Shift);
  Application->InputMouseMove(Form, X, Y);
  Settle();
  // Sends press, release, press, release; only the second press carries the double-click flag.
  for (bool second : {false, true}) {
    if (!(Form = Live(Form))) return;
    Application->InputMouseButton(Form, mbLeft, true, second, X, Y);
    Settle();
    if (!(Form = Live(Form))) return;
    Application->InputMouseButton(Form, mbLeft, false, false, X, Y);
    Settle();
  }
}

void Wheel(TForm* Form, int X, int Y, int Delta, TShiftState Shift) {
  TModifiers mods(Form, Shift);
  Application->InputMouseMove(Form, X, Y);
  Settle();
  if (!(Form = Live(Form))) return;
  Application->InputMouseWheel(Form, Delta, X, Y);
  Settle();
}

// Leaves the key and its modifiers down on return. A KeyUp with the same Shift releases them, the
// key first and then the modifiers in reverse order.
void KeyDown(TForm* Form, Word VKey, TShiftState Shift) {
  if (Shift.Contains(ssCtrl)) Application->InputKeyDown(Form, VK_CONTROL, AnsiString(), false);
  if (Shift.Contains(ssShift)) Application->InputKeyDown(Form, VK_SHIFT, AnsiString(), false);
  if (Shift.Contains(ssAlt)) Application->InputKeyDown(Form, VK_MENU, AnsiString(), false);
  Application->InputKeyDown(Form, VKey, AnsiString(), false);
  Settle();
}

void KeyUp(TForm* Form, Word VKey, TShiftState Shift) {
  Application->InputKeyUp(Form, VKey);
  if (Shift.Contains(ssAlt)) Application->InputKeyUp(Form, VK_MENU);
  if (Shift.Contains(ssShift)) Application->InputKeyUp(Form, VK_SHIFT);
  if (Shift.Contains(ssCtrl)) Application->InputKeyUp(Form, VK_CONTROL);
  Settle();
}

void PressKey(TForm* Form, Word VKey, TShiftState Shift) {
  TModifiers mods(Form, Shift);
  // With Alt held the key goes out without text, whatever character it would otherwise type.
  const AnsiString text = Shift.Contains(ssAlt) ? AnsiString() : TypedBy(VKey, Shift);
  Application->InputKeyDown(Form, VKey, text, false);
  Settle();
  Application->InputKeyUp(Live(Form), VKey);
  Settle();
}

void TypeText(TForm* Form, const AnsiString& Text) {
  const std::string_view text = Text.view();
  for (int at = 0, next = 0; at < Text.Length(); at = next) {
    if (!(Form = Live(Form))) return;
    // Steps by whole characters, not bytes: for a two-byte character at 0, next becomes 2 and both
    // bytes go to InputText in one call.
    next = TextBoundaries::NextCharacter(text, at);
    const char ch = text[static_cast<std::size_t>(at)];
    Word vk = 0;
    bool shift = false;
    if (next - at > 1 || !KeyboardLayout::KeyForChar(ch, vk, shift)) {
      // A character no key types comes as an input method would give it.
      Application->InputText(
          Form, AnsiString(text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(next - at))));
      Settle();
      continue;
    }
    TShiftState s;
    if (shift) s << ssShift;
    // Lives for one pass of the loop, so Shift goes down and up around each character that needs
    // it.
    TModifiers mods(Form, s);
    // A line feed is sent as a carriage return, while the key itself still comes from the lookup
    // of the line feed.
    Application->InputKeyDown(Form, vk, AnsiString(ch == '\n' ? '\r' : ch), false);
    Settle();
    Application->InputKeyUp(Live(Form), vk);
    Settle();
  }
}

void Compose(TForm* Form, const AnsiString& Text, int Caret) {
  // A negative Caret means the end of the text: -1 with a text of length 5 becomes 5.
  Application->InputComposition(Form, Text, Caret < 0 ? Text.Length() : Caret);
  Settle();
}

void CommitText(TForm* Form, const AnsiString& Text) {
  Application->InputText(Form, Text);
  Settle();
}

void AdvanceTime(int Ms) { Application->AdvanceTime(Ms); }

void SavePng(TForm* Form, const AnsiString& FileName) { Form->SavePng(FileName); }

bool KeyForChar(char Ch, Word& VKey, TShiftState& Shift) {
  bool shift = false;
  // On failure Shift keeps the caller's value; it is reset only once a key has been found.
  if (!KeyboardLayout::KeyForChar(Ch, VKey, shift)) return false;
  Shift = TShiftState();
  if (shift) Shift << ssShift;
  return true;
}

// Gives 0 when the key types nothing. Alt is ignored here, whereas PressKey sends no text with it.
char CharForKey(Word VKey, TShiftState Shift) {
  const AnsiString t = TypedBy(VKey, Shift);
  return t.IsEmpty() ? 0 : t[1];
}

}  // namespace TestInput

}  // namespace dgse
