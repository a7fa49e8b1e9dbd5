// Navigation: which cell SelectCell lets become current, SetActiveCell and
// GetActiveCell, the Tab movement in reading order (wrapping, scrolling,
// skipping style 6), the grid's message map (Tab, keys for the parent,
// WM_GRIDSETFOCUS), OnEnter / OnExit and the editor following the scroll.
#include <stdexcept>

#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/platform/stdctrls/TEdit.h"
#include "tests/grid/GridInputFixture.h"

namespace {

using Nav = GridInputFixture;

// --- SelectCell -----------------------------------------------------------------

TEST(NavigationSelectCell, RefusesEveryCellUntilTheStoreIsSized) {
  // The grid stands alone here, with no owner. GetCell already answers for (1, 1) before
  // SetRowCount, so a refusal by SelectCell must also leave Activate clear; a mark set now would
  // wait for a later paint.
  TDrawGridSE Grid(nullptr);
  EXPECT_FALSE(Grid.SelectCell(1, 1));
  EXPECT_FALSE(Grid.GetCell(1, 1)->Activate);
  Grid.SetRowCount(3);
  EXPECT_TRUE(Grid.SelectCell(1, 1));
}

// SelectCell is called directly and nothing paints afterwards, so the new cell is marked through
// Activate but has no "enter" report yet. That report comes with the paint that uses up the mark.
TEST_F(Nav, SelectCellMarksTheCellAndRemovesTheOldEditorFirst) {
  AllStyle(stReadOnlyText);
  MakeCurrent(2, 3);
  EXPECT_TRUE(Grid->SelectCell(1, 1));
  EXPECT_TRUE(Cell(1, 1)->Activate);
  // The removal belongs to the cell being left.
  EXPECT_EQ(CellReports, (std::vector<TCellReport>{{"delete", 2, 3}}));
}

// The refusal has to come before any side effect: had the old editor been removed first, a
// "delete" would stand in CellReports although the current cell stays.
TEST_F(Nav, SelectCellRefusesACellThatIsNotSelectable) {
  Cell(2, 2)->Selectable = false;
  EXPECT_FALSE(Grid->SelectCell(2, 2));
  EXPECT_FALSE(Cell(2, 2)->Activate);
  EXPECT_TRUE(CellReports.empty());
}

TEST_F(Nav, SelectCellOutsideTheGridIsTheIndexError) {
  // One index lies just past the last column and one just before row 0. Both raise instead of
  // returning false, unlike SetActiveCell, which ignores such positions.
  EXPECT_THROW(Grid->SelectCell(kCols, 1), TDrawGridSE::E_DrawGridSE);
  EXPECT_THROW(Grid->SelectCell(1, -1), TDrawGridSE::E_DrawGridSE);
}

TEST_F(Nav, SettingColOrRowGoesThroughSelectCell) {
  AllStyle(stReadOnlyText);
  Cell(3, 1)->Selectable = false;
  MakeCurrent(1, 1);
  // Column 3 refuses in row 1, so the setter leaves the current cell at (1, 1). Column 2 accepts,
  // and the single enter report after Paint shows that the refused cell was not marked on the way.
  Grid->SetCol(3);
  EXPECT_EQ(Current(), (TGridCoord{1, 1}));
  Grid->SetCol(2);
  EXPECT_EQ(Current(), (TGridCoord{2, 1}));
  Paint();
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{2, 1}}));
  EXPECT_FALSE(AnyActivatePending());
}

// --- SetActiveCell / GetActiveCell -----------------------------------------------

TEST_F(Nav, SetActiveCellActivatesAtOnceWithoutScrolling) {
  AllStyle(stReadOnlyText);
  MakeCurrent(1, 1);
  // The last row must start out of view, otherwise an unchanged top row further down would prove
  // nothing about scrolling.
  ASSERT_FALSE(Grid->IsRowVisible(kRows - 1));
  const int Top = Grid->GetTopRow();
  Grid->SetActiveCell(3, kRows - 1);
  EXPECT_EQ(Current(), (TGridCoord{3, kRows - 1}));
  EXPECT_EQ(Grid->GetTopRow(), Top);
  // No Paint call comes before this check: SetActiveCell paints the cell itself, so the "enter" is
  // already logged, after the "delete" for the cell being left. The mark is used up by that same
  // paint, as the next check shows.
  EXPECT_EQ(CellReports, (std::vector<TCellReport>{{"delete", 1, 1}, {"enter", 3, kRows - 1}}));
  EXPECT_FALSE(Cell(3, kRows - 1)->Activate);
  EXPECT_FALSE(Grid->GetSettingActiveCell());
  EXPECT_TRUE(Grid->Focused());
}

TEST_F(Nav, SetActiveCellIgnoresPositionsOutsideTheGrid) {
  MakeCurrent(1, 1);
  // Each case breaks one bound by a single step and keeps the other index valid, so a missing
  // check on one side cannot hide behind another.
  const struct { int Col, Row; } Cases[] = {{kCols, 0}, {-1, 0}, {0, kRows}, {0, -1}};
  for (const auto& C : Cases) {
    Grid->SetActiveCell(C.Col, C.Row);
    EXPECT_EQ(Current(), (TGridCoord{1, 1})) << C.Col << "," << C.Row;
  }
  EXPECT_TRUE(CellReports.empty());
}

TEST_F(Nav, SetActiveCellActivatesADisabledCell) {
  AllStyle(stReadOnlyText);
  // Enabled does not hold back an activation through SetActiveCell. A plain repaint of a disabled
  // cell behaves differently, as the end of the next test shows.
  Cell(2, 2)->Enabled = false;
  Grid->SetActiveCell(2, 2);
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{2, 2}}));
}

