// Counts, sizes and the geometry of the view: CellRect, MouseCoord, the
// visible counts and the limits of TopRow and LeftCol.
#include "GridFixture.h"

#include "drawgridse/platform/core/Exception.h"

namespace {

using GridGeometry = GridFixture;

TEST_F(GridGeometry, ANewGridHasTheOriginalsDefaults) {
  EXPECT_EQ(Grid->GetColCount(), 5);
  EXPECT_EQ(Grid->GetRowCount(), 5);
  EXPECT_EQ(Grid->GetFixedCols(), 1);
  EXPECT_EQ(Grid->GetFixedRows(), 1);
  EXPECT_EQ(Grid->GetDefaultColWidth(), 64);
  EXPECT_EQ(Grid->GetDefaultRowHeight(), 24);
  EXPECT_EQ(Grid->GetColWidths(3), 64);
  EXPECT_EQ(Grid->GetRowHeights(3), 24);
  EXPECT_EQ(Grid->GetGridLineWidth(), 1);
  EXPECT_EQ(Grid->GetOptions(),
            (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect}));
  EXPECT_EQ(Grid->GetFixedColor(), clBtnFace);
  EXPECT_EQ(Grid->GetColor(), clWindow);
  EXPECT_EQ(Grid->GetBorderStyle(), bsSingle);
  EXPECT_TRUE(Grid->GetDefaultDrawing());
  EXPECT_EQ(Grid->GetScrollBars(), ssBoth);
  EXPECT_EQ(Grid->GetCol(), 1);
  EXPECT_EQ(Grid->GetRow(), 1);
  EXPECT_EQ(Grid->GetTopRow(), 1);
  EXPECT_EQ(Grid->GetLeftCol(), 1);
  EXPECT_EQ(Grid->GetSelection(), (TGridRect{1, 1, 1, 1}));
}

TEST_F(GridGeometry, CountsNeverDropBelowOneAndTakeTheFixedCountsAlong) {
  Grid->SetColCount(10);
  Grid->SetRowCount(10);
  Grid->SetFixedCols(3);
  Grid->SetFixedRows(2);
  Grid->SetColCount(3);  // reaches FixedCols
  EXPECT_EQ(Grid->GetColCount(), 3);
  EXPECT_EQ(Grid->GetFixedCols(), 2);
  Grid->SetRowCount(0);
  EXPECT_EQ(Grid->GetRowCount(), 1);
  EXPECT_EQ(Grid->GetFixedRows(), 0);
  Grid->SetColCount(-5);
  EXPECT_EQ(Grid->GetColCount(), 1);
  EXPECT_EQ(Grid->GetFixedCols(), 0);
  // The current cell and the view stay inside what is left.
  EXPECT_EQ(Grid->GetCol(), 0);
  EXPECT_EQ(Grid->GetRow(), 0);
  EXPECT_EQ(Grid->GetLeftCol(), 0);
  EXPECT_EQ(Grid->GetTopRow(), 0);
}

TEST_F(GridGeometry, FixedCountsNotBelowTheCountRaise) {
  struct Case {
    bool Cols;
    int Value;
    const char* Message;
  } cases[] = {
      {true, 5, "Fixed column count must be less than column count"},
      {true, 9, "Fixed column count must be less than column count"},
      {false, 5, "Fixed row count must be less than row count"},
      {true, -1, "Grid index out of range"},
      {false, -1, "Grid index out of range"},
  };
  for (const Case& c : cases) {
    try {
      if (c.Cols) Grid->SetFixedCols(c.Value);
      else Grid->SetFixedRows(c.Value);
      ADD_FAILURE() << "no exception for " << c.Value;
    } catch (const EInvalidGridOperation& e) {
      EXPECT_STREQ(e.what(), c.Message);
    }
  }
  EXPECT_EQ(Grid->GetFixedCols(), 1);
  EXPECT_EQ(Grid->GetFixedRows(), 1);
  Grid->SetFixedRows(4);
  EXPECT_EQ(Grid->GetFixedRows(), 4);
  EXPECT_EQ(Grid->GetRow(), 4);  // the current cell moved to the first scrollable row
}

