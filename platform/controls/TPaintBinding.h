#pragma once
// TPaintBinding: binds a control's own canvas like the paint pass's canvas
// for the control's Paint, and ends the binding on every path out of it,
// exceptions included.
//
// Paint may run host code (a grid's cell events) that destroys the control,
// and its canvas with it; the binding then has nothing left to end, and
// must not reach the freed canvas.
#include "drawgridse/platform/controls/TControlCanvas.h"
#include "drawgridse/platform/controls/TControlRef.h"

namespace dgse {

class TPaintBinding {
public:
  TPaintBinding(TControlCanvas& Canvas, TCanvas& Like) : FCanvas(Canvas), FOwner(Canvas.GetControl()) {
    FCanvas.BeginPaintLike(Like);
  }
  ~TPaintBinding() {
    if (FOwner) FCanvas.EndPaint();
  }
  TPaintBinding(const TPaintBinding&) = delete;
  TPaintBinding& operator=(const TPaintBinding&) = delete;

private:
  TControlCanvas& FCanvas;
  TControlRef FOwner;
};

}  // namespace dgse
