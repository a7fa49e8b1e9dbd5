// The grid's cell store: its size and index rule, the ways in and out
// (SetCell copies, GetCell hands out the stored cell), the errors with their
// exact texts, and how the store follows RowCount and ColCount by index.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/core/TStringList.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TFont.h"

namespace {

using E_DrawGridSE = TDrawGridSE::E_DrawGridSE;

// Reaches the spare slots, which no position addresses. Dropping a count to
// the fixed ones moves the view; what the grid does on scrolling is not what
// these tests look at, so the scroll handler is quiet here.
class TStoreGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  std::vector<TCell>& Cells() { return FCells; }
  void GitterBewegung(TObject*) override {}
};

// A grid without owner or parent: the store needs neither.
class Store : public ::testing::Test {
protected:
  void SetUp() override { Grid = new TStoreGrid(nullptr); }
  void TearDown() override { delete Grid; }

  void Size(int Cols, int Rows) {
    Grid->SetColCount(Cols);
    Grid->SetRowCount(Rows);
  }
  // Every position gets its own text, so a cell can be traced by it.
  void Label(const AnsiString& Prefix) {
    for (int r = 0; r < Grid->GetRowCount(); ++r)
      for (int c = 0; c < Grid->GetColCount(); ++c) Grid->GetCell(c, r)->Text = Prefix + c + "," + r;
  }
  AnsiString TextAt(int c, int r) {
    TCell* Cell = Grid->GetCell(c, r);
    return Cell ? Cell->Text : AnsiString("<none>");
  }

  TStoreGrid* Grid = nullptr;
};

AnsiString IndexMessage(const AnsiString& Detail) {
  return "Exceptionclass: E_DrawGridSE\nError No. : 0\n" + Detail;
}

TEST_F(Store, HoldsOneCellPerPositionPlusASpareRowAndColumn) {
  Size(4, 3);
  EXPECT_EQ(Grid->GetCells().size(), 20u);
  EXPECT_EQ(Grid->GetIndex(2, 1), 7u);
  EXPECT_EQ(Grid->GetIndex(3, 2), 13u);
  EXPECT_EQ(Grid->GetIndex(0, 0), 0u);
  EXPECT_EQ(Grid->GetCell(2, 1), &Grid->GetCells()[7]);
  EXPECT_EQ(Grid->GetCell(3, 2), &Grid->GetCells()[13]);
}

TEST_F(Store, PositionsOutsideTheGridHaveNoCellAndIgnoreSetCell) {
  Size(4, 3);
  Label("old ");
  TCell Value;
  Value.Text = "new";
  const struct { int Col, Row; } Outside[] = {{4, 0}, {-1, 0}, {0, 3}, {0, -1}, {-1, -1}, {100, 100}};
  for (const auto& P : Outside) {
    SCOPED_TRACE(AnsiString("position ") + P.Col + "," + P.Row);
    EXPECT_EQ(Grid->GetCell(P.Col, P.Row), nullptr);
    EXPECT_NO_THROW(Grid->SetCell(P.Col, P.Row, &Value));
  }
  for (const TCell& Cell : Grid->GetCells()) EXPECT_NE(Cell.Text, "new");
}

TEST_F(Store, GetIndexOutsideTheGridRaisesTheIndexError) {
  Size(4, 3);
  const struct {
    int Col, Row;
    const char* Detail;
  } Cases[] = {
      {4, 0, "Cell index error\n Col = 4\nRow = 0"},
      {-1, 2, "Cell index error\n Col = -1\nRow = 2"},
      {0, 3, "Cell index error\n Col = 0\nRow = 3"},
      {1, -7, "Cell index error\n Col = 1\nRow = -7"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Detail);
    try {
      Grid->GetIndex(static_cast<unsigned>(C.Col), static_cast<unsigned>(C.Row));
      ADD_FAILURE() << "no exception";
    } catch (const E_DrawGridSE& E) {
      EXPECT_EQ(E.ErrorNo, 0);
      EXPECT_EQ(E.GetErrorNo(), 0);
      EXPECT_EQ(E.GetMessage(), IndexMessage(C.Detail));
      EXPECT_STREQ(E.what(), IndexMessage(C.Detail).c_str());
    }
  }
}

