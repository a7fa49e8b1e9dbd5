// Mouse handling and cell hints: the handlers of the inherited mouse events
// (column-border dragging, then the host's OnMouseMove / OnMouseDown /
// OnMouseUp) and the temporary hint that shows a cut cell's whole text.
//
// Not written yet: each handler raises EInvalidOperation until the mouse
// handling is built here.
#include "grid/TDrawGridSE.h"

void TDrawGridSE::MausBewegung(TObject*, TShiftState, int, int) {
  throw EInvalidOperation("TDrawGridSE::MausBewegung is not implemented yet");
}

void TDrawGridSE::MausDown(TObject*, TMouseButton, TShiftState, int, int) {
  throw EInvalidOperation("TDrawGridSE::MausDown is not implemented yet");
}

void TDrawGridSE::MausUp(TObject*, TMouseButton, TShiftState, int, int) {
  throw EInvalidOperation("TDrawGridSE::MausUp is not implemented yet");
}

void TDrawGridSE::GridTmpHint(bool, AnsiString) {
  throw EInvalidOperation("TDrawGridSE::GridTmpHint is not implemented yet");
}
