// Navigation and keyboard: which cell becomes current and how the keys
// move it.
//
// Scrolling, the focus and the removal of an editor run host code, which
// may destroy the grid; each way stops as soon as the grid is gone.
#include "drawgridse/grid/TDrawGridSE.h"

#include <algorithm>
#include <vector>

#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/grid/TOpenEditor.h"
#include "drawgridse/platform/controls/TControlRef.h"

namespace dgse {

namespace {

// Last row in view: TopRow + VisibleRowCount - 1, at least 0.
int LastVisibleRow(TDrawGridSE& Grid) { return std::max(0, Grid.GetTopRow() + Grid.GetVisibleRowCount() - 1); }

// One line of scrolling; false when the view did not move (it is at its
// limit: fixed rows never scroll away, the last row never leaves the bottom)
// or the grid did not survive the host's handler of the move.
bool ScrollOneLine(TDrawGridSE& Grid, WPARAM Code) {
  const int Top = Grid.GetTopRow();
  const TControlRef Alive(&Grid);
  Grid.Perform(WM_VSCROLL, Code, 0);
  return Alive && Grid.GetTopRow() != Top;
}

// The cell after From in reading order, wrapping after the last cell to
// (0, 0). Reached is set before any scrolling, so that a scroll that raises
// still leaves the cell it was for.
void StepForward(TDrawGridSE& Grid, const TGridCoord& From, TGridCoord& Reached) {
  const int LastVisible = LastVisibleRow(Grid);
  if (From.X < Grid.GetColCount() - 1) {
    Reached = TGridCoord{From.X + 1, From.Y};
  } else if (From.Y < Grid.GetRowCount() - 1) {
    Reached = TGridCoord{0, From.Y + 1};
    if (Reached.Y > LastVisible) ScrollOneLine(Grid, SB_LINEDOWN);
  } else {
    Reached = TGridCoord{0, 0};
    while (Grid.GetTopRow() > 0 && ScrollOneLine(Grid, SB_LINEUP)) {
    }
  }
}

// The mirror image: the cell before From, wrapping before (0, 0) to the
// last cell, with the rows scrolled until the last row is in view.
void StepBackward(TDrawGridSE& Grid, const TGridCoord& From, TGridCoord& Reached) {
  int LastVisible = LastVisibleRow(Grid);
  if (From.X > 0) {
    Reached = TGridCoord{From.X - 1, From.Y};
  } else if (From.Y > 0) {
    Reached = TGridCoord{Grid.GetColCount() - 1, From.Y - 1};
    if (Grid.GetTopRow() > Reached.Y) ScrollOneLine(Grid, SB_LINEUP);
  } else {
    Reached = TGridCoord{Grid.GetColCount() - 1, Grid.GetRowCount() - 1};
    while (Reached.Y > LastVisible && LastVisible >= 0 && ScrollOneLine(Grid, SB_LINEDOWN))
      LastVisible = LastVisibleRow(Grid);
  }
}

// Puts the current cell back to Start through Col and Row, as a search
// whose step raised does. Each of the two moves asks SelectCell, which
// marks the cell it accepts for activation; once the cell reached is
// activated those cells are not current, and their marks would open an
// editor (or report an entered cell) at their next paint, so they are taken
// back, also when a move raises. Each move's target is taken just before it
// runs, where the platform takes it: when SelectCell refuses the column,
// the row moves in the column that stayed.
void RestoreCurrent(TDrawGridSE& Grid, const TGridCoord& Start) {
  const TControlRef Alive(&Grid);
  std::vector<TGridCoord> Targets;
  auto Unmark = [&] {
    if (!Alive) return;
    for (const TGridCoord& P : Targets)
      if (TCell* Cell = Grid.GetCell(P.X, P.Y)) Cell->Activate = false;
  };
  try {
    Targets.push_back({Start.X, Grid.GetRow() < 0 ? Grid.GetFixedRows() : Grid.GetRow()});
    Grid.SetCol(Start.X);
    if (!Alive) return;
    Targets.push_back({Grid.GetCol() < 0 ? Grid.GetFixedCols() : Grid.GetCol(), Start.Y});
    Grid.SetRow(Start.Y);
  } catch (...) {
    Unmark();
    throw;
  }
  Unmark();
}

}  // namespace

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
  RequestActivation(ACol, ARow);
  const TControlRef Alive(this);
  DeleteZellenKomponente();
  if (!Alive) return false;
  // A host handler of the removal may have opened an editor of its own
  // (SetActiveCell): the user's move wins, and that editor goes too, its
  // value into its cell. One that will not go keeps the current cell.
  if (OpenEditor()) {
    DeleteZellenKomponente();
    if (!Alive || OpenEditor()) return false;
  }
  // A handler of the removal may also have shrunk or cleared the grid, or
  // made the cell unselectable: the platform would then make a cell current
  // that is no longer there to select. Else the user's move still opens
  // the cell it reached, whatever request the handler's deed made or
  // dropped (a count change drops it, since the records move).
  const TCell* Still = GetCell(ACol, ARow);
  if (!Still || !Still->Selectable) {
    if (FEditState.Requested == TGridCoord{ACol, ARow}) DropActivationRequest();
    return false;
  }
  if (!(FEditState.Requested == TGridCoord{ACol, ARow})) RequestActivation(ACol, ARow);
  return true;
}

