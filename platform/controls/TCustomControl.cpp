#include "platform/controls/TCustomControl.h"

#include "platform/controls/TControlCanvas.h"
#include "platform/core/PropertyRegistry.h"

DGSE_PUBLISHED_CLASS(TCustomControl, TWinControl);

namespace {

// Ends a paint binding on every path out of Paint, exceptions included.
class TPaintBinding {
public:
  TPaintBinding(TControlCanvas& Canvas, TCanvas& Like) : FCanvas(Canvas) { FCanvas.BeginPaintLike(Like); }
  ~TPaintBinding() { FCanvas.EndPaint(); }
  TPaintBinding(const TPaintBinding&) = delete;
  TPaintBinding& operator=(const TPaintBinding&) = delete;

private:
  TControlCanvas& FCanvas;
};

}  // namespace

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
