#include "platform/controls/TCustomControl.h"

#include "platform/controls/TControlCanvas.h"
#include "platform/controls/TPaintBinding.h"
#include "platform/core/PropertyRegistry.h"

DGSE_PUBLISHED_CLASS(TCustomControl, TWinControl);

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(new TControlCanvas(this)) {}

TCustomControl::~TCustomControl() { delete FCanvas; }

TCanvas* TCustomControl::GetCanvas() const {
  FCanvas->BindOnDemand();
  return FCanvas;
}

void TCustomControl::PaintWindow(TCanvas* ACanvas) {
  TPaintBinding binding(*FCanvas, *ACanvas);
  Paint();
}
