#pragma once
// Scripted input for tests and demos. Each call goes through the very path
// that the backends' real input takes (TApplication::InputXxx: the keyboard
// state, WM_GETDLGCODE and dialog navigation, capture, hit-testing, hints),
// and afterwards lets the loop do what it would before the next input:
// posted messages are delivered and pending paints run.
//
// Coordinates are the form's client coordinates. Shift is the set of
// modifiers held around the action: their keys go down before and up after,
// so GetAsyncKeyState sees them as a real keyboard would report them.
#include "drawgridse/platform/controls/TForm.h"

namespace dgse {

namespace TestInput {

void MouseMove(TForm* Form, int X, int Y, TShiftState Shift = TShiftState());
void MouseDown(TForm* Form, int X, int Y, TMouseButton Button = mbLeft, TShiftState Shift = TShiftState());
void MouseUp(TForm* Form, int X, int Y, TMouseButton Button = mbLeft, TShiftState Shift = TShiftState());
// Move, press, release.
void Click(TForm* Form, int X, int Y, TMouseButton Button = mbLeft, TShiftState Shift = TShiftState());
// Move, press, release, the double-click press, release.
void DblClick(TForm* Form, int X, int Y, TShiftState Shift = TShiftState());
// Delta in WHEEL_DELTA units (120 per notch; positive away from the user).
void Wheel(TForm* Form, int X, int Y, int Delta, TShiftState Shift = TShiftState());

// A key goes down (and stays down) or up. KeyDown types nothing.
void KeyDown(TForm* Form, Word VKey, TShiftState Shift = TShiftState());
void KeyUp(TForm* Form, Word VKey, TShiftState Shift = TShiftState());
// Down and up, with the character the key types on a US layout (letters,
// digits, space, punctuation, Tab, Return, Escape, Backspace; Ctrl+letter
// the control character) in between as WM_CHAR.
void PressKey(TForm* Form, Word VKey, TShiftState Shift = TShiftState());
// One key press per character (Shift for capitals and shifted punctuation);
// a character without a key on that layout (any non-ASCII one: a letter with
// its accents, an emoji) arrives as an input method commits it, one change.
void TypeText(TForm* Form, const AnsiString& Text);
// An input method at work: the text it is composing, shown at the caret
// (Caret a byte offset in it; -1 its end; an empty text ends the
// composition), and the text it commits.
void Compose(TForm* Form, const AnsiString& Text, int Caret = -1);
void CommitText(TForm* Form, const AnsiString& Text);

// Moves the clock, running due timers (hint delay, caret, repeats).
void AdvanceTime(int Ms);
// Paints what is pending and writes the form as PNG.
void SavePng(TForm* Form, const AnsiString& FileName);

// The virtual key and shift state that type Ch on a US layout; false when no
// key types it.
bool KeyForChar(char Ch, Word& VKey, TShiftState& Shift);
// The character a key types on a US layout under Shift, 0 when none.
char CharForKey(Word VKey, TShiftState Shift);

}  // namespace TestInput

}  // namespace dgse