// The Tab search: step from the start, and step on from every cell of
// style 6 reached, each step taking the cell reached as its start. Only
// style 6 is passed over: read-only, disabled, unselectable cells and
// group titles are activated like any other.
//
// The search ends after one step per cell of the grid at most, so it visits
// each cell once: a grid with one cell outside style 6 comes back to it
// after a whole pass; a grid (or a pass) of nothing but style-6 cells ends
// with no cell activated, the current cell (and its editor, if any) left as
// they were, and the view where the pass left it.
//
// An exception of a step (a scroll whose host handler raises, a store that
// does not answer) ends the search: the current cell is put back to that
// step's start and the cell reached is activated all the same. Only the
// restore and the final SetActiveCell pass their exceptions on.
void TDrawGridSE::SearchAndActivate(TGridCoord Start, bool Forward) {
  const long long Steps = static_cast<long long>(GetColCount()) * GetRowCount();
  TGridCoord Reached = Start;
  const TControlRef Alive(this);
  try {
    for (long long Step = 1;; ++Step) {
      if (Forward) StepForward(*this, Start, Reached);
      else StepBackward(*this, Start, Reached);
      if (!Alive) return;
      const TCell* Cell = GetCell(Reached.X, Reached.Y);
      if (!Cell || Cell->Style != stText) break;
      if (Step >= Steps) return;
      Start = Reached;
    }
  } catch (...) {
    if (!Alive) return;
    RestoreCurrent(*this, Start);
  }
  if (Alive) SetActiveCell(Reached.X, Reached.Y);
}

// Negative coordinates stand for the current cell; a grid without a current
// cell starts before (0, 0), so the first cell is the one reached.
void TDrawGridSE::AktivierNextZelle(int ACol, int ARow) {
  TGridCoord Start{ACol < 0 ? GetCol() : ACol, ARow < 0 ? GetRow() : ARow};
  Start.X = std::max(Start.X, 0);
  Start.Y = std::max(Start.Y, 0);
  SearchAndActivate(Start, true);
}

void TDrawGridSE::AktivierPrevZelle(int ACol, int ARow) {
  SearchAndActivate(TGridCoord{ACol < 0 ? GetCol() : ACol, ARow < 0 ? GetRow() : ARow}, false);
}

// Wired to every editor's OnTabDown. Only Shift decides the direction.
void TDrawGridSE::TabDown(TObject*, Word&, TShiftState Shift) {
  if (Shift.Contains(ssShift)) AktivierPrevZelle(-1, -1);
  else AktivierNextZelle(-1, -1);
}