TEST_F(Nav, SetActiveCellClearsItsPaintFlagWhenThePaintRaises) {
  AllStyle(stReadOnlyText);
  // This style value makes the activating paint raise. The flag read by GetSettingActiveCell has
  // to come down on that path as well, or later paints would still count as activations.
  Cell(2, 2)->Style = static_cast<TCellStyle>(42);
  EXPECT_THROW(Grid->SetActiveCell(2, 2), TDrawGridSE::E_DrawGridSE);
  EXPECT_FALSE(Grid->GetSettingActiveCell());

  // The second way out is an exception from the host's own handler. It passes through
  // SetActiveCell with its type unchanged, and the flag must be down again afterwards.
  Grid->OnEnterCell = TCellEvent([](TObject*, TCell&, int, int) { throw std::runtime_error("host"); });
  EXPECT_THROW(Grid->SetActiveCell(3, 3), std::runtime_error);
  EXPECT_FALSE(Grid->GetSettingActiveCell());

  // Later paints are static again: a disabled cell marked for activation
  // gets only its static paint.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) Cell(c, r)->Activate = false;
  // Disabled and marked is the combination that tells the two kinds of paint apart: with the flag
  // still up, this cell would be activated and log an "enter".
  Cell(1, 1)->Enabled = false;
  Cell(1, 1)->Activate = true;
  // The raising handler is replaced by one that records, so that a wrong activation in the next
  // paint becomes visible in CellReports.
  Grid->OnEnterCell = TCellEvent([this](TObject*, TCell&, int ACol, int ARow) {
    CellReports.push_back({"enter", ACol, ARow});
  });
  CellReports.clear();
  Grid->Invalidate();
  Paint();
  EXPECT_TRUE(Entered().empty());
}

TEST_F(Nav, SetActiveCellWorksOnAGridThatCannotTakeTheFocus) {
  AllStyle(stReadOnlyText);
  // A hidden control cannot take the focus, so the focus step inside the activation has to be
  // skipped or survived without losing the new current cell or its report.
  Grid->SetVisible(false);
  Grid->SetActiveCell(2, 2);
  EXPECT_EQ(Current(), (TGridCoord{2, 2}));
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{2, 2}}));
}

TEST_F(Nav, GetActiveCellWithoutAnEditorWritesTheCurrentCell) {
  MakeCurrent(3, 4);
  // C and R are read as well as written: a negative value in either would make the call leave both
  // alone. They therefore start at 0, not at -1.
  int C = 0, R = 0;
  EXPECT_EQ(Grid->GetActiveCell(C, R), nullptr);
  EXPECT_EQ(C, 3);
  EXPECT_EQ(R, 4);
}

TEST_F(Nav, GetActiveCellAnswersTheCellWhoseEditorIsOpen) {
  Cell(2, 4)->Style = stComboBox;
  Grid->SetActiveCell(2, 4);
  ASSERT_NE(Grid->GetComboBox(), nullptr);
  int C = 0, R = 0;
  EXPECT_EQ(Grid->GetActiveCell(C, R), Grid->GetCell(2, 4));
  EXPECT_EQ(C, 2);
  EXPECT_EQ(R, 4);
}

TEST_F(Nav, GetActiveCellWithANegativeArgumentLeavesBothAlone) {
  MakeCurrent(3, 4);
  // One negative argument is enough. The first call has it in the column, the second in the row,
  // and the other value, 7 or 2, must come back untouched.
  int C = -1, R = 7;
  EXPECT_EQ(Grid->GetActiveCell(C, R), nullptr);
  EXPECT_EQ(C, -1);
  EXPECT_EQ(R, 7);
  C = 2;
  R = -5;
  EXPECT_EQ(Grid->GetActiveCell(C, R), nullptr);
  EXPECT_EQ(C, 2);
  EXPECT_EQ(R, -5);
}

TEST_F(Nav, GetActiveCellWithNoCurrentCellAnswersMinusOne) {
  Grid->SetSelection(TGridRect{-1, -1, -1, -1});
  // Starting from 0 shows that the -1 values below were written by the call and were not simply
  // left over.
  int C = 0, R = 0;
  EXPECT_EQ(Grid->GetActiveCell(C, R), nullptr);
  EXPECT_EQ(C, -1);
  EXPECT_EQ(R, -1);
}

// --- Tab on the grid itself: reading order, wrapping, scrolling ---------------------

// The grid holds the focus (no editor: every cell is read-only) with the
// current cell at Start; the log starts empty.
class TabOnGrid : public GridInputFixture {
protected:
  void SetUp() override {
    GridInputFixture::SetUp();
    AllStyle(stReadOnlyText);
  }
  // Moving to the start cell logs reports of its own, which are dropped so that the test sees just
  // those of its key press. A failing ASSERT_EQ leaves only this helper, not the calling test, so
  // the log would then stay uncleared.
  void StartAt(int ACol, int ARow) {
    Grid->SetActiveCell(ACol, ARow);
    ASSERT_EQ(Focused(), Grid);
    CellReports.clear();
  }
  // The count starts at the top row itself, hence the - 1: with top row 1 and 10 visible rows the
  // last visible row is 10.
  int LastVisibleRow() const { return Grid->GetTopRow() + Grid->GetVisibleRowCount() - 1; }
};

// One step from Start, with Shift if Backwards is set, and the cell that must be current after it.
struct TTabCase {
  const char* Name;
  TGridCoord Start;
  bool Backwards;
  TGridCoord Reached;
};

