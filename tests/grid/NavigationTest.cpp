// Navigation: which cell SelectCell lets become current, SetActiveCell and
// GetActiveCell, the Tab movement in reading order (wrapping, scrolling,
// skipping style 6), the grid's message map (Tab, keys for the parent,
// WM_GRIDSETFOCUS), OnEnter / OnExit and the editor following the scroll.
#include <stdexcept>

#include "tests/grid/GridInputFixture.h"

namespace {

using Nav = GridInputFixture;

// --- SelectCell -----------------------------------------------------------------

TEST(NavigationSelectCell, RefusesEveryCellUntilTheStoreIsSized) {
  TDrawGridSE Grid(nullptr);
  EXPECT_FALSE(Grid.SelectCell(1, 1));
  EXPECT_FALSE(Grid.GetCell(1, 1)->Activate);
  Grid.SetRowCount(3);
  EXPECT_TRUE(Grid.SelectCell(1, 1));
}

TEST_F(Nav, SelectCellMarksTheCellAndRemovesTheOldEditorFirst) {
  AllStyle(stReadOnlyText);
  MakeCurrent(2, 3);
  EXPECT_TRUE(Grid->SelectCell(1, 1));
  EXPECT_TRUE(Cell(1, 1)->Activate);
  // The removal belongs to the cell being left.
  EXPECT_EQ(Log, (std::vector<TCellReport>{{"delete", 2, 3}}));
}

TEST_F(Nav, SelectCellRefusesACellThatIsNotSelectable) {
  Cell(2, 2)->Selectable = false;
  EXPECT_FALSE(Grid->SelectCell(2, 2));
  EXPECT_FALSE(Cell(2, 2)->Activate);
  EXPECT_TRUE(Log.empty());
}

TEST_F(Nav, SelectCellOutsideTheGridIsTheIndexError) {
  EXPECT_THROW(Grid->SelectCell(kCols, 1), TDrawGridSE::E_DrawGridSE);
  EXPECT_THROW(Grid->SelectCell(1, -1), TDrawGridSE::E_DrawGridSE);
}

TEST_F(Nav, SettingColOrRowGoesThroughSelectCell) {
  AllStyle(stReadOnlyText);
  Cell(3, 1)->Selectable = false;
  MakeCurrent(1, 1);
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
  ASSERT_FALSE(Grid->IsRowVisible(kRows - 1));
  const int Top = Grid->GetTopRow();
  Grid->SetActiveCell(3, kRows - 1);
  EXPECT_EQ(Current(), (TGridCoord{3, kRows - 1}));
  EXPECT_EQ(Grid->GetTopRow(), Top);
  EXPECT_EQ(Log, (std::vector<TCellReport>{{"delete", 1, 1}, {"enter", 3, kRows - 1}}));
  EXPECT_FALSE(Cell(3, kRows - 1)->Activate);
  EXPECT_FALSE(Grid->GetSettingActiveCell());
  EXPECT_TRUE(Grid->Focused());
}

TEST_F(Nav, SetActiveCellIgnoresPositionsOutsideTheGrid) {
  MakeCurrent(1, 1);
  const struct { int Col, Row; } Cases[] = {{kCols, 0}, {-1, 0}, {0, kRows}, {0, -1}};
  for (const auto& C : Cases) {
    Grid->SetActiveCell(C.Col, C.Row);
    EXPECT_EQ(Current(), (TGridCoord{1, 1})) << C.Col << "," << C.Row;
  }
  EXPECT_TRUE(Log.empty());
}

TEST_F(Nav, SetActiveCellActivatesADisabledCell) {
  AllStyle(stReadOnlyText);
  Cell(2, 2)->Enabled = false;
  Grid->SetActiveCell(2, 2);
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{2, 2}}));
}

TEST_F(Nav, SetActiveCellClearsItsPaintFlagWhenThePaintRaises) {
  AllStyle(stReadOnlyText);
  Cell(2, 2)->Style = static_cast<TCellStyle>(42);
  EXPECT_THROW(Grid->SetActiveCell(2, 2), TDrawGridSE::E_DrawGridSE);
  EXPECT_FALSE(Grid->GetSettingActiveCell());

  Grid->OnEnterCell = TCellEvent([](TObject*, TCell&, int, int) { throw std::runtime_error("host"); });
  EXPECT_THROW(Grid->SetActiveCell(3, 3), std::runtime_error);
  EXPECT_FALSE(Grid->GetSettingActiveCell());

  // Later paints are static again: a disabled cell marked for activation
  // gets only its static paint.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) Cell(c, r)->Activate = false;
  Cell(1, 1)->Enabled = false;
  Cell(1, 1)->Activate = true;
  Grid->OnEnterCell = TCellEvent([this](TObject*, TCell&, int ACol, int ARow) { Log.push_back({"enter", ACol, ARow}); });
  Log.clear();
  Grid->Invalidate();
  Paint();
  EXPECT_TRUE(Entered().empty());
}

TEST_F(Nav, SetActiveCellWorksOnAGridThatCannotTakeTheFocus) {
  AllStyle(stReadOnlyText);
  Grid->SetVisible(false);
  Grid->SetActiveCell(2, 2);
  EXPECT_EQ(Current(), (TGridCoord{2, 2}));
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{2, 2}}));
}

TEST_F(Nav, GetActiveCellWithoutAnEditorWritesTheCurrentCell) {
  MakeCurrent(3, 4);
  int C = 0, R = 0;
  EXPECT_EQ(Grid->GetActiveCell(C, R), nullptr);
  EXPECT_EQ(C, 3);
  EXPECT_EQ(R, 4);
}

TEST_F(Nav, GetActiveCellWithANegativeArgumentLeavesBothAlone) {
  MakeCurrent(3, 4);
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
  int C = 0, R = 0;
  EXPECT_EQ(Grid->GetActiveCell(C, R), nullptr);
  EXPECT_EQ(C, -1);
  EXPECT_EQ(R, -1);
}

}  // namespace
