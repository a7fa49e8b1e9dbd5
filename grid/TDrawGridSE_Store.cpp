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
#include "drawgridse/grid/TDrawGridSE.h"
#include "drawgridse/grid/TOpenEditor.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <new>
#include <utility>

#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/graphics/TCanvas.h"

namespace dgse {

namespace {

TDrawGridSE::E_DrawGridSE NoMemory(const char* Caller, std::size_t Cells) {
  return TDrawGridSE::E_DrawGridSE(4, AnsiString(Caller) + ": no memory for " + AnsiString(Cells) + " cells");
}

// Building a large store touches its memory page by page, and with 4 KiB
// pages the kernel's page faults take most of the time of sizing a large
// grid: a million cells fault some forty thousand times, in 2 MiB pages
// about eighty. So the whole huge pages inside a store's block are asked
// for as such before anything is written there. A hint only: where the
// system has no transparent huge pages, nothing changes.
void AdviseHugePages(const std::vector<TCell>& Cells) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const auto Begin = reinterpret_cast<std::uintptr_t>(Cells.data());
  const std::uintptr_t End = Begin + Cells.capacity() * sizeof(TCell);
  const std::uintptr_t First = (Begin + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t Last = End & ~(kHugePage - 1);
  if (Last > First) madvise(reinterpret_cast<void*>(First), Last - First, MADV_HUGEPAGE);
#else
  (void)Cells;
#endif
}

// An empty block of Capacity records, advised before any cell moves there;
// std::bad_alloc when there is no memory for it.
std::vector<TCell> EmptyBlock(std::size_t Capacity) {
  std::vector<TCell> Block;
  Block.reserve(Capacity);
  AdviseHugePages(Block);
  return Block;
}

// The cells into Block, which has the room for them; the old block goes.
// TCell's move cannot throw. A moved cell follows the copy rules (a combo
// cell's Text from its item), so this happens only once the count changes.
void MoveIntoBlock(std::vector<TCell>& Cells, std::vector<TCell>& Block) {
  for (TCell& Cell : Cells) Block.push_back(std::move(Cell));
  Cells.swap(Block);
  std::vector<TCell>().swap(Block);
}

}  // namespace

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
  if (!FSetCellRepaintAsked) RepaintForSetCell();
}

// A host fills its grid cell by cell, and on a form every Invalidate walks
// up to the form and widens its invalid area (some 300 instructions, more
// than the copy of the cell). Once the whole grid has been marked, marking
// it again changes nothing until a paint pass has taken the mark, and a
// pass that takes it paints the grid (Paint clears the flag), unless the
// grid shows nowhere: it is hidden, outside its parent or the form, or of
// no size. Whatever shows it again (SetVisible, SetBounds, SetParent, a
// parent's own move or resize) marks its area itself. A derived grid may
// paint or invalidate in its own way, so it is asked every time, as before.
void TDrawGridSE::RepaintForSetCell() {
  Invalidate();
  FSetCellRepaintAsked = IsPlainGrid();
}

// FStoreReady is set by hand, not by a scoped guard: when the inherited
// setter or the resize raises, the store no longer follows the counts and
// must stay "not ready" until a later resize succeeds. A store too large is
// refused before anything changes: the open editor, the counts, the cells
// and the row height stay as they were. Its memory is taken then too, but
// the cells move into it only at the resize: a removal whose host handler
// raises ends the call with every cell as it was. Should the new cells
// themselves find no memory, the inherited count is put back and the store
// is whole.
// The activation request goes before the resize, which would move its mark
// with the record to another position; an editor left open (no cell was
// current) follows its record, and one a host handler opened while the
// count changed goes unless its cell is the current one. A host handler of
// the removal may destroy the grid, and then nothing is left to resize.
void TDrawGridSE::SetRowCount(const int Value) { ChangeCount(false, Value); }

void TDrawGridSE::SetColCount(const int Value) { ChangeCount(true, Value); }

// The two counts differ in three steps: a change of RowCount sizes the
// rows by the font, and only a change of ColCount moves the records to
// other positions (an editor still open follows its own).
void TDrawGridSE::ChangeCount(bool Columns, int Value) {
  const char* Caller = Columns ? "SetColCount" : "SetRowCount";
  auto Count = [this, Columns] { return Columns ? TCustomGrid::GetColCount() : TCustomGrid::GetRowCount(); };
  auto SetCount = [this, Columns](int NewCount) {
    if (Columns) TCustomGrid::SetColCount(NewCount);
    else TCustomGrid::SetRowCount(NewCount);
  };
  std::vector<TCell> Block = Columns ? ReserveStoreFor(Value, TCustomGrid::GetRowCount(), Caller)
                                     : ReserveStoreFor(TCustomGrid::GetColCount(), Value, Caller);
  if (!RemoveEditorForCount()) return;
  const bool LeftOpen = static_cast<bool>(OpenEditor());
  const unsigned Activations = FEditState.Activations;
  DropActivationRequest();
  if (!Columns) SetDefaultRowHeight(GetCanvas()->TextHeight("Test") + 8);
  FStoreReady = false;
  const int OldCount = Count();
  FollowCountOrThrow([&] { SetCount(Value); }, Columns ? OldCount : 0, Block);
  if (!ResizeStore(Block)) {
    const E_DrawGridSE Error = NoMemoryForStore(Caller);
    SetCount(OldCount);
    FStoreReady = true;
    throw Error;
  }
  if (Columns) FollowEditorRecord(OldCount);
  EndCountChange(LeftOpen, Activations);
}

