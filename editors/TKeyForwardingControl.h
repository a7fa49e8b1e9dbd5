#pragma once
// TKeyForwardingControl<TBase>: the frame of the key-forwarding editor
// controls (TDrawGridSEEdit, TDrawGridSEComboBox, TDrawGridSECheckBox,
// TDrawGridSEButton): a control that announces its destruction (see
// TAnnouncingControl) and puts its own key table in front of its base's.
//
// The front of the message map (Dispatch):
//   WM_GETDLGCODE  answered with the control's own dialog code, given at
//                  construction, and with NavigationKeys on also the arrows,
//                  Return and Escape (kNavigationDlgCode); the base's answer
//                  is replaced
//   WM_KEYDOWN     offered to ForwardedKeyDown, the control's key table; a
//                  key it takes never reaches the base control
//   others         the base control's
//
// The key table kept here, which the button uses as it is and the others
// replace or extend: Tab is reported through OnTabDown (when assigned, with
// Ctrl as held) and swallowed either way; every other key-down is offered to
// OnCellKey, whose handler takes it by setting Key to 0. A handler that
// destroys the control (an owner that removes its editor on the key) ends
// the key there, whatever it left in Key.
#include "drawgridse/editors/ForwardedKeys.h"
#include "drawgridse/editors/TAnnouncingControl.h"
#include "drawgridse/platform/controls/TControlRef.h"

namespace dgse {

template <class TBase>
class TKeyForwardingControl : public TAnnouncingControl<TBase> {
public:
  TKeyForwardingControl(TComponent* AOwner, LRESULT OwnDlgCode)
      : TAnnouncingControl<TBase>(AOwner), FOwnDlgCode(OwnDlgCode) {}

  void Dispatch(void* Message) override {
    TMessage& m = *static_cast<TMessage*>(Message);
    if (m.Msg == WM_GETDLGCODE) {
      m.Result = FOwnDlgCode | (FNavigationKeys ? kNavigationDlgCode : 0);
      return;
    }
    if (m.Msg == WM_KEYDOWN && ForwardedKeyDown(m)) return;
    TBase::Dispatch(Message);
  }

  bool GetNavigationKeys() const { return FNavigationKeys; }
  void SetNavigationKeys(bool Value) { FNavigationKeys = Value; }

  // Events, fired with the control as Sender. OnTabDown: Key is 9. OnCellKey:
  // Key is the key pressed; set it to 0 to take the key.
  TKeyEvent OnTabDown;
  TKeyEvent OnCellKey;

protected:
  // The control's key table for one WM_KEYDOWN: true when the key was taken
  // here and must not reach the base control.
  virtual bool ForwardedKeyDown(TMessage& Message) {
    if (IsKeyMessage(Message, VK_TAB)) {
      Report(OnTabDown, VK_TAB, ctHeld);
      return true;
    }
    return OfferToOwner(Message);
  }

  // Fires Event (when assigned) with VKey and the modifiers read by CtrlTest;
  // false when it is not assigned. See ReportKey.
  bool Report(const TKeyEvent& Event, Word VKey, TCtrlTest CtrlTest) {
    return ReportKey(Event, this, FKey, VKey, CtrlTest);
  }
  // The key offered to OnCellKey; true when its handler took it, and also
  // when the handler destroyed the control without taking it (the owner
  // removed the editor on that key): nothing of the control may run then.
  // See OfferCellKey.
  bool OfferToOwner(const TMessage& Message) {
    const TControlRef Alive(this);
    return OfferCellKey(OnCellKey, this, Message) || !Alive;
  }

private:
  const LRESULT FOwnDlgCode;
  // The key a report hands its handler by reference: a field of the control,
  // so that the reference outlives the call.
  Word FKey = 0;
  bool FNavigationKeys = false;
};

}  // namespace dgse