TEST(E_DrawGridSE, BuildsItsThreeLineMessageAndCopiesWhole) {
  const E_DrawGridSE Zero(0, "SetCell: out of range");
  EXPECT_EQ(Zero.GetMessage(), "Exceptionclass: E_DrawGridSE\nError No. : 0\nSetCell: out of range");
  const E_DrawGridSE Three(3, "Bitmap not found");
  EXPECT_EQ(Three.GetMessage(), "Exceptionclass: E_DrawGridSE\nError No. : 3\nBitmap not found");

  E_DrawGridSE Original(1, "DrawCell: unknown style");
  Original.SetHelpContext(42);
  try {
    throw Original;
  } catch (const Exception& E) {  // caught as the platform's exception
    const auto* Grid = dynamic_cast<const E_DrawGridSE*>(&E);
    ASSERT_NE(Grid, nullptr);
    EXPECT_EQ(Grid->ErrorNo, 1);
    EXPECT_EQ(E.GetHelpContext(), 42);
    EXPECT_EQ(E.GetMessage(), "Exceptionclass: E_DrawGridSE\nError No. : 1\nDrawCell: unknown style");
  }
}

// A subclass whose RowCount answers more rows than the store was sized for:
// the index rule then reaches past the store, which the range checks catch.
class TOverstatingGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  int GetRowCount() override { return TDrawGridSE::GetRowCount() + Extra; }
  int Extra = 0;
};

TEST(StoreRangeCheck, IndexBeyondTheStoreRaisesOutOfRange) {
  TOverstatingGrid Grid(nullptr);
  Grid.SetColCount(2);
  Grid.SetRowCount(2);  // store: 3 x 3 cells
  Grid.Extra = 5;
  TCell Value;
  try {
    Grid.GetCell(0, 5);
    ADD_FAILURE() << "no exception";
  } catch (const E_DrawGridSE& E) {
    EXPECT_EQ(E.GetMessage(), IndexMessage("GetCell: out of range"));
  }
  try {
    Grid.SetCell(0, 5, &Value);
    ADD_FAILURE() << "no exception";
  } catch (const E_DrawGridSE& E) {
    EXPECT_EQ(E.GetMessage(), IndexMessage("SetCell: out of range"));
  }
  // The spare row of the store is still inside it.
  EXPECT_NE(Grid.GetCell(0, 2), nullptr);
}

TEST_F(Store, SetCellStoresADeepCopy) {
  Size(3, 3);
  TCell Value;
  Value.Text = "hello";
  Value.Style = stCheckBox;
  Value.Checked = true;
  Value.Activate = true;
  Value.Font->SetSize(17);
  Value.Items->Add("one");
  Grid->SetCell(1, 2, &Value);

  TCell* Stored = Grid->GetCell(1, 2);
  ASSERT_NE(Stored, nullptr);
  EXPECT_NE(Stored, &Value);
  EXPECT_EQ(Stored->Text, "hello");
  EXPECT_EQ(Stored->Style, stCheckBox);
  EXPECT_TRUE(Stored->Checked);
  EXPECT_FALSE(Stored->Activate);
  EXPECT_NE(Stored->Font, Value.Font);
  EXPECT_NE(Stored->Items, Value.Items);
  EXPECT_EQ(Stored->Font->GetSize(), 17);

  // The grid never keeps the given cell: changing it afterwards changes nothing.
  Value.Text = "changed";
  Value.Font->SetSize(9);
  Value.Items->Add("two");
  EXPECT_EQ(Stored->Text, "hello");
  EXPECT_EQ(Stored->Font->GetSize(), 17);
  EXPECT_EQ(Stored->Items->GetCount(), 1);
}

