#pragma once
// TGraphicControl: a control without a window (a label, a bevel): it paints
// on its parent's surface in the virtual Paint, takes mouse input but never
// the focus, and lies below its parent's windowed children.
#include "drawgridse/platform/controls/TControl.h"

namespace dgse {

class TCanvas;
class TControlCanvas;

class TGraphicControl : public TControl {
public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;

  TCanvas* GetCanvas() const;
  // Called by the paint pass; ACanvas is bound like Canvas.
  virtual void PaintControl(TCanvas* ACanvas);

protected:
  virtual void Paint() {}

private:
  TControlCanvas* FCanvas;
};

}  // namespace dgse
