/*
 * Lets a control without a window paint through a canvas it owns.
 */
#include "drawgridse/platform/controls/TGraphicControl.h"

#include "drawgridse/platform/controls/TControlCanvas.h"
#include "drawgridse/platform/controls/TPaintBinding.h"

namespace dgse {

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), FCanvas(new TControlCanvas(this)) {}

// The canvas's destructor may still ask this control for its form, so it runs before the base
// class is torn down.
TGraphicControl::~TGraphicControl() { delete FCanvas; }

TCanvas* TGraphicControl::GetCanvas() const {
  FCanvas->BindOnDemand();
  return FCanvas;
}

void TGraphicControl::PaintControl(TCanvas* ACanvas) {
  TPaintBinding binding(*FCanvas, *ACanvas);
  Paint();
}

}  // namespace dgse
