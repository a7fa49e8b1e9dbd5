#pragma once
// TCustomCheckBox: a 13 x 13 box with its caption to the right.
//
// State is cbUnchecked, cbChecked or cbGrayed; Checked is State ==
// cbChecked. A click (pressed and released inside) or Space toggles:
// unchecked -> grayed (with AllowGrayed) or checked; checked -> unchecked;
// grayed -> checked. Every change of State, by the user or by the program,
// fires OnClick once, as the original does; setting the state it already
// has fires nothing.
#include "drawgridse/platform/stdctrls/TButtonControl.h"

namespace dgse {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCustomCheckBox : public TButtonControl {
public:
  explicit TCustomCheckBox(TComponent* AOwner);

  virtual bool GetChecked() const { return FState == cbChecked; }
  virtual void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
  TCheckBoxState GetState() const { return FState; }
  virtual void SetState(TCheckBoxState Value);
  bool GetAllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
  // The next state in the toggle order.
  virtual void Toggle();

  // Geometry: the box and the caption's focus frame (client coordinates).
  TRect GetBoxRect() const;
  TRect GetCaptionRect();

  static constexpr int kBoxSize = 13;

protected:
  void Activate() override { Toggle(); }
  void PaintWindow(TCanvas* ACanvas) override;
  void WMGetDlgCode(TMessage& Message) override;

private:
  void PaintBox(TCanvas* ACanvas);

  TCheckBoxState FState = cbUnchecked;
  bool FAllowGrayed = false;
};

}  // namespace dgse
