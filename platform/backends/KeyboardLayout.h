#pragma once
// The US keyboard layout as virtual-key codes: which key types which
// character. Used by the scripted input and by the real backend for the keys
// whose characters the desktop's text input does not deliver (Tab, Return,
// Escape, Backspace and the Ctrl combinations, which type control
// characters as on Windows).
#include "drawgridse/platform/core/Types.h"

namespace dgse {

namespace KeyboardLayout {

// The key and the shift state that type Ch; false when no key types it.
bool KeyForChar(char Ch, Word& VKey, bool& Shift);
// The printable character (or space) a key types, 0 when none.
char PrintableForKey(Word VKey, bool Shift);
// The control character a key types: Tab 9, Return 13, Escape 27,
// Backspace 8; with Ctrl, letters 1..26 and Ctrl+Backspace 127. 0 when none.
char ControlCharForKey(Word VKey, bool Ctrl);

}  // namespace KeyboardLayout

}  // namespace dgse