TEST_F(TabOnGrid, ReachesTheNextOrPreviousCellInReadingOrder) {
  const int LastCol = kCols - 1, LastRow = kRows - 1;
  const TTabCase Cases[] = {
      {"along the row", {1, 1}, false, {2, 1}},
      {"last column to the next row", {LastCol, 1}, false, {0, 2}},
      {"fixed cells count", {0, 0}, false, {1, 0}},
      {"back along the row", {2, 1}, true, {1, 1}},
      {"column 0 back to the row above", {0, 2}, true, {LastCol, 1}},
      {"back into the fixed row", {0, 1}, true, {LastCol, 0}},
  };
  for (const TTabCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    StartAt(C.Start.X, C.Start.Y);
    Press(VK_TAB, C.Backwards ? TShiftState() << ssShift : TShiftState());
    EXPECT_EQ(Current(), C.Reached);
    // The whole log is compared, so an extra "enter" in a cell passed on the way fails the case
    // just as a missing one does.
    EXPECT_EQ(CellReports,
              (std::vector<TCellReport>{{"delete", C.Start.X, C.Start.Y}, {"enter", C.Reached.X, C.Reached.Y}}));
    EXPECT_FALSE(AnyActivatePending());
    EXPECT_EQ(Focused(), Grid);
  }
  EXPECT_EQ(Grid->GetTopRow(), 1) << "none of these scrolls";
  (void)LastRow;
}

TEST_F(TabOnGrid, TabInTheLastCellWrapsToTheFirstAndScrollsToTheTop) {
  // kRows is one past the last row index, so this asks for more than the grid has. The assertion
  // checks that the view really moved down, which makes the return to the top a real change.
  Grid->SetTopRow(kRows);
  ASSERT_GT(Grid->GetTopRow(), 1);
  StartAt(kCols - 1, kRows - 1);
  Press(VK_TAB);
  EXPECT_EQ(Current(), (TGridCoord{0, 0}));
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{0, 0}}));
  // The cell reached, (0, 0), lies in the fixed row and would be visible without scrolling. The
  // view still goes back to the first row below the fixed ones.
  EXPECT_EQ(Grid->GetTopRow(), Grid->GetFixedRows());
}

TEST_F(TabOnGrid, ShiftTabInTheFirstCellWrapsToTheLastAndScrollsItIntoView) {
  StartAt(0, 0);
  ASSERT_FALSE(Grid->IsRowVisible(kRows - 1));
  Press(VK_TAB, TShiftState() << ssShift);
  EXPECT_EQ(Current(), (TGridCoord{kCols - 1, kRows - 1}));
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{kCols - 1, kRows - 1}}));
  EXPECT_TRUE(Grid->IsRowVisible(kRows - 1));
  // The last grid row is also the last visible one, so the view stops at the end of the grid and
  // does not run past it.
  EXPECT_EQ(LastVisibleRow(), kRows - 1);
}

TEST_F(TabOnGrid, LeavingTheViewDownwardsScrollsOneLine) {
  const int Last = LastVisibleRow();
  const int Top = Grid->GetTopRow();
  // From the last column of the last visible row, one Tab enters the row below. The view follows
  // by one line, from Top to Top + 1, and not by a page.
  StartAt(kCols - 1, Last);
  Press(VK_TAB);
  EXPECT_EQ(Current(), (TGridCoord{0, Last + 1}));
  EXPECT_EQ(Grid->GetTopRow(), Top + 1);
  EXPECT_TRUE(Grid->IsRowVisible(Last + 1));
}

TEST_F(TabOnGrid, LeavingTheViewUpwardsScrollsOneLine) {
  // With row 5 on top, going back from (0, 5) reaches the last column of row 4, which is just
  // above the view, so the top row becomes 4.
  Grid->SetTopRow(5);
  StartAt(0, 5);
  Press(VK_TAB, TShiftState() << ssShift);
  EXPECT_EQ(Current(), (TGridCoord{kCols - 1, 4}));
  EXPECT_EQ(Grid->GetTopRow(), 4);
}

// A cell out of view is reached and activated where it is: only a row that
// the search enters below the view scrolls, and by one line.
TEST_F(TabOnGrid, FromACellOutsideTheViewScrollsOneLineAtMost) {
  const int Top = Grid->GetTopRow();
  StartAt(2, 15);
  Press(VK_TAB);
  EXPECT_EQ(Current(), (TGridCoord{3, 15}));
  EXPECT_EQ(Grid->GetTopRow(), Top);
  StartAt(kCols - 1, 15);
  Press(VK_TAB);
  EXPECT_EQ(Current(), (TGridCoord{0, 16}));
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{0, 16}}));
  EXPECT_EQ(Grid->GetTopRow(), Top + 1);
  // The "enter" for (0, 16) was logged although its row is still out of view, so the activation
  // must not depend on the cell being visible.
  EXPECT_FALSE(Grid->IsRowVisible(16));
}

TEST_F(TabOnGrid, PassesOverRunsOfStyle6AcrossRows) {
  // stText is the style the test names call style 6. The run covers (2, 1) to the end of row 1 and
  // goes on with (0, 2), so the search has to carry its skipping across the row change and stops
  // at (1, 2).
  for (int c = 2; c < kCols; ++c) Cell(c, 1)->Style = stText;
  Cell(0, 2)->Style = stText;
  StartAt(1, 1);
  Press(VK_TAB);
  EXPECT_EQ(Current(), (TGridCoord{1, 2}));
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{1, 2}}));
  EXPECT_FALSE(AnyActivatePending()) << "a skipped cell was marked";
  Press(VK_TAB, TShiftState() << ssShift);
  EXPECT_EQ(Current(), (TGridCoord{1, 1}));
}

