// The cell store: one TCell per position, kept by value in one contiguous
// array beside the inherited grid's counts.
//
// Layout: row by row with a stride of ColCount + 1, so (ACol, ARow) lives
// at ARow * (ColCount + 1) + ACol and the store holds
// (RowCount + 1) x (ColCount + 1) cells. The last slot of every row and the
// last row are never addressed; they are resized like the others.
//
// The store does not remember positions: a resize keeps the first cells by
// index, appends default cells or destroys cells at the end. A change of
// RowCount therefore keeps every surviving cell in place, while a change of
// ColCount changes the stride and moves cells to other positions.
//
//   SetRowCount / SetColCount -> DeleteZellenKomponente -> the activation
//       request dropped -> [row height] -> FStoreReady := false
//       -> inherited count -> ResizeStore -> [an editor still open: its
//       record's new position] -> FStoreReady := true -> [that editor
//       over its cell, hidden when the cell is gone]
//   GetCell / SetCell -> FindIndex (null / nothing outside the grid)
#include "grid/TDrawGridSE.h"

#include "platform/graphics/TCanvas.h"

TDrawGridSE::E_DrawGridSE::E_DrawGridSE(int AErrorNo, AnsiString Detail)
    : Exception("E_DrawGridSE"), ErrorNo(AErrorNo) {
  SetMessage(AnsiString("Exceptionclass: E_DrawGridSE\nError No. : ") + AErrorNo + "\n" + Detail);
}

// Unsigned comparisons: a negative coordinate arrives as a huge value and is
// outside. The counts come from the virtual getters, as a subclass sees them.
bool TDrawGridSE::FindIndex(unsigned int ACol, unsigned int ARow, unsigned int& Index) {
  const unsigned int Cols = static_cast<unsigned int>(GetColCount());
  const unsigned int Rows = static_cast<unsigned int>(GetRowCount());
  if (ACol >= Cols || ARow >= Rows) return false;
  Index = ARow * (Cols + 1) + ACol;
  return true;
}

unsigned int TDrawGridSE::GetIndex(const unsigned int ACol, const unsigned int ARow) {
  unsigned int Index = 0;
  if (FindIndex(ACol, ARow, Index)) return Index;
  throw E_DrawGridSE(0, AnsiString("Cell index error\n Col = ") + static_cast<int>(ACol) +
                            "\nRow = " + static_cast<int>(ARow));
}

// A position outside the grid is an answer (null), not an error; the
// painting and the mouse ask for such positions all the time, so the check
// is made without raising the index error first.
TCell* TDrawGridSE::GetCell(const int ACol, const int ARow) {
  unsigned int Index = 0;
  if (!FindIndex(static_cast<unsigned int>(ACol), static_cast<unsigned int>(ARow), Index)) return nullptr;
  if (Index >= FCells.size()) throw E_DrawGridSE(0, "GetCell: out of range");
  return &FCells[Index];
}

void TDrawGridSE::SetCell(const int ACol, const int ARow, TCell* Value) {
  // A null cell has nothing to copy; storing nothing is the only sound answer.
  if (!Value) return;
  unsigned int Index = 0;
  if (!FindIndex(static_cast<unsigned int>(ACol), static_cast<unsigned int>(ARow), Index)) return;
  if (Index >= FCells.size()) throw E_DrawGridSE(0, "SetCell: out of range");
  TCell& Target = FCells[Index];
  if (Value == &Target) {
    // The cell's own assignment skips a copy onto itself; going through a
    // copy gives the stored cell the same rules as any other (Activate
    // cleared, a combo cell's Text from its item).
    const TCell Copy(*Value);
    Target = Copy;
  } else {
    Target = *Value;
  }
  Invalidate();
}

// FStoreReady is set by hand, not by a scoped guard: when the inherited
// setter or the resize raises, the store no longer follows the counts and
// must stay "not ready" until a later resize succeeds. The activation
// request goes before the resize, which would move its mark with the record
// to another position; an editor left open (no cell was current) follows
// its record.
void TDrawGridSE::SetRowCount(const int Value) {
  DeleteZellenKomponente();
  DropActivationRequest();
  SetDefaultRowHeight(GetCanvas()->TextHeight("Test") + 8);
  FStoreReady = false;
  TCustomGrid::SetRowCount(Value);
  ResizeStore();
  FStoreReady = true;
  FollowEditorCell();
}

void TDrawGridSE::SetColCount(const int Value) {
  DeleteZellenKomponente();
  DropActivationRequest();
  const int OldColCount = GetColCount();
  FStoreReady = false;
  TCustomGrid::SetColCount(Value);
  ResizeStore();
  FollowEditorRecord(OldColCount);
  FStoreReady = true;
  FollowEditorCell();
}

// The counts the inherited grid actually holds (its setter may have
// adjusted the value it was given). Growing reserves the exact size first,
// so a resize moves the cells at most once; moved cells are copied by the
// cell's rules (TCell has no move), dropping DisplayText and Activate.
void TDrawGridSE::ResizeStore() {
  const std::size_t Rows = static_cast<std::size_t>(TCustomGrid::GetRowCount());
  const std::size_t Cols = static_cast<std::size_t>(TCustomGrid::GetColCount());
  const std::size_t Size = (Rows + 1) * (Cols + 1);
  if (Size > FCells.size()) FCells.reserve(Size);
  FCells.resize(Size);
}