TEST_F(GridGeometry, SizesOutsideTheGridAndTheDefaults) {
  EXPECT_THROW(Grid->SetColWidths(5, 10), EInvalidGridOperation);
  EXPECT_THROW(Grid->SetRowHeights(-1, 10), EInvalidGridOperation);
  EXPECT_EQ(Grid->GetColWidths(99), 64);
  Grid->SetColWidths(2, -7);
  EXPECT_EQ(Grid->GetColWidths(2), 0);
  Grid->SetColWidths(2, 90);
  Grid->SetDefaultColWidth(50);  // resets every column
  EXPECT_EQ(Grid->GetColWidths(2), 50);
  Grid->SetRowHeights(3, 40);
  Grid->SetDefaultRowHeight(18);
  EXPECT_EQ(Grid->GetRowHeights(3), 18);
}

// A grid with fixed rows and columns of varied sizes, without scroll bars:
// the client area is 396 x 296 (the border takes 2 pixels on each side).
class VariedGrid : public GridFixture {
protected:
  void SetUp() override {
    GridFixture::SetUp();
    Grid->SetScrollBars(ssNone);
    Grid->SetColCount(8);
    Grid->SetRowCount(30);
    Grid->SetFixedCols(2);
    Grid->SetFixedRows(2);
    const int widths[] = {30, 50, 70, 40, 100, 60, 80, 90};
    for (int i = 0; i < 8; ++i) Grid->SetColWidths(i, widths[i]);
    Grid->SetRowHeights(0, 20);
    Grid->SetRowHeights(1, 15);
    Grid->SetRowHeights(2, 30);
  }
};

TEST_F(VariedGrid, CellRectsAtTheStartAndScrolled) {
  ASSERT_EQ(Grid->GetClientWidth(), 396);
  ASSERT_EQ(Grid->GetClientHeight(), 296);
  // Columns: 0 at 0, 1 at 31, scrolled from 82: 2 at 82, 3 at 153, 4 at 194,
  // 5 at 295, 6 at 356 (partly). Rows: 0 at 0, 1 at 21, 2 at 37, 3 at 68.
  EXPECT_EQ(Grid->CellRect(0, 0), TRect(0, 0, 30, 20));
  EXPECT_EQ(Grid->CellRect(1, 1), TRect(31, 21, 81, 36));
  EXPECT_EQ(Grid->CellRect(2, 2), TRect(82, 37, 152, 67));
  EXPECT_EQ(Grid->CellRect(4, 3), TRect(194, 68, 294, 92));
  // Partly in view: the whole rectangle, past the client width.
  EXPECT_EQ(Grid->CellRect(6, 3), TRect(356, 68, 436, 92));
  EXPECT_EQ(Grid->CellRect(7, 3), TRect());
  EXPECT_EQ(Grid->GetVisibleColCount(), 4);  // 2..5

  Grid->SetLeftCol(4);
  Grid->SetTopRow(10);
  EXPECT_EQ(Grid->GetLeftCol(), 4);
  EXPECT_EQ(Grid->GetTopRow(), 10);
  EXPECT_EQ(Grid->CellRect(0, 0), TRect(0, 0, 30, 20));      // fixed cells stay
  EXPECT_EQ(Grid->CellRect(1, 12), TRect(31, 87, 81, 111));  // rows 10, 11, 12 at 37, 62, 87
  EXPECT_EQ(Grid->CellRect(2, 12), TRect());                 // scrolled out to the left
  EXPECT_EQ(Grid->CellRect(4, 2), TRect());                  // scrolled out at the top
  EXPECT_EQ(Grid->CellRect(4, 10), TRect(82, 37, 182, 61));
  EXPECT_EQ(Grid->CellRect(5, 11), TRect(183, 62, 243, 86));
}