TEST_F(TabOnGrid, PassesOverStyle6WhileWrapping) {
  // The run lies on both sides of the wrap: the last cell, then (0, 0) and (1, 0). Forwards the
  // search lands on (2, 0), and backwards it passes the same three cells to the second last column
  // of the last row.
  Cell(kCols - 1, kRows - 1)->Style = stText;
  Cell(0, 0)->Style = stText;
  Cell(1, 0)->Style = stText;
  StartAt(kCols - 2, kRows - 1);
  Press(VK_TAB);
  EXPECT_EQ(Current(), (TGridCoord{2, 0}));
  Press(VK_TAB, TShiftState() << ssShift);
  EXPECT_EQ(Current(), (TGridCoord{kCols - 2, kRows - 1}));
  EXPECT_TRUE(Grid->IsRowVisible(kRows - 1));
}

TEST_F(TabOnGrid, ActivatesEveryStyleButStyle6AndCellsInAnyState) {
  Cell(2, 1)->Style = stGroupTitle;
  Cell(3, 1)->Enabled = false;
  // SelectCell would refuse this cell, yet Tab still activates it: the search looks at the style
  // and asks neither Selectable nor Enabled.
  Cell(4, 1)->Selectable = false;
  StartAt(1, 1);
  for (int c = 2; c <= 4; ++c) Press(VK_TAB);
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{2, 1}, {3, 1}, {4, 1}}));
}

// Decided: a pass that meets nothing but style-6 cells visits each cell
// once and activates nothing; the current cell stays.
TEST_F(TabOnGrid, AGridOfStyle6AloneActivatesNothing) {
  // The start cell is activated while it is still read-only text. The restyling afterwards makes
  // it a cell to pass over too, so no cell can end the search, and without the limit of one pass
  // the key press would not return.
  StartAt(2, 3);
  AllStyle(stText);
  Press(VK_TAB);
  EXPECT_EQ(Current(), (TGridCoord{2, 3}));
  EXPECT_TRUE(CellReports.empty());
  EXPECT_FALSE(AnyActivatePending());
  Press(VK_TAB, TShiftState() << ssShift);
  EXPECT_EQ(Current(), (TGridCoord{2, 3}));
  EXPECT_TRUE(CellReports.empty());
}

TEST_F(TabOnGrid, TheOnlyCellOutsideStyle6IsReachedAgainAfterAWholePass) {
  AllStyle(stText);
  // The start cell is the last one the pass comes to. It has to be included in the search, which
  // gives it a second activation; stopping one cell earlier would leave the log empty.
  Cell(2, 3)->Style = stReadOnlyText;
  StartAt(2, 3);
  Press(VK_TAB);
  EXPECT_EQ(Current(), (TGridCoord{2, 3}));
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{2, 3}}));
}

TEST_F(TabOnGrid, AStepThatRaisesStillActivatesTheCellReached) {
  const int Last = LastVisibleRow();
  StartAt(kCols - 1, Last);
  int Throws = 0;
  // The step into row Last + 1 scrolls, and the scroll calls this handler in the middle of the
  // search.
  Grid->OnTopLeftChanged = TNotifyEvent([&](TObject*) {
    ++Throws;
    throw std::runtime_error("host");
  });
  Press(VK_TAB);
  EXPECT_EQ(Throws, 1);
  EXPECT_EQ(Current(), (TGridCoord{0, Last + 1}));
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{0, Last + 1}}));
  // The search deals with the exception itself: nothing arrives in Reported, and the cell reached
  // is activated as after an ordinary step.
  EXPECT_TRUE(Reported.empty()) << Reported.front();
}

// The restore moves the current cell back through Col and Row, which mark
// the cells they pass for activation; none of those marks may outlive the
// search, or the next paint would report (or open an editor in) a cell that
// is not current.
TEST_F(TabOnGrid, TheRestoreAfterARaisingStepLeavesNoCellMarked) {
  const int Last = LastVisibleRow();
  // With the last column passed over, the search takes two steps: over (kCols - 1, Last) and then
  // to (0, Last + 1), where the scroll raises. The current cell is thus already away from the
  // start when it has to be restored.
  Cell(kCols - 1, Last)->Style = stText;
  StartAt(kCols - 2, Last);
  Grid->OnTopLeftChanged = TNotifyEvent([](TObject*) { throw std::runtime_error("host"); });
  Press(VK_TAB);
  EXPECT_EQ(Current(), (TGridCoord{0, Last + 1}));
  Grid->OnTopLeftChanged = nullptr;
  // A full repaint turns any mark left behind into an extra "enter". The raising handler is gone
  // by now, so nothing but the marks can affect the log.
  Grid->Invalidate();
  Paint();
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{0, Last + 1}}));
  EXPECT_FALSE(AnyActivatePending());
}

// The restore asks for the start column in the current row first; when that
// cell refuses, the row moves in the column that stayed, and the cell it
// lands on is marked too.
TEST_F(TabOnGrid, TheRestoreLeavesNoMarkWhereTheRefusedColumnLeftTheRow) {
  const int Last = LastVisibleRow();
  // From (2, Last - 1) the rest of that row and the whole of row Last are passed over, so the
  // first cell that can be activated is (0, Last + 1), two rows below the start.
  for (int c = 3; c < kCols; ++c) Cell(c, Last - 1)->Style = stText;
  for (int c = 0; c < kCols; ++c) Cell(c, Last)->Style = stText;
  Cell(kCols - 1, Last - 1)->Selectable = false;
  StartAt(2, Last - 1);
  int Throws = 0;
  Grid->OnTopLeftChanged = TNotifyEvent([&](TObject*) {
    // Only the first scroll raises; later ones are counted without disturbing the search. Exactly
    // one call therefore also shows that the restore and the activation did not scroll again.
    if (Throws++ == 0) throw std::runtime_error("host");
  });
  Press(VK_TAB);
  ASSERT_EQ(Throws, 1) << "the step into row " << Last + 1 << " scrolls once";
  EXPECT_EQ(Current(), (TGridCoord{0, Last + 1}));
  EXPECT_FALSE(AnyActivatePending());
  Grid->Invalidate();
  Paint();
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{0, Last + 1}}));
}

