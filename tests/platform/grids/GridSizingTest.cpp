// Border dragging by the user (goColSizing, goRowSizing) in the fixed row
// and column.
#include "GridFixture.h"

namespace {

using GridSizing = GridFixture;

TEST_F(GridSizing, DraggingAColumnBorderInTheFixedRowSetsItsWidth) {
  Grid->SetOptions(Grid->GetOptions() << goColSizing);
  int downs = 0;
  Grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
  // Column 2 spans 130..193 with its line at 194; the press is just right of it.
  const TPoint border = ToForm(195, 10);
  TestInput::MouseMove(Form, border.x, border.y);
  EXPECT_EQ(Grid->GetCursor(), crHSplit);
  TestInput::MouseDown(Form, border.x, border.y);
  EXPECT_EQ(Grid->GetGridState(), gsColSizing);
  TestInput::MouseMove(Form, border.x + 30, border.y, TShiftState() << ssLeft);
  TestInput::MouseUp(Form, border.x + 30, border.y);
  EXPECT_EQ(Grid->GetColWidths(2), 64 + 30 + 1);
  EXPECT_EQ(Grid->GetGridState(), gsNormal);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(Grid->GetCol(), 1);  // the press selected nothing
  // Away from the border the grid gives the cursor back.
  const TPoint inside = ToForm(100, 10);
  TestInput::MouseMove(Form, inside.x, inside.y);
  EXPECT_EQ(Grid->GetCursor(), crDefault);
}

TEST_F(GridSizing, WithoutTheOptionsABorderIsJustACell) {
  Grid->SetCursor(crHandPoint);
  const TPoint border = ToForm(193, 30);
  TestInput::MouseMove(Form, border.x, border.y);
  EXPECT_EQ(Grid->GetCursor(), crHandPoint);  // the application's cursor stays
  TestInput::MouseDown(Form, border.x, border.y);
  TestInput::MouseUp(Form, border.x, border.y);
  EXPECT_EQ(Grid->GetColWidths(2), 64);
  EXPECT_EQ(Grid->GetCol(), 2);
}

TEST_F(GridSizing, DraggingARowBorderInTheFixedColumnSetsItsHeight) {
  Grid->SetOptions(Grid->GetOptions() << goRowSizing);
  // Row 1 spans 25..48 with its line at 49.
  const TPoint border = ToForm(20, 49);
  TestInput::MouseMove(Form, border.x, border.y);
  EXPECT_EQ(Grid->GetCursor(), crVSplit);
  TestInput::MouseDown(Form, border.x, border.y);
  TestInput::MouseMove(Form, border.x, border.y - 10, TShiftState() << ssLeft);
  TestInput::MouseUp(Form, border.x, border.y - 10);
  EXPECT_EQ(Grid->GetRowHeights(1), 14);
}

}  // namespace
