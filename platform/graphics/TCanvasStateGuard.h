#pragma once
// TCanvasStateGuard: saves a canvas's font, brush, pen, PenPos and clip for a
// scope and puts them back on every way out of it, exceptions included. Any
// state saved inside the scope and left unrestored is undone too.
#include "platform/graphics/TCanvas.h"

class TCanvasStateGuard {
public:
  explicit TCanvasStateGuard(TCanvas* Canvas) : FCanvas(Canvas), FDepth(Canvas->GetSavedStateCount()) {
    FCanvas->SaveState();
  }
  ~TCanvasStateGuard() {
    while (FCanvas->GetSavedStateCount() > FDepth) FCanvas->RestoreState();
  }
  TCanvasStateGuard(const TCanvasStateGuard&) = delete;
  TCanvasStateGuard& operator=(const TCanvasStateGuard&) = delete;

private:
  TCanvas* FCanvas;
  int FDepth;
};