TEST_F(TabOnGrid, NegativeArgumentsStandForTheCurrentCell) {
  MakeCurrent(3, 2);
  // The missing column is taken from the current cell, 3, so the search starts at (3, 5) and
  // reaches (4, 5). In the next call the missing row is 5, and from (1, 5) it goes back to (0, 5).
  Grid->AktivierNextZelle(-1, 5);
  EXPECT_EQ(Current(), (TGridCoord{4, 5}));
  Grid->AktivierPrevZelle(1, -1);
  EXPECT_EQ(Current(), (TGridCoord{0, 5}));
  Grid->SetSelection(TGridRect{-1, -1, -1, -1});
  Grid->AktivierNextZelle(-1, -1);
  EXPECT_EQ(Current(), (TGridCoord{1, 0})) << "no current cell counts as (0, 0)";
}

TEST_F(TabOnGrid, TabDownTakesOnlyShiftIntoAccount) {
  MakeCurrent(2, 2);
  Word K = 0;
  // Neither the sender nor the key matters: the sender is null and K is 0, and the step is still
  // made. Ctrl and Alt leave the direction forward, while Shift turns it back even together with
  // Ctrl.
  Grid->TabDown(nullptr, K, TShiftState() << ssCtrl << ssAlt);
  EXPECT_EQ(Current(), (TGridCoord{3, 2}));
  Grid->TabDown(Grid, K, TShiftState() << ssShift << ssCtrl);
  EXPECT_EQ(Current(), (TGridCoord{2, 2}));
}

TEST_F(TabOnGrid, ComboBoxKeyDownChangesNothing) {
  StartAt(2, 2);
  for (Word K : {VK_TAB, VK_DOWN, VK_RETURN, Word('A')}) {
    // The handler takes the key by reference and could swallow it by changing it, so it gets a
    // copy that is compared with the original afterwards.
    Word Key = K;
    Grid->ComboBoxKeyDown(Grid, Key, TShiftState() << ssShift);
    EXPECT_EQ(Key, K);
  }
  EXPECT_EQ(Current(), (TGridCoord{2, 2}));
  EXPECT_TRUE(CellReports.empty());
}

// --- The message map ---------------------------------------------------------------

TEST_F(TabOnGrid, ClaimsTabFromTheDialogNavigation) {
  // The second control gives the dialog navigation somewhere to go; without it, the focus could
  // stay on the grid even if Tab were not claimed.
  auto* Other = new TEdit(Form);
  Other->SetParent(Form);
  Other->SetBounds(20, 300, 100, 24);
  // The answer is compared as a whole, so the grid asks for Tab and for no other group of keys,
  // such as the arrows.
  EXPECT_EQ(Grid->Perform(WM_GETDLGCODE, 0, 0), DLGC_WANTTAB);
  StartAt(1, 1);
  Press(VK_TAB);
  EXPECT_EQ(Focused(), Grid) << "Tab moved the focus instead of the cell";
  EXPECT_EQ(Current(), (TGridCoord{2, 1}));
}

// The direction comes from the keyboard as the message is handled, by the
// high bit alone: a Shift that went down and up before the Tab leaves only
// the low bit ("pressed since the last query") and moves forward.
TEST_F(TabOnGrid, TabOnTheGridReadsShiftFromTheKeyboardByItsHighBit) {
  const struct {
    const char* Name;
    bool PressShift, HoldShift;
    TGridCoord Reached;
  } Cases[] = {{"no Shift", false, false, {3, 2}},
               {"Shift held", true, true, {1, 2}},
               {"Shift pressed and released", true, false, {3, 2}}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    StartAt(2, 2);
    if (C.PressShift) SetAsyncKeyState(VK_SHIFT, true);
    if (!C.HoldShift) SetAsyncKeyState(VK_SHIFT, false);
    // The message itself carries no Shift state, so the direction can come only from the keyboard
    // state set just before.
    Grid->Perform(WM_KEYDOWN, VK_TAB, 0);
    // Shift goes up again so that a held key does not reach the next case.
    SetAsyncKeyState(VK_SHIFT, false);
    EXPECT_EQ(Current(), C.Reached);
    EXPECT_TRUE(KeyLog->KeyDowns.empty()) << "Tab is not posted to the parent";
  }
}

TEST_F(TabOnGrid, APostedKeyKeepsItsWParamAndLParam) {
  StartAt(2, 2);
  KeyLog->KeyDowns.clear();
  // The two messages carry different lParams, so a value that was swapped, or rebuilt from the key
  // code, would show.
  Grid->Perform(WM_KEYDOWN, VK_F2, 0x013C0001);
  Grid->Perform(WM_KEYDOWN, 'Q', 0x40100001);
  EXPECT_TRUE(KeyLog->KeyDowns.empty()) << "posted, not sent";
  // The parent sees the keys only when the queue is run. Both must then be there, in the order in
  // which they were sent to the grid.
  Application->ProcessMessages();
  ASSERT_EQ(KeyLog->KeyDowns.size(), 2u);
  EXPECT_EQ(KeyLog->KeyDowns[0].WParam, WPARAM(VK_F2));
  EXPECT_EQ(KeyLog->KeyDowns[0].LParam, LPARAM(0x013C0001));
  EXPECT_EQ(KeyLog->KeyDowns[1].WParam, WPARAM('Q'));
  EXPECT_EQ(KeyLog->KeyDowns[1].LParam, LPARAM(0x40100001));
  EXPECT_EQ(Current(), (TGridCoord{2, 2}));
}