TEST_F(Store, SetCellGivesAComboCellTheTextOfItsItem) {
  Size(3, 3);
  TCell Value;
  Value.Style = stComboBox;
  Value.Items->Add("red");
  Value.Items->Add("green");
  Value.ItemIndex = 1;
  Value.Text = "typed";
  Grid->SetCell(2, 1, &Value);
  EXPECT_EQ(Grid->GetCell(2, 1)->Text, "green");
}

TEST_F(Store, SetCellWithTheStoredCellItselfStillClearsActivate) {
  Size(3, 3);
  TCell* Stored = Grid->GetCell(1, 1);
  Stored->Style = stComboBox;
  Stored->Items->Add("a");
  Stored->Items->Add("b");
  Stored->ItemIndex = 0;
  Stored->Text = "typed";
  Stored->Activate = true;
  Grid->SetCell(1, 1, Stored);
  EXPECT_FALSE(Stored->Activate);
  EXPECT_EQ(Stored->Text, "a");
}

TEST_F(Store, SetCellWithNullDoesNothing) {
  Size(3, 3);
  Grid->GetCell(1, 1)->Text = "kept";
  EXPECT_NO_THROW(Grid->SetCell(1, 1, nullptr));
  EXPECT_EQ(Grid->GetCell(1, 1)->Text, "kept");
}

TEST_F(Store, ChangesThroughTheCellPointerStay) {
  Size(3, 3);
  Grid->GetCell(2, 2)->Text = "direct";
  Grid->GetCell(2, 2)->UserData1 = 5;
  EXPECT_EQ(Grid->GetCell(2, 2)->Text, "direct");
  EXPECT_EQ(Grid->GetCells()[Grid->GetIndex(2, 2)].UserData1, 5);
}

TEST_F(Store, ChangingColCountMovesCellsByIndex) {
  Size(4, 2);
  TCell A;
  A.Text = "A";
  TCell B;
  B.Text = "B";
  Grid->SetCell(0, 1, &A);
  Grid->SetCell(3, 0, &B);

  Grid->SetColCount(3);
  EXPECT_EQ(TextAt(1, 1), "A");  // index 5 with a stride of 4
  EXPECT_EQ(TextAt(3, 0), "<none>");

  Grid->SetColCount(4);
  EXPECT_EQ(TextAt(0, 1), "A");
  EXPECT_EQ(TextAt(3, 0), "B");
}

TEST_F(Store, EveryCellLandsWhereItsIndexPointsAfterAColCountChange) {
  const struct { int From, To; } Changes[] = {{4, 6}, {6, 2}, {3, 3}, {5, 1}};
  for (const auto& Change : Changes) {
    SCOPED_TRACE(AnsiString("ColCount ") + Change.From + " -> " + Change.To);
    Size(Change.From, 4);
    for (std::size_t i = 0; i < Grid->Cells().size(); ++i) Grid->Cells()[i].UserData3 = static_cast<int>(i) + 1;
    Grid->SetColCount(Change.To);
    const int Stride = Grid->GetColCount() + 1;
    for (int r = 0; r < Grid->GetRowCount(); ++r)
      for (int c = 0; c < Grid->GetColCount(); ++c) {
        const int i = r * Stride + c;
        const int OldSize = (Change.From + 1) * 5;
        EXPECT_EQ(Grid->GetCell(c, r)->UserData3, i < OldSize ? i + 1 : 0) << c << "," << r;
      }
  }
}

TEST_F(Store, ShrinkingRowsKeepsTheStoresLastRow) {
  Size(3, 3);
  Label("");
  Grid->SetRowCount(2);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(Grid->GetCell(c, 2), nullptr);
  Grid->SetRowCount(3);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(TextAt(c, 2), AnsiString(c) + ",2");

  Grid->SetRowCount(1);
  Grid->SetRowCount(3);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(TextAt(c, 0), AnsiString(c) + ",0");
    EXPECT_EQ(TextAt(c, 1), AnsiString(c) + ",1");
    EXPECT_TRUE(Grid->GetCell(c, 2)->Text.IsEmpty());
  }
}

