#pragma once
// TCustomControl: a windowed control that paints itself on its Canvas in the
// virtual Paint. The canvas draws on the form's surface at the control's
// client origin, clipped to what of the control is visible; it can be used
// outside a paint pass as well (the grid draws its drag line from a mouse
// move), like the original's canvas on a device context.
#include "drawgridse/platform/controls/TControlCanvas.h"
#include "drawgridse/platform/controls/TWinControl.h"
#include "drawgridse/platform/graphics/TCanvas.h"

namespace dgse {

class TCustomControl : public TWinControl {
public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;

  // Inline: a grid's paint asks for it a score of times a cell.
  TCanvas* GetCanvas() const {
    if (!FCanvas->HandleAllocated()) FCanvas->BindOnDemand();
    return FCanvas;
  }

  void PaintWindow(TCanvas* ACanvas) override;

protected:
  // Paints the client area on Canvas. The background is already filled with
  // Color unless csOpaque is in ControlStyle.
  virtual void Paint() {}

private:
  TControlCanvas* FCanvas;
};

}  // namespace dgse
