// Editor value forwarding: the editors' change and click events reach these
// handlers, which report them through the grid's events with the stored
// cell (which still holds the old value); the spin editor's bounds beep,
// report and hand the focus back to the grid (WM_GRIDSETFOCUS).
//
// Not written yet: each handler raises EInvalidOperation until the
// forwarding is built here.
#include "grid/TDrawGridSE.h"

void TDrawGridSE::ComboBoxChange(TObject*) {
  throw EInvalidOperation("TDrawGridSE::ComboBoxChange is not implemented yet");
}

void TDrawGridSE::EditChange(TObject*) {
  throw EInvalidOperation("TDrawGridSE::EditChange is not implemented yet");
}

void TDrawGridSE::EllipseEditChange(TObject*) {
  throw EInvalidOperation("TDrawGridSE::EllipseEditChange is not implemented yet");
}

void TDrawGridSE::SpinEditChange(TObject*) {
  throw EInvalidOperation("TDrawGridSE::SpinEditChange is not implemented yet");
}

void TDrawGridSE::CheckBoxClick(TObject*) {
  throw EInvalidOperation("TDrawGridSE::CheckBoxClick is not implemented yet");
}

void TDrawGridSE::EllipseClick(TObject*) {
  throw EInvalidOperation("TDrawGridSE::EllipseClick is not implemented yet");
}

void TDrawGridSE::SpinEditOverflow(TObject*, double) {
  throw EInvalidOperation("TDrawGridSE::SpinEditOverflow is not implemented yet");
}

void TDrawGridSE::SpinEditUnderflow(TObject*, double) {
  throw EInvalidOperation("TDrawGridSE::SpinEditUnderflow is not implemented yet");
}