TEST_F(Store, FollowsTheCountsTheInheritedGridActuallyHas) {
  Size(3, 3);
  Grid->SetRowCount(0);
  Grid->SetColCount(-4);
  const int Rows = Grid->GetRowCount();
  const int Cols = Grid->GetColCount();
  EXPECT_GE(Rows, 0);
  EXPECT_GE(Cols, 0);
  EXPECT_EQ(Grid->GetCells().size(), static_cast<std::size_t>((Rows + 1) * (Cols + 1)));
}

TEST_F(Store, GrowingAllocatesTheExactSizeOnceAndShrinkingKeepsTheMemory) {
  Size(5, 5);
  Grid->SetRowCount(1000);
  EXPECT_EQ(Grid->GetCells().size(), 1001u * 6u);
  EXPECT_EQ(Grid->GetCells().capacity(), Grid->GetCells().size());
  Grid->SetColCount(9);
  EXPECT_EQ(Grid->GetCells().capacity(), 1001u * 10u);

  const TCell* Before = Grid->GetCells().data();
  Grid->SetRowCount(10);
  EXPECT_EQ(Grid->GetCells().size(), 11u * 10u);
  EXPECT_EQ(Grid->GetCells().data(), Before);
}

// A count whose store would exceed the grid's limit is refused before
// anything changes: an error 4 naming the counts, and the counts, the cells,
// the row height and the store's memory as they were.
TEST_F(Store, CountsBeyondTheStoresLimitAreRefusedAndChangeNothing) {
  struct TCountCase {
    const char* Name;
    bool Rows;
    int Value;
    const char* Detail;
  };
  // 15 columns: (RowCount + 1) x 16 cells, so 1048575 rows fill the limit
  // and one more row passes it.
  const TCountCase Cases[] = {
      {"RowCount INT_MAX", true, INT_MAX,
       "SetRowCount: 2147483647 rows of 15 columns need 34359738368 cells, more than the grid's limit of "
       "16777216"},
      {"ColCount INT_MAX", false, INT_MAX,
       "SetColCount: 4 rows of 2147483647 columns need 10737418240 cells, more than the grid's limit of "
       "16777216"},
      {"RowCount one row beyond", true, 1048576,
       "SetRowCount: 1048576 rows of 15 columns need 16777232 cells, more than the grid's limit of 16777216"},
  };
  for (const TCountCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    Size(15, 4);
    Label("c");
    Grid->SetDefaultRowHeight(77);
    const TCell* Cells = Grid->GetCells().data();
    const std::size_t Capacity = Grid->GetCells().capacity();
    try {
      if (C.Rows) Grid->SetRowCount(C.Value);
      else Grid->SetColCount(C.Value);
      ADD_FAILURE() << "no error";
    } catch (const E_DrawGridSE& E) {
      EXPECT_EQ(E.ErrorNo, 4);
      EXPECT_EQ(E.GetMessage(), AnsiString("Exceptionclass: E_DrawGridSE\nError No. : 4\n") + C.Detail);
    }
    EXPECT_EQ(Grid->GetColCount(), 15);
    EXPECT_EQ(Grid->GetRowCount(), 4);
    EXPECT_EQ(Grid->GetCells().size(), 16u * 5u);
    EXPECT_EQ(Grid->GetCells().data(), Cells);
    EXPECT_EQ(Grid->GetCells().capacity(), Capacity);
    EXPECT_EQ(TextAt(14, 3), "c14,3");
    EXPECT_EQ(Grid->GetDefaultRowHeight(), 77);
    EXPECT_TRUE(Grid->GetStoreReady());
  }
}

