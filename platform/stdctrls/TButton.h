#pragma once
// TButton: the push button. OnClick fires for a click (pressed and released
// inside), for Space released while it has the focus, and for Return while
// it has the focus. A Default button also clicks for Return anywhere on its
// form when no other button has the focus; a Cancel button for Escape.
#include "drawgridse/platform/stdctrls/TButtonControl.h"

namespace dgse {

class TButton : public TButtonControl {
public:
  explicit TButton(TComponent* AOwner);

  // Public, as the original's: clicks the button from code.
  void Click() override;

  bool GetDefault() const { return FDefault; }
  void SetDefault(bool Value);
  bool GetCancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }

protected:
  void Activate() override { Click(); }
  void PaintWindow(TCanvas* ACanvas) override;
  void WMGetDlgCode(TMessage& Message) override;
  void WMKeyDown(TMessage& Message) override;
  void CMDialogKey(TMessage& Message) override;

private:
  // Return belongs to this button: it has the focus, or it is the default
  // and the focus lies on no other button.
  bool OwnsReturn();

  bool FDefault = false;
  bool FCancel = false;
};

}  // namespace dgse
