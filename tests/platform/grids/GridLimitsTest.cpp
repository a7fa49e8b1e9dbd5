// Hostile numbers given to the toolkit grid: a size beyond the largest cell
// is taken as that, a count beyond the largest grid is refused with the grid
// unchanged, and every walk over the axes (geometry, painting, the bars, the
// keys, the wheel, the mouse) works on what is left without overflowing.
#include <climits>
#include <functional>
#include <string>

#include "drawgridse/platform/core/Exception.h"
#include "tests/platform/grids/GridFixture.h"

namespace {

class GridLimits : public GridFixture {
protected:
  void SetUp() override {
    GridFixture::SetUp();
    Form->Show();
    Grid->SetOptions(Grid->GetOptions() << goColSizing << goRowSizing);
  }

  // The cells in view at the start and the end of each axis keep their
  // rectangles the right way round, and nothing that walks the axes
  // overflows on the way (the sanitizer build stops at the first that does).
  void Exercise() {
    SCOPED_TRACE("exercise");
    const int cols = Grid->GetColCount();
    const int rows = Grid->GetRowCount();
    for (int c : {0, Grid->GetFixedCols(), cols - 1})
      for (int r : {0, Grid->GetFixedRows(), rows - 1}) {
        const TRect R = Grid->CellRect(c, r);
        EXPECT_LE(R.Left, R.Right) << c << "," << r;
        EXPECT_LE(R.Top, R.Bottom) << c << "," << r;
      }
    EXPECT_GE(Grid->GetGridWidth(), 0);
    EXPECT_LE(Grid->GetGridWidth(), Grid->GetClientWidth());
    EXPECT_GE(Grid->GetGridHeight(), 0);
    EXPECT_LE(Grid->GetGridHeight(), Grid->GetClientHeight());
    EXPECT_GE(Grid->GetVisibleColCount(), 1);
    EXPECT_GE(Grid->GetVisibleRowCount(), 1);
    Grid->MouseCoord(Grid->GetClientWidth() - 1, Grid->GetClientHeight() - 1);
    Form->PaintNow();
    for (WPARAM code : {SB_LINEDOWN, SB_PAGEDOWN, SB_BOTTOM, SB_PAGEDOWN, SB_LINEDOWN}) {
      Grid->Perform(WM_VSCROLL, code, 0);
      Grid->Perform(WM_HSCROLL, code, 0);
    }
    Grid->Perform(WM_VSCROLL, SB_THUMBPOSITION | (32767u << 16), 0);
    Grid->Perform(WM_HSCROLL, SB_THUMBPOSITION | (32767u << 16), 0);
    Grid->SetFocus();
    for (Word key : {VK_NEXT, VK_END, VK_DOWN, VK_RIGHT, VK_NEXT}) TestInput::PressKey(Form, key);
    TestInput::PressKey(Form, VK_END, TShiftState() << ssCtrl);
    TestInput::PressKey(Form, VK_RIGHT, TShiftState() << ssCtrl);
    TestInput::PressKey(Form, VK_NEXT, TShiftState() << ssCtrl);
    const TPoint inside = ToForm(Grid->GetClientWidth() / 2, Grid->GetClientHeight() / 2);
    TestInput::Wheel(Form, inside.x, inside.y, -3 * WHEEL_DELTA);
    TestInput::Wheel(Form, inside.x, inside.y, -3 * WHEEL_DELTA, TShiftState() << ssShift);
    TestInput::Click(Form, inside.x, inside.y);
    Form->PaintNow();
    EXPECT_GE(Grid->GetTopRow(), Grid->GetFixedRows());
    EXPECT_LT(Grid->GetTopRow(), rows);
    EXPECT_GE(Grid->GetLeftCol(), Grid->GetFixedCols());
    EXPECT_LT(Grid->GetLeftCol(), cols);
  }
};

TEST_F(GridLimits, SizesBeyondTheLargestCellAreTakenAsIt) {
  struct TSizeCase {
    const char* Name;
    std::function<void(int)> Set;
    std::function<int()> Get;
  };
  TDrawGrid* G = Grid;
  const TSizeCase cases[] = {
      {"ColWidths of a scrolled column", [G](int V) { G->SetColWidths(2, V); },
       [G] { return G->GetColWidths(2); }},
      {"ColWidths of the fixed column", [G](int V) { G->SetColWidths(0, V); },
       [G] { return G->GetColWidths(0); }},
      {"RowHeights of a scrolled row", [G](int V) { G->SetRowHeights(3, V); },
       [G] { return G->GetRowHeights(3); }},
      {"RowHeights of the fixed row", [G](int V) { G->SetRowHeights(0, V); },
       [G] { return G->GetRowHeights(0); }},
      {"GridLineWidth", [G](int V) { G->SetGridLineWidth(V); }, [G] { return G->GetGridLineWidth(); }},
      {"DefaultColWidth", [G](int V) { G->SetDefaultColWidth(V); }, [G] { return G->GetDefaultColWidth(); }},
      {"DefaultRowHeight", [G](int V) { G->SetDefaultRowHeight(V); }, [G] { return G->GetDefaultRowHeight(); }},
  };
  // Each case adds to the ones before: the grid ends with every size at the
  // limit at once.
  for (const TSizeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Set(kMaxCellExtent - 1);
    EXPECT_EQ(c.Get(), kMaxCellExtent - 1) << "a size below the limit is kept";
    c.Set(INT_MAX);
    EXPECT_EQ(c.Get(), kMaxCellExtent);
    Exercise();
  }
  // Every cell is as large as the limit now: the fixed one fills the view.
  EXPECT_EQ(Grid->CellRect(0, 0), TRect(0, 0, kMaxCellExtent, kMaxCellExtent));
  EXPECT_EQ(Grid->CellRect(1, 1), TRect()) << "beyond the fixed cell and its line";
  EXPECT_EQ(Grid->MouseCoord(5, 5), (TGridCoord{0, 0}));
}

// The fixed cells are summed whole, however many there are: more of the
// largest size than an int can hold still lay out.
TEST_F(GridLimits, ManyFixedCellsOfTheLargestSizeStillAddUp) {
  Grid->SetColCount(3001);
  Grid->SetRowCount(3001);
  Grid->SetFixedCols(3000);
  Grid->SetFixedRows(3000);
  Grid->SetDefaultColWidth(INT_MAX);
  Grid->SetDefaultRowHeight(INT_MAX);
  Grid->SetGridLineWidth(INT_MAX);
  EXPECT_EQ(Grid->CellRect(3000, 3000), TRect()) << "beyond the fixed cells, out of view";
  EXPECT_EQ(Grid->CellRect(0, 0), TRect(0, 0, kMaxCellExtent, kMaxCellExtent));
  EXPECT_EQ(Grid->MouseCoord(5, 5).X, 0);
  Exercise();
}

TEST_F(GridLimits, CountsBeyondTheLargestGridAreRefusedAndChangeNothing) {
  struct TCountCase {
    const char* Name;
    bool Columns;
    int Value;
    bool CustomSizes;
  };
  const TCountCase cases[] = {
      {"ColCount INT_MAX", true, INT_MAX, false},
      {"RowCount INT_MAX", false, INT_MAX, false},
      {"ColCount one beyond", true, kMaxGridCount + 1, false},
      {"RowCount one beyond", false, kMaxGridCount + 1, false},
      {"ColCount INT_MAX with sizes", true, INT_MAX, true},
      {"RowCount INT_MAX with sizes", false, INT_MAX, true},
  };
  for (const TCountCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Grid->SetColCount(7);
    Grid->SetRowCount(9);
    if (c.CustomSizes) {
      Grid->SetColWidths(3, 40);
      Grid->SetRowHeights(4, 30);
    }
    Grid->SetCol(3);
    Grid->SetRow(4);
    try {
      if (c.Columns) Grid->SetColCount(c.Value);
      else Grid->SetRowCount(c.Value);
      ADD_FAILURE() << "no error";
    } catch (const EInvalidGridOperation& E) {
      EXPECT_EQ(E.GetMessage(), "Grid too large for operation");
    }
    EXPECT_EQ(Grid->GetColCount(), 7);
    EXPECT_EQ(Grid->GetRowCount(), 9);
    EXPECT_EQ(Grid->GetCol(), 3);
    EXPECT_EQ(Grid->GetRow(), 4);
    EXPECT_EQ(Grid->GetColWidths(3), c.CustomSizes ? 40 : Grid->GetDefaultColWidth());
    EXPECT_EQ(Grid->GetColWidths(6), Grid->GetDefaultColWidth());
    Grid->SetDefaultColWidth(Grid->GetDefaultColWidth());
    Grid->SetDefaultRowHeight(Grid->GetDefaultRowHeight());
  }
}

// The largest grid itself is no trouble: its keys, bars and wheel reach its
// last cells.
TEST_F(GridLimits, TheLargestGridReachesItsLastCells) {
  Grid->SetColCount(kMaxGridCount);
  Grid->SetRowCount(kMaxGridCount);
  EXPECT_EQ(Grid->GetColCount(), kMaxGridCount);
  Exercise();
  Grid->SetFocus();
  TestInput::PressKey(Form, VK_END, TShiftState() << ssCtrl);
  EXPECT_EQ(Grid->GetCol(), kMaxGridCount - 1);
  EXPECT_EQ(Grid->GetRow(), kMaxGridCount - 1);
  EXPECT_FALSE(Grid->CellRect(kMaxGridCount - 1, kMaxGridCount - 1).IsEmpty());
}

}  // namespace