TEST_F(Store, CellsMovedByGrowingFollowTheCopyRules) {
  Size(2, 2);
  TCell* Combo = Grid->GetCell(1, 1);
  Combo->Style = stComboBox;
  Combo->Items->Add("x");
  Combo->Items->Add("y");
  Combo->ItemIndex = 1;
  Combo->Text = "typed";
  Combo->DisplayText = "painted";
  Combo->Font->SetSize(21);
  Grid->SetRowCount(50);  // more than the spare capacity: the cells move

  TCell* Moved = Grid->GetCell(1, 1);
  EXPECT_EQ(Moved->Text, "y");
  EXPECT_TRUE(Moved->DisplayText.IsEmpty());
  EXPECT_EQ(Moved->Font->GetSize(), 21);
  EXPECT_EQ(Moved->Items->GetCount(), 2);
}

// Growing a row or a column at a time moves the store to new memory only
// now and then: each move at least multiplies the room by 1.5, so the cells
// move a bounded number of times per cell added instead of once per step.
// A cell's own font and list go with its record instead of being copied.
TEST_F(Store, GrowingAStepAtATimeMovesTheCellsRarelyAndTakesTheirObjectsAlong) {
  const struct {
    const char* Name;
    bool Rows;
    int Steps;
  } Cases[] = {{"rows", true, 2000}, {"columns", false, 300}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    delete Grid;  // a fresh store: a grown one keeps its room
    Grid = new TStoreGrid(nullptr);
    Size(20, 20);
    TCell* Own = Grid->GetCell(1, 1);
    Own->Text = "own";
    Own->Font->SetSize(21);
    Own->Items->Add("item");
    const std::size_t OwnIndex = Grid->GetIndex(1, 1);
    TFont* Font = Own->Font;
    TStringList* Items = Own->Items;

    int Moves = 0;
    for (int Step = 0; Step < C.Steps; ++Step) {
      const TCell* Before = Grid->GetCells().data();
      const std::size_t Capacity = Grid->GetCells().capacity();
      if (C.Rows) Grid->SetRowCount(Grid->GetRowCount() + 1);
      else Grid->SetColCount(Grid->GetColCount() + 1);
      if (Grid->GetCells().data() == Before) continue;
      ++Moves;
      EXPECT_GE(Grid->GetCells().capacity() * 2, Capacity * 3) << "step " << Step;
    }
    // At most log1.5 of the growth: 441 to 42 441 cells, or to 6 741.
    EXPECT_LE(Moves, C.Rows ? 12 : 7);
    EXPECT_GE(Moves, 1);

    // A column count moves records by index; the record keeps its objects.
    const TCell& Moved = Grid->GetCells()[OwnIndex];
    EXPECT_EQ(Moved.Text, "own");
    EXPECT_EQ(Moved.Font, Font);
    EXPECT_EQ(Moved.Items, Items);
    EXPECT_EQ(Moved.Font->GetSize(), 21);
  }
}

// The store's default cells, and cells stored from a value that never
// changed its font or list, share the default ones.
TEST_F(Store, DefaultCellsAndCellsStoredFromThemShareTheDefaultFontAndList) {
  Size(3, 3);
  const TCell Fresh;
  TCell Value;
  Value.Text = "plain";
  Value.Style = stCheckBox;
  Grid->SetCell(1, 1, &Value);
  for (const TCell& Cell : Grid->GetCells()) {
    EXPECT_EQ(Cell.Font, Fresh.Font);
    EXPECT_EQ(Cell.Items, Fresh.Items);
  }
  EXPECT_EQ(Grid->GetCell(1, 1)->Text, "plain");
}

TEST_F(Store, IsReadyOnlyOnceACountHasBeenSet) {
  EXPECT_FALSE(Grid->GetStoreReady());
  Grid->SetColCount(3);
  EXPECT_TRUE(Grid->GetStoreReady());

  TDrawGridSE Other(nullptr);
  Other.SetRowCount(Other.GetRowCount());
  EXPECT_TRUE(Other.GetStoreReady());
}