TEST_F(VariedGrid, MouseCoordFindsCellsAndLinesAndGivesMinusOneOutside) {
  Grid->SetLeftCol(4);
  Grid->SetTopRow(10);
  struct Case {
    int X, Y;
    TGridCoord Expected;
  } cases[] = {
      {0, 0, {0, 0}},      {30, 20, {0, 0}},  // the lines belong to the cell before
      {31, 21, {1, 1}},    {82, 37, {4, 10}}, {182, 61, {4, 10}}, {183, 62, {5, 11}},
      {395, 295, {7, 20}}, {-1, 5, {-1, -1}}, {396, 5, {-1, -1}}, {5, 296, {-1, -1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Grid->MouseCoord(c.X, c.Y), c.Expected) << c.X << "," << c.Y;
    int col = 99, row = 99;
    Grid->MouseToCell(c.X, c.Y, col, row);
    EXPECT_EQ(col, c.Expected.X);
    EXPECT_EQ(row, c.Expected.Y);
  }
}

TEST_F(VariedGrid, TopRowAndLeftColStayWithinTheirLimits) {
  // The fixed rows take 37 pixels; rows of 24 + 1 fit ten times in the 259 left.
  Grid->SetTopRow(1000);
  EXPECT_EQ(Grid->GetTopRow(), 20);
  EXPECT_EQ(Grid->GetVisibleRowCount(), 10);
  const TRect last = Grid->CellRect(2, 29);
  EXPECT_LE(last.Bottom, Grid->GetClientHeight());
  Grid->SetTopRow(0);
  EXPECT_EQ(Grid->GetTopRow(), 2);  // never onto the fixed rows
  Grid->SetLeftCol(1000);
  // Room 314 after the fixed columns: 60 + 80 + 90 + 2 lines = 232, with 100 more 333.
  EXPECT_EQ(Grid->GetLeftCol(), 5);
}

TEST_F(VariedGrid, AColumnWiderThanTheRoomStillCountsAsVisible) {
  Grid->SetColWidths(2, 1000);
  EXPECT_EQ(Grid->GetVisibleColCount(), 1);
}

TEST(GridGeometryCost, LookupsOnAMillionRowsWalkOnlyTheView) {
  TForm form(nullptr);
  auto* grid = new TDrawGrid(&form);
  grid->SetParent(&form);
  grid->SetBounds(0, 0, 400, 300);
  grid->SetRowCount(1000000);
  grid->SetRowHeights(999999, 40);
  grid->SetTopRow(999000);
  EXPECT_EQ(grid->GetTopRow(), 999000);
  EXPECT_EQ(grid->CellRect(1, 999000).Top, 25);
  EXPECT_EQ(grid->CellRect(1, 10), TRect());
  EXPECT_EQ(grid->CellRect(1, 999999), TRect());  // far below the view
  EXPECT_EQ(grid->MouseCoord(70, 30).Y, 999000);
  // The last row (40) and nine of 24 + 1 fill the 271 pixels below the fixed row.
  grid->SetTopRow(2000000);
  EXPECT_EQ(grid->GetTopRow(), 999990);
  EXPECT_EQ(grid->CellRect(1, 999999), TRect(65, 250, 129, 290));
}

TEST_F(GridGeometry, APartlyVisibleRowIsWholeAndTheRoomPastTheCellsIsNoCell) {
  Grid->SetScrollBars(ssNone);
  Grid->SetColCount(3);
  Grid->SetRowCount(30);
  // Rows of 24 + 1 in 296 pixels: row 11 starts at 275 and runs past the bottom.
  EXPECT_EQ(Grid->CellRect(1, 11), TRect(65, 275, 129, 299));
  EXPECT_EQ(Grid->CellRect(1, 12), TRect());
  // Columns end at 194 with the last line; right of it there is no cell.
  EXPECT_EQ(Grid->MouseCoord(194, 30), (TGridCoord{2, 1}));
  EXPECT_EQ(Grid->MouseCoord(195, 30), (TGridCoord{-1, -1}));
  EXPECT_EQ(Grid->MouseCoord(300, 290), (TGridCoord{-1, -1}));
}

}  // namespace
