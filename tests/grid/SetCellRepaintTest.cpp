// SetCell repaints the whole grid: whatever was stored shows after the
// form's next paint, however the cells were stored between two paints and
// whatever happened to the grid meanwhile (hidden, placed on a form, moved
// to another form, a SetCell from inside a paint). The form paints only what
// was marked (ProcessPaint, not PaintNow), so a repaint that was not asked
// for leaves the old pixels.
#include "GridPaintFixture.h"

namespace {

const TColor kCellColor = RGB(250, 240, 200);
const TColor kReadOnlyColor = RGB(200, 220, 250);

class SetCellRepaint : public GridPaintFixture {
protected:
  void SetUp() override {
    GridPaintFixture::SetUp();
    Grid->SetColorCell(kCellColor);
    Grid->SetColorCellReadOnly(kReadOnlyColor);
    Form->PaintNow();
  }
  // Stores an empty cell of Style at (ACol, ARow).
  void Store(int ACol, int ARow, TCellStyle Style) {
    TCell Value;
    Value.Style = Style;
    Grid->SetCell(ACol, ARow, &Value);
  }
  // The background painted at the bottom right of cell (ACol, ARow), after
  // the form painted what was marked.
  TColor Shown(int ACol, int ARow) {
    Form->ProcessPaint();
    const TRect r = FormRect(ACol, ARow);
    return Screen()->GetPixels(r.Right - 3, r.Bottom - 3);
  }
};

TEST_F(SetCellRepaint, EveryCellStoredBetweenTwoPaintsShows) {
  const TGridCoord Cells[] = {{2, 2}, {3, 4}, {1, 7}};
  for (int Round = 0; Round < 3; ++Round) {
    SCOPED_TRACE(Round);
    const bool ReadOnly = Round % 2 == 0;
    for (const TGridCoord& C : Cells) Store(C.X, C.Y, ReadOnly ? stReadOnlyText : stEdit);
    EXPECT_TRUE(Form->NeedsPaint());
    for (const TGridCoord& C : Cells) EXPECT_EQ(Shown(C.X, C.Y), ReadOnly ? kReadOnlyColor : kCellColor);
    EXPECT_FALSE(Form->NeedsPaint());
  }
}

TEST_F(SetCellRepaint, CellsStoredWhileTheGridWasHiddenShowWithIt) {
  Store(2, 2, stReadOnlyText);
  ASSERT_EQ(Shown(2, 2), kReadOnlyColor);
  Store(2, 2, stEdit);
  Grid->SetVisible(false);
  Form->ProcessPaint();
  Store(3, 3, stReadOnlyText);
  Grid->SetVisible(true);
  EXPECT_EQ(Shown(2, 2), kCellColor);
  EXPECT_EQ(Shown(3, 3), kReadOnlyColor);
}

TEST_F(SetCellRepaint, CellsStoredOffTheFormShowOnTheFormTheGridGoesTo) {
  Grid->SetParent(nullptr);
  Store(2, 2, stReadOnlyText);
  Store(3, 3, stReadOnlyText);
  Form->ProcessPaint();
  Grid->SetParent(Form);
  EXPECT_EQ(Shown(2, 2), kReadOnlyColor);
  EXPECT_EQ(Shown(3, 3), kReadOnlyColor);

  // Stored on this form, then moved to another before either painted.
  Store(2, 2, stEdit);
  auto Other = std::make_unique<TForm>(nullptr);
  Other->SetBounds(0, 0, 800, 600);
  Grid->SetParent(Other.get());
  Store(3, 3, stEdit);
  Other->ProcessPaint();
  const TRect r2 = FormRect(2, 2), r3 = FormRect(3, 3);
  TCanvas OtherScreen(Other->GetSurface());
  EXPECT_EQ(OtherScreen.GetPixels(r2.Right - 3, r2.Bottom - 3), kCellColor);
  EXPECT_EQ(OtherScreen.GetPixels(r3.Right - 3, r3.Bottom - 3), kCellColor);
  Grid->SetParent(Form);
}

// The activation paint of a read-only cell reports it to the host, whose
// handler stores another cell: the grid is being painted, so that cell is
// painted by the form's next pass of the same ProcessPaint.
TEST_F(SetCellRepaint, ACellStoredDuringAPaintShowsAfterIt) {
  Store(2, 2, stEdit);
  ASSERT_EQ(Shown(2, 2), kCellColor);
  TCell* Current = Cell(3, 3);
  Current->Style = stReadOnlyText;
  int Entered = 0;
  Grid->OnEnterCell = TCellEvent([&](TObject*, TCell&, int, int) {
    ++Entered;
    Store(2, 2, stReadOnlyText);
  });
  MakeCurrent(3, 3);
  Current->Activate = true;
  Store(4, 4, stEdit);  // marks the grid for the paint that activates
  Form->ProcessPaint();
  ASSERT_EQ(Entered, 1);
  EXPECT_FALSE(Form->NeedsPaint());
  EXPECT_EQ(Shown(2, 2), kReadOnlyColor);
}

// A derived grid may paint or count repaints its own way: it is asked for
// one for every cell stored.
TEST(SetCellRepaintDerived, ADerivedGridIsAskedForEveryCellStored) {
  class TCountingGrid : public TDrawGridSE {
  public:
    using TDrawGridSE::TDrawGridSE;
    void Invalidate() override {
      ++Repaints;
      TDrawGridSE::Invalidate();
    }
    int Repaints = 0;
  };
  std::unique_ptr<TForm> Form(new TForm(nullptr));
  Form->SetBounds(0, 0, 400, 300);
  auto* Grid = new TCountingGrid(Form.get());
  Grid->SetParent(Form.get());
  Grid->SetBounds(0, 0, 300, 200);
  Grid->SetColCount(4);
  Grid->SetRowCount(4);
  TCell Value;
  Grid->Repaints = 0;
  for (int i = 0; i < 3; ++i) Grid->SetCell(1 + i, 1, &Value);
  EXPECT_EQ(Grid->Repaints, 3);
}

}  // namespace
