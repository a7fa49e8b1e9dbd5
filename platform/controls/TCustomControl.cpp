/*
 * Gives a windowed control a canvas of its own, which PaintWindow binds to the canvas it is handed
 * for just as long as the virtual Paint runs.
 */
#include "drawgridse/platform/controls/TCustomControl.h"

#include "drawgridse/platform/controls/TControlCanvas.h"
#include "drawgridse/platform/controls/TPaintBinding.h"
#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

DGSE_PUBLISHED_CLASS(TCustomControl, TWinControl);

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), FCanvas(new TControlCanvas(this)) {}

TCustomControl::~TCustomControl() { delete FCanvas; }

void TCustomControl::PaintWindow(TCanvas* ACanvas) {
  TPaintBinding binding(*FCanvas, *ACanvas);
  Paint();
}

}  // namespace dgse
