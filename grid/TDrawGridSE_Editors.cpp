// The in-place editor lifecycle: creating, placing, loading and wiring the
// editor of the current cell (ActivateEditor), the cell events EnterCell,
// EnterCellCheckBoxStyle and ExitCell, the removal with its write-back
// (DeleteZellenKomponente), GetKomponenteAt and ResizeAktivFeld.
//
// Not written yet: the operations raise EInvalidOperation until the editor
// lifecycle is built here, except EnterCell (which the activation paint of
// the styles without an editor ends with) and the part of
// DeleteZellenKomponente that the counts and Clear need while no editor can
// exist.
#include "grid/TDrawGridSE.h"

void TDrawGridSE::ActivateEditor(TCell*, int, const TRect&, TGridDrawState) {
  throw EInvalidOperation("TDrawGridSE::ActivateEditor is not implemented yet");
}

// Ends every activation paint and runs when an editor gets the focus. A
// position without a cell (the store not yet sized to the current cell)
// reports nothing. The group-title step looks the cell up again, since
// OnEnterCell may have changed the store.
void TDrawGridSE::EnterCell(TObject* Sender) {
  TCell* Cell = GetCell(GetCol(), GetRow());
  if (!Cell) return;
  if (OnEnterCell) OnEnterCell(Sender, *Cell, GetCol(), GetRow());
  ReportGroupTitleClick(Sender);
}

void TDrawGridSE::EnterCellCheckBoxStyle(TObject*) {
  throw EInvalidOperation("TDrawGridSE::EnterCellCheckBoxStyle is not implemented yet");
}

// An editor also goes when its parent (the grid's parent) is destroyed, and
// that parent may be the owner that is destroying the grid: the grid is then
// already marked csDestroying, and the host must not be handed a cell.
void TDrawGridSE::ExitCell(TObject*) {
  throw EInvalidOperation("TDrawGridSE::ExitCell is not implemented yet");
}

// SetRowCount, SetColCount and Clear run this on every call, so it must work
// for a grid without an editor: outside the grid nothing happens; inside,
// with no editor to write back, only OnDeleteCellComponent fires. Writing an
// editor's value back is not built yet and raises.
void TDrawGridSE::DeleteZellenKomponente() {
  const int ACol = GetCol();
  const int ARow = GetRow();
  if (ACol < 0 || ARow < 0 || ACol >= GetColCount() || ARow >= GetRowCount()) return;
  if (FComboBox || FEdit || FEditBtn || FSpinEdit || FCheckBox)
    throw EInvalidOperation("TDrawGridSE::DeleteZellenKomponente is not implemented yet");
  TCell* Cell = GetCell(ACol, ARow);
  if (Cell && OnDeleteCellComponent) OnDeleteCellComponent(this, *Cell, ACol, ARow);
}

TControl* TDrawGridSE::GetKomponenteAt(int, int) {
  throw EInvalidOperation("TDrawGridSE::GetKomponenteAt is not implemented yet");
}

void TDrawGridSE::ResizeAktivFeld() {
  throw EInvalidOperation("TDrawGridSE::ResizeAktivFeld is not implemented yet");
}