TEST_F(TabOnGrid, PostsEveryOtherKeyToTheParentWithoutMovingTheCell) {
  int GridKeyDowns = 0;
  // The handler sits on the inherited key event, so a count of 0 at the end proves that the
  // message map kept these keys from the inherited handling.
  Grid->TWinControl::OnKeyDown = TKeyEvent([&](TObject*, Word&, TShiftState) { ++GridKeyDowns; });
  StartAt(2, 2);
  const Word Keys[] = {'A', '7', VK_RETURN, VK_ESCAPE, VK_F2, VK_HOME, VK_END, VK_NEXT, VK_PRIOR, VK_DELETE};
  for (Word K : Keys) {
    SCOPED_TRACE(K);
    KeyLog->KeyDowns.clear();
    Press(K);
    ASSERT_EQ(KeyLog->KeyDowns.size(), 1u);
    EXPECT_EQ(KeyLog->KeyDowns[0].WParam, K);
    EXPECT_EQ(KeyLog->KeyDowns[0].LParam, MakeKeyData(false, false, false));
    EXPECT_EQ(Current(), (TGridCoord{2, 2}));
  }
  EXPECT_EQ(GridKeyDowns, 0) << "the inherited key handling ran";
  EXPECT_TRUE(CellReports.empty());
}

TEST_F(TabOnGrid, ArrowKeysDoNotMoveTheCurrentCell) {
  StartAt(2, 2);
  // The arrows are missing from the key list of the test above. They are checked here because the
  // usual behaviour of a grid is to move the current cell with them.
  for (Word K : {VK_DOWN, VK_UP, VK_LEFT, VK_RIGHT}) Press(K);
  EXPECT_EQ(Current(), (TGridCoord{2, 2}));
  EXPECT_TRUE(CellReports.empty());
}

TEST_F(TabOnGrid, GridSetFocusTakesTheFocusOnlyFromASpinEditor) {
  Cell(1, 1)->Style = stEdit;
  Cell(2, 1)->Style = stSpinEdit;
  Grid->SetActiveCell(1, 1);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  ASSERT_EQ(Focused(), Grid->GetEdit());
  // PostMessageA only queues the message, so the focus is checked after the queue has run. An open
  // text edit holds the focus here and must keep it.
  PostMessageA(Grid->GetHandle(), WM_GRIDSETFOCUS, 0, 0);
  TestInput::AdvanceTime(0);
  EXPECT_EQ(Focused(), Grid->GetEdit());

  Grid->SetActiveCell(2, 1);
  ASSERT_NE(Grid->GetSpinEdit(), nullptr);
  // The focus must not be on the grid yet, or the check after the message would pass even if the
  // message did nothing.
  ASSERT_NE(Focused(), Grid);
  PostMessageA(Grid->GetHandle(), WM_GRIDSETFOCUS, 0, 0);
  TestInput::AdvanceTime(0);
  EXPECT_EQ(Focused(), Grid);
  EXPECT_NE(Grid->GetSpinEdit(), nullptr) << "the focus only moves; the editor stays";
}

// The message arrives later; a grid that can no longer take the focus by
// then leaves it where it is instead of raising from the message loop.
TEST_F(TabOnGrid, GridSetFocusOnAGridThatCannotTakeTheFocusDoesNothing) {
  Cell(2, 1)->Style = stSpinEdit;
  Grid->SetActiveCell(2, 1);
  ASSERT_NE(Grid->GetSpinEdit(), nullptr);
  TWinControl* Before = Focused();
  ASSERT_NE(Before, Grid);
  // The grid is disabled after the spin editor has opened and before the message is handled, so
  // the handler meets a grid whose state has changed since.
  Grid->SetEnabled(false);
  PostMessageA(Grid->GetHandle(), WM_GRIDSETFOCUS, 0, 0);
  Application->ProcessMessages();
  EXPECT_TRUE(Reported.empty()) << Reported.front();
  EXPECT_EQ(Focused(), Before);
}

// --- Tab from the editors ----------------------------------------------------------

struct TEditorCase {
  TCellStyle Style;
  const char* Name;
};

// Runs its tests once for each editor style. The helpers hide two differences between the editors:
// the grid has a separate getter for each kind, and some kinds hold the focus in an inner edit.
class TabFromEditor : public GridInputFixture, public ::testing::WithParamInterface<TEditorCase> {
protected:
  // The editor the grid has open now, whatever its kind.
  TWinControl* OpenEditor() const {
    if (Grid->GetEdit()) return Grid->GetEdit();
    if (Grid->GetComboBox()) return Grid->GetComboBox();
    if (Grid->GetEditBtn()) return Grid->GetEditBtn();
    if (Grid->GetSpinEdit()) return Grid->GetSpinEdit();
    // The check box comes last without a test of its own, so a grid with no open editor answers
    // null here.
    return Grid->GetCheckBox();
  }
  bool FocusInsideEditor() const {
    TWinControl* Editor = OpenEditor();
    TWinControl* Focus = Focused();
    if (!Editor || !Focus) return false;
    if (Focus == Editor) return true;
    // The ellipsis and spin editors are made of several parts and the focus sits in their inner
    // edit, so comparing with the outer control alone would miss it.
    if (auto* Btn = dynamic_cast<TEditBtn*>(Editor)) return Focus == Btn->GetEdit();
    if (auto* Spin = dynamic_cast<TRaSpinEdit*>(Editor)) return Focus == Spin->GetEdit();
    return false;
  }
};

