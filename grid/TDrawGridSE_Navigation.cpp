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

#include "platform/stdctrls/TFlagGuard.h"

// The platform asks before a click or Col / Row moves the current cell. A
// press near a column border belongs to the border drag, so no cell is
// selected then. The accepted cell is marked for activation before the old
// editor goes, so the repaint that follows the move opens the new one.
bool TDrawGridSE::SelectCell(int ACol, int ARow) {
  if (!FStoreReady) return false;
  if (FColSizing || FOverColBorder) return false;
  GetIndex(static_cast<unsigned int>(ACol), static_cast<unsigned int>(ARow));
  TCell* Cell = GetCell(ACol, ARow);
  if (!Cell || !Cell->Selectable) return false;
  Cell->Activate = true;
  DeleteZellenKomponente();
  return true;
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

// Opens the cell's editor at once: the cell becomes current through the
// selection (no SelectCell, no scrolling) and is painted directly. The flag
// makes that paint the activation paint even for a disabled cell; the guard
// clears it on every path, so a paint that raises (an unknown style, a
// throwing host handler) does not leave every later paint activating.
//
// The focus is taken only where the grid can have it: a grid that is not
// yet on a form, or hidden, still gets its current cell.
void TDrawGridSE::SetActiveCell(int ACol, int ARow) {
  if (ACol < 0 || ARow < 0 || ACol >= GetColCount() || ARow >= GetRowCount()) return;
  if (CanFocus()) SetFocus();
  DeleteZellenKomponente();
  SetSelection(TGridRect{ACol, ARow, ACol, ARow});
  const TRect Rect = CellRect(ACol, ARow);
  if (TCell* Cell = GetCell(ACol, ARow)) Cell->Activate = true;
  const TFlagGuard Activating(FSettingActiveCell);
  DrawCell(ACol, ARow, Rect, TGridDrawState() << gdSelected);
}

TCell* TDrawGridSE::GetActiveCell(int& ACol, int& ARow) {
  if (ACol < 0 || ARow < 0) return nullptr;
  ACol = GetCol();
  ARow = GetRow();
  if (ACol >= GetColCount() || ARow >= GetRowCount()) {
    ACol = -1;
    ARow = -1;
    return nullptr;
  }
  if (!(FComboBox || FEdit || FEditBtn || FSpinEdit || FCheckBox)) return nullptr;
  return GetCell(ACol, ARow);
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
