/*
 * Reads the modifier keys and fires the owner's key events; without a handler both reporters
 * return false before touching the key or the keyboard state.
 */
#include "drawgridse/editors/ForwardedKeys.h"

#include "drawgridse/platform/controls/TWinControl.h"

namespace dgse {

TShiftState ForwardedShiftState(TCtrlTest CtrlTest) {
  TShiftState shift;
  const auto ctrl = static_cast<std::uint16_t>(GetAsyncKeyState(VK_CONTROL));
  // A Ctrl tapped and released before this call reads 0x0001: ctPressedSince reports ssCtrl,
  // ctHeld does not.
  const std::uint16_t ctrlBit = CtrlTest == ctHeld ? 0x8000 : 0x0001;
  if (ctrl & ctrlBit) shift << ssCtrl;
  const auto shiftKey = static_cast<std::uint16_t>(GetAsyncKeyState(VK_SHIFT));
  if (shiftKey & 0x8000) shift << ssShift;
  return shift;
}

bool ReportKey(const TKeyEvent& Event, TObject* Sender, Word& Key, Word VKey, TCtrlTest CtrlTest) {
  if (!Event) return false;
  Key = VKey;
  Event(Sender, Key, ForwardedShiftState(CtrlTest));
  return true;
}

bool OfferCellKey(const TKeyEvent& Event, TObject* Sender, const TMessage& Message) {
  if (!Event) return false;
  // The answer comes from this local, so it stays readable if the handler destroys the sender.
  Word key = LOWORD(Message.WParam);
  Event(Sender, key, KeyDataToShiftState(Message.LParam));
  return key == 0;
}

void FocusParent(const TControl& Control) {
  if (TWinControl* parent = Control.GetParent()) parent->SetFocus();
}

}  // namespace dgse
