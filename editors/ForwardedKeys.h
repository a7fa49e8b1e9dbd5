#pragma once
// The key reports shared by the key-forwarding editor controls: which keys
// they take, and the modifier set they report with a forwarded key.
//
// The modifiers are read from the asynchronous keyboard state, Ctrl before
// Shift. Reading Ctrl by its "pressed since the last query" bit (the combo
// box's way) consumes that bit, so the order of the two queries is part of
// what a handler sees.
#include <cstdint>

#include "platform/core/Messages.h"
#include "platform/core/Types.h"

enum TCtrlTest {
  ctHeld,           // bit 15: Ctrl is down now
  ctPressedSince,   // bit 0: Ctrl went down since the previous query
};

// The modifier set of a forwarded key: ssCtrl by CtrlTest, ssShift while
// Shift is held. Alt and the mouse buttons are never reported.
TShiftState ForwardedShiftState(TCtrlTest CtrlTest);

// A WM_KEYDOWN's key as the controls compare it: the whole low 32 bits of
// WParam, so that a value with anything above the key code is no match.
inline bool IsKeyMessage(const TMessage& Message, Word VKey) {
  return static_cast<std::uint32_t>(Message.WParam) == VKey;
}