// Part of the grid's interface for hosts that wire it themselves; the grid
// wires it to nothing, and a key handed to it changes nothing.
void TDrawGridSE::ComboBoxKeyDown(TObject*, Word&, TShiftState) {}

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
  // A host handler of the view's move inside a count change (OnTopLeftChanged)
  // runs while the store still has the old count's cells: no cell of the
  // new count is there to open yet.
  if (!StoreFollowsCounts()) return;
  const TControlRef Alive(this);
  if (CanFocus()) SetFocus();
  if (!Alive) return;
  DeleteZellenKomponente();
  if (!Alive) return;
  // A host handler of the removal may have activated a cell of its own
  // (another SetActiveCell): this call wins, and that editor goes too, its
  // value into its cell; a cell that is not to open an editor would leave
  // it open over another. The handler may also have shrunk the grid.
  if (OpenEditor()) {
    DeleteZellenKomponente();
    if (!Alive) return;
  }
  if (ACol >= GetColCount() || ARow >= GetRowCount()) return;
  SetSelection(TGridRect{ACol, ARow, ACol, ARow});
  const TRect Rect = CellRect(ACol, ARow);
  RequestActivation(ACol, ARow);
  const TFlagGuard Activating(this, FSettingActiveCell);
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
  if (!OpenEditor()) return nullptr;
  ACol = FEditState.Open.X;
  ARow = FEditState.Open.Y;
  return GetCell(ACol, ARow);
}

// The editors are windows of their own, so the grid loses the focus to
// each of them; while one is open the grid still counts as focused (the
// edit only while it holds the focus).
bool TDrawGridSE::Focused() {
  if (TDrawGrid::Focused()) return true;
  if (FEdit) return FEdit->Focused();
  return static_cast<bool>(OpenEditor());
}

// Key-down messages never reach the inherited handling (so neither the
// platform's own cursor navigation nor OnKeyDown runs): Tab moves the
// current cell, the keys of the keyboard model are the grid's, every other
// key goes to the parent's window.
void TDrawGridSE::Dispatch(void* Message) {
  TMessage& M = *static_cast<TMessage*>(Message);
  switch (M.Msg) {
    case WM_GETDLGCODE:
      M.Result = DLGC_WANTTAB | (FKeyboardModel == kmSpreadsheet ? DLGC_WANTARROWS | DLGC_WANTALLKEYS : 0);
      return;
    case WM_KEYDOWN: GridKeyDown(M); return;
    case WM_MOUSEMOVE: ShowCellHints(M); break;
    case WM_GRIDSETFOCUS:
      if (FSpinEdit && CanFocus()) SetFocus();
      return;
    default: break;
  }
  TDrawGrid::Dispatch(Message);
}

// Shift is read from the keyboard as the message is handled.
void TDrawGridSE::GridKeyDown(const TMessage& Message) {
  if (Message.WParam == VK_TAB) {
    if (GetAsyncKeyState(VK_SHIFT) & 0x8000) AktivierPrevZelle(-1, -1);
    else AktivierNextZelle(-1, -1);
    return;
  }
  if (TakeCellKey(LOWORD(Message.WParam), KeyDataToShiftState(Message.LParam), false)) return;
  if (TWinControl* Parent = GetParent())
    PostMessageA(Parent->GetHandle(), WM_KEYDOWN, Message.WParam, Message.LParam);
}

void TDrawGridSE::EnterTabelle(TObject* Sender) {
  if (OnEnter) OnEnter(Sender);
}

// Column 0 never hands its cell to OnExit (nor does a grid without a
// current cell): the handler gets the grid's empty cell, reset first so
// that nothing a previous handler wrote into it shows.
void TDrawGridSE::ExitTabelle(TObject* Sender) {
  if (!OnExit) return;
  TCell* Cell = GetCol() > 0 && GetRow() >= 0 ? GetCell(GetCol(), GetRow()) : nullptr;
  if (!Cell) {
    FNoCell = TCell();
    Cell = &FNoCell;
  }
  OnExit(this, Sender, *Cell, GetCol(), GetRow());
}

// The platform reports every change of TopRow or LeftCol; the open editor
// moves with its own cell (a composite through its own setters, which lay
// out its parts), hidden while the cell is out of view (an all-zero
// rectangle). Hiding it may move the focus, and a spin edit that is left
// reports a bound to the host, who may take the editor away.
void TDrawGridSE::GitterBewegung(TObject*) {
  const TGridCoord At = EditedCell();
  const TRect R = CellRect(At.X, At.Y);
  const TControlRef Alive(this);
  if (const TOpenEditor Editor = OpenEditor()) {
    FEditState.LaidOver = R;
    const TControlRef Shown(Editor.Control());
    Editor.Control()->SetVisible(!(R.Left == 0 && R.Right == 0));
    if (Shown) Editor.Lay(PlaceOver(R), TOpenEditor::lyScroll);
  }
  if (Alive && OnTopLeftChanged) OnTopLeftChanged(this);
}

}  // namespace dgse