TEST_P(TabFromEditor, MovesToTheNextCellAndOpensItsEditor) {
  AllStyle(GetParam().Style);
  // The cell between the two editors is passed over, so Tab must go from (1, 1) to (3, 1), and
  // Shift+Tab back over it again.
  Cell(2, 1)->Style = stText;
  Grid->SetActiveCell(1, 1);
  ASSERT_TRUE(FocusInsideEditor());
  CellReports.clear();

  Press(VK_TAB);
  EXPECT_EQ(Current(), (TGridCoord{3, 1}));
  ASSERT_NE(OpenEditor(), nullptr);
  EXPECT_TRUE(FocusInsideEditor());
  const TRect R = Grid->CellRect(3, 1);
  // The editor is placed in the coordinates of the grid's parent, hence the grid's own top, plus 2
  // for its border. With the grid at 10 and the cell at 24, the editor stands at 36.
  EXPECT_EQ(OpenEditor()->GetTop(), Grid->GetTop() + R.Top + 2);
  // Only the ends of the log are compared: the removal must come first and the "enter" last,
  // whatever a particular editor reports in between.
  EXPECT_EQ(CellReports.front(), (TCellReport{"delete", 1, 1}));
  EXPECT_EQ(CellReports.back(), (TCellReport{"enter", 3, 1}));

  Press(VK_TAB, TShiftState() << ssShift);
  EXPECT_EQ(Current(), (TGridCoord{1, 1}));
  EXPECT_TRUE(FocusInsideEditor());
  EXPECT_FALSE(AnyActivatePending());
}

TEST_P(TabFromEditor, InTheLastCellWrapsAndScrollsToTheTop) {
  AllStyle(GetParam().Style);
  Grid->SetTopRow(kRows);
  Grid->SetActiveCell(kCols - 1, kRows - 1);
  ASSERT_TRUE(FocusInsideEditor());
  Press(VK_TAB);
  EXPECT_EQ(Current(), (TGridCoord{0, 0}));
  // The view was scrolled down for the start cell and has to be back at row 1, the first below the
  // fixed row, with the new editor open in the fixed row itself.
  EXPECT_EQ(Grid->GetTopRow(), 1);
  EXPECT_TRUE(FocusInsideEditor());
}

