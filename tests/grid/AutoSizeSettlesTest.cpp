// Column fitting settles: with AutoSize on, a paint that fitted the columns
// leaves widths that the next paint fits to the same, so the grid does not
// measure and relay its columns again at every paint.
#include "GridPaintFixture.h"

namespace {

// Counts the changes of the column widths.
class TWidthCountingGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  int Changes = 0;

protected:
  void ColWidthsChanged() override {
    ++Changes;
    TDrawGridSE::ColWidthsChanged();
  }
};

class AutoSizeSettles : public GridPaintFixture {
protected:
  void SetUp() override {
    GridPaintFixture::SetUp();
    delete Grid;
    Grid = Counting = new TWidthCountingGrid(Form);
    Grid->SetParent(Form);
    Grid->SetBounds(10, 10, 600, 400);
    Grid->SetColCount(5);
    Grid->SetRowCount(8);
    Grid->SetDefaultColWidth(120);
    Grid->SetDefaultRowHeight(24);
  }
  int Room() const { return Grid->GetClientWidth() - Grid->GetColWidths(0) - 10; }
  TWidthCountingGrid* Counting = nullptr;
};

// The first scrollable column's content is wider than the room beside the
// fixed column, and the next column has no width: at the room's width the
// first column is not alone in view (the empty one fits beside it), at the
// content's it is. It takes the room, and keeps it paint after paint.
TEST_F(AutoSizeSettles, AFirstColumnWiderThanTheRoomKeepsTheRoomBesideAColumnOfNoWidth) {
  const char* const Long =
      "A text far too long for the grid: it runs on and on past the right edge of the view, wider than any room";
  for (int r = 0; r < Grid->GetRowCount(); ++r) {
    SetUpCell(0, r, stText, "0");
    SetUpCell(1, r, stReadOnlyText, Long);
  }
  Grid->SetColWidths(2, 0);
  Grid->SetAutoSize(true);
  Form->PaintNow();
  ASSERT_GT(Grid->GetCanvas()->TextWidth(Long), Room());
  EXPECT_EQ(Grid->GetColWidths(1), Room());
  for (int Paint = 0; Paint < 3; ++Paint) {
    SCOPED_TRACE(Paint);
    Counting->Changes = 0;
    Grid->Invalidate();
    Form->PaintNow();
    EXPECT_EQ(Grid->GetColWidths(1), Room());
    EXPECT_EQ(Counting->Changes, 0);
  }
  EXPECT_TRUE(Reported.empty());
}

}  // namespace