// Counts whole-grid repaints and looks at the grid while the inherited
// setters change the counts.
class TStepGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  void Invalidate() override {
    ++Repaints;
    TDrawGridSE::Invalidate();
  }
  void GitterBewegung(TObject*) override {}

  struct TSeen {
    bool Ready;
    std::size_t StoreSize;
  };
  std::vector<TSeen> DuringCountChange;  // from the inherited count setter
  std::vector<TSeen> DuringRowHeight;    // from the row-height step
  int Repaints = 0;

protected:
  void SizeChanged(int OldColCount, int OldRowCount) override {
    DuringCountChange.push_back({GetStoreReady(), GetCells().size()});
    TDrawGridSE::SizeChanged(OldColCount, OldRowCount);
  }
  void RowHeightsChanged() override {
    DuringRowHeight.push_back({GetStoreReady(), GetCells().size()});
    TDrawGridSE::RowHeightsChanged();
  }
};

TEST(StoreSteps, SetCellRepaintsTheWholeGridAndNothingElseDoes) {
  TStepGrid Grid(nullptr);
  Grid.SetColCount(3);
  Grid.SetRowCount(3);
  TCell Value;
  Value.Text = "v";

  Grid.Repaints = 0;
  Grid.SetCell(1, 1, &Value);
  EXPECT_EQ(Grid.Repaints, 1);

  // Outside the grid, a null cell and a change through the pointer: no repaint.
  Grid.Repaints = 0;
  Grid.SetCell(3, 1, &Value);
  Grid.SetCell(-1, 0, &Value);
  Grid.SetCell(1, 1, nullptr);
  Grid.GetCell(2, 2)->Text = "direct";
  EXPECT_EQ(Grid.Repaints, 0);
}

// The order of a count change: the row height is set while the store is
// still ready; the inherited count changes with the store not ready and
// still of its old size; it is ready again, resized, afterwards.
TEST(StoreSteps, TheStoreIsNotReadyWhileTheInheritedCountChanges) {
  TStepGrid Grid(nullptr);
  Grid.SetColCount(4);
  ASSERT_TRUE(Grid.GetStoreReady());
  Grid.SetDefaultRowHeight(Grid.GetDefaultRowHeight() + 9);  // so the next SetRowCount changes it
  Grid.DuringCountChange.clear();
  Grid.DuringRowHeight.clear();

  const std::size_t Before = Grid.GetCells().size();
  Grid.SetRowCount(Grid.GetRowCount() + 2);
  ASSERT_EQ(Grid.DuringRowHeight.size(), 1u);
  EXPECT_TRUE(Grid.DuringRowHeight[0].Ready);
  ASSERT_EQ(Grid.DuringCountChange.size(), 1u);
  EXPECT_FALSE(Grid.DuringCountChange[0].Ready);
  EXPECT_EQ(Grid.DuringCountChange[0].StoreSize, Before);
  EXPECT_TRUE(Grid.GetStoreReady());
  EXPECT_EQ(Grid.GetCells().size(), static_cast<std::size_t>((Grid.GetRowCount() + 1) * 5));

  Grid.DuringCountChange.clear();
  Grid.DuringRowHeight.clear();
  Grid.SetColCount(6);
  EXPECT_TRUE(Grid.DuringRowHeight.empty());
  ASSERT_EQ(Grid.DuringCountChange.size(), 1u);
  EXPECT_FALSE(Grid.DuringCountChange[0].Ready);
  EXPECT_TRUE(Grid.GetStoreReady());
}

TEST_F(Store, EverySetRowCountResetsTheDefaultRowHeight) {
  const int Expected = Grid->GetCanvas()->TextHeight("Test") + 8;
  Size(3, 3);
  Grid->SetDefaultRowHeight(Expected + 13);
  Grid->SetColCount(4);  // the column count leaves the row height alone
  EXPECT_EQ(Grid->GetDefaultRowHeight(), Expected + 13);
  Grid->SetRowCount(Grid->GetRowCount());
  EXPECT_EQ(Grid->GetDefaultRowHeight(), Expected);
  EXPECT_EQ(Grid->GetRowHeights(1), Expected);
}

}  // namespace
