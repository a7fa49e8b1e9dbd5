// Navigation and keyboard: SelectCell (may a cell become current), the Tab
// movement in reading order (AktivierNextZelle / AktivierPrevZelle, TabDown),
// SetActiveCell / GetActiveCell, Focused, the message map (Dispatch) and the
// handlers of the inherited OnEnter, OnExit and OnTopLeftChanged.
//
// Not written yet: the operations raise EInvalidOperation until navigation
// is built here, except Dispatch and Focused, which every message and every
// paint of the grid passes through (construction and destruction included):
// until the grid's own map is written they answer as the inherited grid.
#include "grid/TDrawGridSE.h"

bool TDrawGridSE::SelectCell(int, int) {
  throw EInvalidOperation("TDrawGridSE::SelectCell is not implemented yet");
}

void TDrawGridSE::AktivierNextZelle(int, int) {
  throw EInvalidOperation("TDrawGridSE::AktivierNextZelle is not implemented yet");
}

void TDrawGridSE::AktivierPrevZelle(int, int) {
  throw EInvalidOperation("TDrawGridSE::AktivierPrevZelle is not implemented yet");
}

void TDrawGridSE::TabDown(TObject*, Word&, TShiftState) {
  throw EInvalidOperation("TDrawGridSE::TabDown is not implemented yet");
}

void TDrawGridSE::ComboBoxKeyDown(TObject*, Word&, TShiftState) {
  throw EInvalidOperation("TDrawGridSE::ComboBoxKeyDown is not implemented yet");
}

void TDrawGridSE::SetActiveCell(int, int) {
  throw EInvalidOperation("TDrawGridSE::SetActiveCell is not implemented yet");
}

TCell* TDrawGridSE::GetActiveCell(int&, int&) {
  throw EInvalidOperation("TDrawGridSE::GetActiveCell is not implemented yet");
}

bool TDrawGridSE::Focused() { return TDrawGrid::Focused(); }

void TDrawGridSE::Dispatch(void* Message) { TDrawGrid::Dispatch(Message); }

void TDrawGridSE::EnterTabelle(TObject*) {
  throw EInvalidOperation("TDrawGridSE::EnterTabelle is not implemented yet");
}

void TDrawGridSE::ExitTabelle(TObject*) {
  throw EInvalidOperation("TDrawGridSE::ExitTabelle is not implemented yet");
}

void TDrawGridSE::GitterBewegung(TObject*) {
  throw EInvalidOperation("TDrawGridSE::GitterBewegung is not implemented yet");
}
