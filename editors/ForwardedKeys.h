#pragma once
// The key reports shared by the key-forwarding editor controls (see
// TKeyForwardingControl): which keys they take, and the modifier set they
// report with a forwarded key.
//
// The modifiers are read from the asynchronous keyboard state, Ctrl before
// Shift. Reading Ctrl by its "pressed since the last query" bit (the combo
// box's way) consumes that bit, so the order of the two queries is part of
// what a handler sees.
#include <cstdint>

#include "drawgridse/platform/core/Events.h"
#include "drawgridse/platform/core/Messages.h"
#include "drawgridse/platform/core/Types.h"

namespace dgse {

class TControl;

enum TCtrlTest {
  ctHeld,          // bit 15: Ctrl is down now
  ctPressedSince,  // bit 0: Ctrl went down since the previous query
};

// The modifier set of a forwarded key: ssCtrl by CtrlTest, ssShift while
// Shift is held. Alt and the mouse buttons are never reported.
TShiftState ForwardedShiftState(TCtrlTest CtrlTest);

// A WM_KEYDOWN's key as the controls compare it: the whole low 32 bits of
// WParam, so that a value with anything above the key code is no match.
inline bool IsKeyMessage(const TMessage& Message, Word VKey) {
  return static_cast<std::uint32_t>(Message.WParam) == VKey;
}

// Fires Event, when it is assigned, with Key set to VKey and the modifiers
// read by CtrlTest; false (Key untouched, the keyboard state not read) when
// it is not. Key is the control's own field, so the handler's reference
// outlives the call.
bool ReportKey(const TKeyEvent& Event, TObject* Sender, Word& Key, Word VKey, TCtrlTest CtrlTest);

// What a forwarding control adds to its dialog code while NavigationKeys is
// on, for an owner that moves between cells by the keys: the arrows, and
// Return and Escape, which the form's navigation would take otherwise.
constexpr LRESULT kNavigationDlgCode = DLGC_WANTARROWS | DLGC_WANTALLKEYS;

// Offers a key-down to the owner before the control's own key table: fires
// Event, when it is assigned, with the key and the modifiers the message
// came with (read from the keyboard without consuming its "pressed since"
// bits, so a later forwarded Tab sees the keyboard as before). True when the
// handler took the key by setting it to 0; the control must then leave the
// message alone, and may already be destroyed.
bool OfferCellKey(const TKeyEvent& Event, TObject* Sender, const TMessage& Message);

// Return handed on: Control's parent, if it has one, takes the focus.
void FocusParent(const TControl& Control);

}  // namespace dgse