// The last argument turns Name into the suffix of the test name. GoogleTest needs these to be
// unique and made of letters and digits, so keep to that when adding a style.
INSTANTIATE_TEST_SUITE_P(Editors, TabFromEditor,
                         ::testing::Values(TEditorCase{stEdit, "Edit"}, TEditorCase{stComboBox, "ComboBox"},
                                           TEditorCase{stEllipseEdit, "EllipseEdit"},
                                           TEditorCase{stSpinEdit, "SpinEdit"},
                                           TEditorCase{stCheckBox, "CheckBox"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// --- Focused, OnEnter, OnExit ------------------------------------------------------

TEST_F(Nav, CountsAsFocusedWhileAnEditorIsOpen) {
  auto* Other = new TEdit(Form);
  Other->SetParent(Form);
  Other->SetBounds(20, 300, 100, 24);
  AllStyle(stReadOnlyText);
  EXPECT_FALSE(Grid->Focused());
  Grid->SetActiveCell(1, 1);
  EXPECT_TRUE(Grid->Focused()) << "the grid's own focus";

  Cell(2, 1)->Style = stEdit;
  Grid->SetActiveCell(2, 1);
  ASSERT_EQ(Focused(), Grid->GetEdit());
  EXPECT_TRUE(Grid->Focused()) << "the edit holds the focus";
  // Moving the focus away separates the two editor kinds: an open edit counts only while it holds
  // the focus, an open combo box counts in any case.
  Other->SetFocus();
  EXPECT_FALSE(Grid->Focused()) << "an open edit without the focus";

  Cell(3, 1)->Style = stComboBox;
  Grid->SetActiveCell(3, 1);
  Other->SetFocus();
  ASSERT_NE(Grid->GetComboBox(), nullptr);
  EXPECT_TRUE(Grid->Focused()) << "an open combo box counts without the focus";

  // The focus is still in Other, so the open combo box alone made the grid count as focused. Once
  // it is removed, the answer must turn false.
  Grid->DeleteZellenKomponente();
  EXPECT_FALSE(Grid->Focused());
}

TEST_F(Nav, OnEnterFiresWhenTheGridGetsTheFocus) {
  std::vector<TObject*> Senders;
  Grid->OnEnter = TNotifyEvent([&](TObject* Sender) { Senders.push_back(Sender); });
  AllStyle(stReadOnlyText);
  ClickCellCorner(2, 2);
  EXPECT_EQ(Senders, (std::vector<TObject*>{Grid}));
}

TEST_F(Nav, OnExitHandsTheCurrentCellOrTheEmptyCellInColumn0) {
  auto* Other = new TEdit(Form);
  Other->SetParent(Form);
  Other->SetBounds(20, 300, 100, 24);
  AllStyle(stReadOnlyText);
  Cell(0, 3)->Text = "first column";
  // Text is copied during the call because the handler overwrites the cell right after recording
  // it. Zelle is kept as a pointer, to tell the stored cell from the shared empty one.
  struct TExit {
    TObject* Sender;
    TCell* Zelle;
    bool NoCell;
    AnsiString Text;
    int Col, Row;
  };
  std::vector<TExit> Exits;
  Grid->OnExit = TGridCellEvent([&](TDrawGridSE* G, TObject* Sender, TCell& Zelle, int ACol, int ARow) {
    EXPECT_EQ(G, Grid);
    Exits.push_back({Sender, &Zelle, G->IsNoCell(Zelle), Zelle.Text, ACol, ARow});
    // The write goes into whatever cell was handed out: the stored cell in column 2, the shared
    // empty cell in column 0.
    Zelle.Text = "written by the host";
    Zelle.Style = stCheckBox;
  });

  Grid->SetActiveCell(2, 3);
  Other->SetFocus();
  Grid->SetActiveCell(0, 3);
  Other->SetFocus();
  // Column 0 is left twice on purpose. The first handler call has written into the shared empty
  // cell, so the second must find its text empty again.
  Grid->SetActiveCell(0, 3);
  Other->SetFocus();

  ASSERT_EQ(Exits.size(), 3u);
  EXPECT_EQ(Exits[0].Zelle, Grid->GetCell(2, 3));
  EXPECT_FALSE(Exits[0].NoCell);
  EXPECT_EQ(Exits[0].Col, 2);
  EXPECT_EQ(Exits[0].Row, 3);
  EXPECT_EQ(Exits[0].Sender, Grid);
  EXPECT_EQ(Cell(2, 3)->Text, "written by the host") << "the stored cell itself";

  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(Exits[i].Zelle, &Grid->GetNoCell());
    EXPECT_TRUE(Exits[i].NoCell);
    EXPECT_TRUE(Exits[i].Text.IsEmpty()) << "call " << i << " saw " << Exits[i].Text.c_str();
    EXPECT_EQ(Exits[i].Col, 0);
    EXPECT_EQ(Exits[i].Row, 3);
  }
  EXPECT_EQ(Cell(0, 3)->Text, "first column") << "column 0's cell was handed out";
  EXPECT_EQ(Grid->GetNoCell().Style, stCheckBox) << "the last handler's write stays until the next call";
}

TEST_F(Nav, OnExitFiresAsTheFocusMovesIntoAnEditor) {
  Cell(1, 1)->Style = stReadOnlyText;
  Grid->SetActiveCell(1, 1);
  std::vector<TGridCoord> Exits;
  Grid->OnExit = TGridCellEvent([&](TDrawGridSE*, TObject*, TCell&, int ACol, int ARow) {
    Exits.push_back({ACol, ARow});
  });
  // Cell (2, 1) is already current when the focus passes from the grid to the new edit, so the
  // exit names (2, 1) and not the cell that was left.
  Grid->SetActiveCell(2, 1);
  ASSERT_EQ(Focused(), Grid->GetEdit());
  EXPECT_EQ(Exits, (std::vector<TGridCoord>{{2, 1}}));
}

TEST(NavigationNoCell, ExitWithNoCurrentCellHandsTheEmptyCell) {
  TDrawGridSE Grid(nullptr);
  Grid.SetRowCount(3);
  Grid.SetSelection(TGridRect{-1, -1, -1, -1});
  bool Empty = false;
  Grid.OnExit = TGridCellEvent([&](TDrawGridSE* G, TObject*, TCell& Zelle, int ACol, int ARow) {
    Empty = G->IsNoCell(Zelle) && ACol == -1 && ARow == -1;
  });
  // The grid's OnExit hides the inherited event of the same name. Raising the inherited one
  // directly stands in for a loss of focus, which this grid without a form cannot have.
  Grid.TWinControl::OnExit(&Grid);
  EXPECT_TRUE(Empty);
}

// --- The editor follows the scrolling ------------------------------------------------

TEST_F(Nav, ScrollingHidesTheEditorAndShowsItAgainAtItsCell) {
  Cell(2, 3)->Style = stEdit;
  Grid->SetActiveCell(2, 3);
  // The pointer is kept to show that the same editor object lives through the scrolling, and that
  // it is not removed and created again.
  TDrawGridSEEdit* Edit = Grid->GetEdit();
  ASSERT_NE(Edit, nullptr);
  std::vector<TObject*> Reports;
  Grid->OnTopLeftChanged = TNotifyEvent([&](TObject* Sender) { Reports.push_back(Sender); });

  const TRect Before = Grid->CellRect(2, 3);
  const TPoint Over = ToForm(Before.Left + 5, Grid->GetClientHeight() - 5);
  // A wheel delta of -120 is one notch downwards. The point lies near the bottom of the grid,
  // since the wheel acts on the control under the mouse.
  TestInput::Wheel(Form, Over.x, Over.y, -120);
  ASSERT_GT(Grid->GetTopRow(), 3);
  EXPECT_FALSE(Edit->GetVisible());
  EXPECT_EQ(Grid->GetEdit(), Edit) << "scrolling does not remove the editor";
  EXPECT_EQ(Reports, (std::vector<TObject*>{Grid}));

  // With row 2 on top, row 3 is visible again but at another height than before, which the
  // assertion below confirms. An editor merely shown again at its old place would therefore fail.
  Grid->SetTopRow(2);
  const TRect After = Grid->CellRect(2, 3);
  ASSERT_NE(After.Top, Before.Top);
  EXPECT_TRUE(Edit->GetVisible());
  EXPECT_EQ(Edit->GetTop(), Grid->GetTop() + After.Top + 2);
  EXPECT_EQ(Edit->GetLeft(), Grid->GetLeft() + After.Left + 2);
  EXPECT_EQ(Edit->GetWidth(), After.Width());
  EXPECT_EQ(Edit->GetHeight(), After.Height());
  EXPECT_EQ(Reports.size(), 2u);
}

TEST_F(Nav, TheEllipsisEditorFollowsThroughItsOwnSetters) {
  Grid->SetBorderStyle(bsNone);
  Cell(2, 3)->Style = stEllipseEdit;
  Grid->SetActiveCell(2, 3);
  TEditBtn* Btn = Grid->GetEditBtn();
  ASSERT_NE(Btn, nullptr);
  // Row 3 lies just above the view with row 4 on top, so the editor hides. With row 3 on top it is
  // the first row below the fixed one, and the editor returns.
  Grid->SetTopRow(4);
  EXPECT_FALSE(Btn->GetVisible());
  Grid->SetTopRow(3);
  const TRect R = Grid->CellRect(2, 3);
  EXPECT_TRUE(Btn->GetVisible());
  EXPECT_EQ(Btn->GetTop(), Grid->GetTop() + R.Top) << "no border allowance without a border";
  // Its parts are laid out again from the new bounds.
  EXPECT_EQ(Btn->GetEdit()->GetTop(), Btn->GetTop() + 1);
}

}  // namespace
