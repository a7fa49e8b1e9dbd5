#include "platform/controls/TGraphicControl.h"

#include "platform/controls/TControlCanvas.h"
#include "platform/controls/TPaintBinding.h"

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(new TControlCanvas(this)) {}

TGraphicControl::~TGraphicControl() { delete FCanvas; }

TCanvas* TGraphicControl::GetCanvas() const {
  FCanvas->BindOnDemand();
  return FCanvas;
}

void TGraphicControl::PaintControl(TCanvas* ACanvas) {
  TPaintBinding binding(*FCanvas, *ACanvas);
  Paint();
}
