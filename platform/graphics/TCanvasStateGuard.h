#pragma once
// TCanvasStateGuard: saves a canvas's font, brush, pen, PenPos and clip for a
// scope and puts them back on every way out of it, exceptions included. Any
// state saved inside the scope and left unrestored is undone too.
//
// A canvas that belongs to a control can go with it while the scope runs
// code of others (a grid's cell paint runs host handlers): such a guard is
// given CanvasLives, and puts nothing back once it answers false.
#include <functional>
#include <utility>

#include "drawgridse/platform/graphics/TCanvas.h"

namespace dgse {

class TCanvasStateGuard {
public:
  explicit TCanvasStateGuard(TCanvas* Canvas) : TCanvasStateGuard(Canvas, nullptr) {}
  TCanvasStateGuard(TCanvas* Canvas, std::function<bool()> CanvasLives)
      : FCanvas(Canvas), FDepth(Canvas->GetSavedStateCount()), FCanvasLives(std::move(CanvasLives)) {
    FCanvas->SaveState();
  }
  ~TCanvasStateGuard() {
    if (FCanvasLives && !FCanvasLives()) return;
    while (FCanvas->GetSavedStateCount() > FDepth) FCanvas->RestoreState();
  }
  TCanvasStateGuard(const TCanvasStateGuard&) = delete;
  TCanvasStateGuard& operator=(const TCanvasStateGuard&) = delete;

private:
  TCanvas* FCanvas;
  int FDepth;
  std::function<bool()> FCanvasLives;
};

}  // namespace dgse