// The count change's removal of the editor. A host handler of it may open
// an editor of its own (SetActiveCell): the count change wins, and that
// editor goes too, its value into its cell, before the records move. False
// when a handler destroyed the grid.
bool TDrawGridSE::RemoveEditorForCount() {
  const TControlRef Alive(this);
  DeleteZellenKomponente();
  if (Alive && OpenEditor()) DeleteZellenKomponente();
  return static_cast<bool>(Alive);
}

bool TDrawGridSE::StoreFollowsCounts() {
  const auto Rows = static_cast<std::size_t>(TCustomGrid::GetRowCount());
  const auto Cols = static_cast<std::size_t>(TCustomGrid::GetColCount());
  return FCells.size() == (Rows + 1) * (Cols + 1);
}

// An editor the removal left open (no cell was current) stays with its own
// cell, over it or hidden when it is gone; any other was opened by a host
// handler while the count changed (the view's move), perhaps for a cell the
// count then took away, and goes unless its cell is the current one.
void TDrawGridSE::EndCountChange(bool LeftOpen, unsigned Activations) {
  FStoreReady = true;
  if (LeftOpen && FEditState.Activations == Activations) FollowEditorCell();
  else KeepEditWithCurrentCell();
}

// The inherited setter runs host code once the count has changed (the
// view's move reaches OnTopLeftChanged); a handler that raises there must
// not leave the store behind the count it changed, so the store follows
// before the exception goes on. OldCols > 0: the columns changed, and an
// editor still open follows its record.
void TDrawGridSE::FollowCountOrThrow(const std::function<void()>& SetCount, int OldCols,
                                     std::vector<TCell>& Block) {
  const TControlRef Alive(this);
  try {
    SetCount();
  } catch (...) {
    if (Alive && ResizeStore(Block)) {
      if (OldCols > 0) FollowEditorRecord(OldCols);
      FStoreReady = true;
    }
    throw;
  }
}

// The store the counts Cols and Rows need, as the inherited grid takes them
// (never below 1), checked against the limit and its memory taken before
// anything else changes, while failing still leaves the grid whole. The
// cells themselves follow the inherited count in ResizeStore.
std::vector<TCell> TDrawGridSE::ReserveStoreFor(int Cols, int Rows, const char* Caller) {
  Rows = std::max(Rows, 1);
  Cols = std::max(Cols, 1);
  const std::size_t Size = (static_cast<std::size_t>(Rows) + 1) * (static_cast<std::size_t>(Cols) + 1);
  if (Size > kMaxStoreCells)
    throw E_DrawGridSE(4, AnsiString(Caller) + ": " + Rows + " rows of " + Cols + " columns need " +
                              AnsiString(Size) + " cells, more than the grid's limit of " +
                              AnsiString(kMaxStoreCells));
  try {
    return BlockFor(Size);
  } catch (const std::bad_alloc&) {
    throw NoMemory(Caller, Size);
  }
}

// Room for Size cells. A store that grows a row or a column at a time must
// not move all its cells each time (appending n rows would cost n^2 cell
// moves), so every move to new memory at least multiplies the room by 1.5:
// a store that outgrows its capacity by less than that doubles it, one that
// outgrows it by more (a grid sized once) takes the size exactly, with no
// spare room. Either way the cells move O(1) times per cell added. The spare
// room stays within the store's limit, and when the memory has none for it
// the exact size is taken after all.
std::vector<TCell> TDrawGridSE::BlockFor(std::size_t Size) {
  const std::size_t Capacity = FCells.capacity();
  if (Size <= Capacity) return {};
  const std::size_t Doubled = std::min(Capacity * 2, kMaxStoreCells);
  if (Size <= Capacity + Capacity / 2 && Size < Doubled) {
    try {
      return EmptyBlock(Doubled);
    } catch (const std::bad_alloc&) {
    }
  }
  return EmptyBlock(Size);
}

// The counts the grid has now, but no memory for their cells.
TDrawGridSE::E_DrawGridSE TDrawGridSE::NoMemoryForStore(const char* Caller) {
  const auto Rows = static_cast<std::size_t>(TCustomGrid::GetRowCount());
  const auto Cols = static_cast<std::size_t>(TCustomGrid::GetColCount());
  return NoMemory(Caller, (Rows + 1) * (Cols + 1));
}

// The counts the inherited grid actually holds (its setter may have
// adjusted the value it was given, and a host handler of the removal may
// have changed the counts since the block was taken, so a block without the
// room is passed over). The room is taken first, so a resize moves the
// cells at most once; TCell moves without copying its font and list, and a
// moved cell drops DisplayText and Activate as a copy does.
bool TDrawGridSE::ResizeStore(std::vector<TCell>& Block) {
  const std::size_t Rows = static_cast<std::size_t>(TCustomGrid::GetRowCount());
  const std::size_t Cols = static_cast<std::size_t>(TCustomGrid::GetColCount());
  const std::size_t Size = (Rows + 1) * (Cols + 1);
  try {
    if (Size > FCells.capacity()) {
      if (Size > Block.capacity()) Block = BlockFor(Size);
      MoveIntoBlock(FCells, Block);
    }
    FCells.resize(Size);
  } catch (const std::bad_alloc&) {
    return false;  // the store as it was: growing a vector is all or nothing
  }
  return true;
}

bool TDrawGridSE::ResizeStore() {
  std::vector<TCell> NoBlock;
  return ResizeStore(NoBlock);
}

}  // namespace dgse
