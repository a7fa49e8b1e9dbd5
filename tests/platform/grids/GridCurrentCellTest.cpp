// The current cell: Col / Row through SelectCell, Selection without it,
// clicks and keys as a user gives them.
#include "GridFixture.h"

#include <string>

#include "drawgridse/platform/core/Exception.h"

namespace {

// Checks how the current cell moves and what is asked on the way. SetUp enlarges the grid and
// hooks two events, so a test can compare the cells put to OnSelectCell with the resulting Col,
// Row, Selection and scroll position. Moves come from the setters or, through TestInput, from
// clicks, drags and keys. Several tests chain their moves, each step starting from the cell the
// last one left.
class GridCurrentCell : public GridFixture {
protected:
  void SetUp() override {
    GridFixture::SetUp();
    Grid->SetColCount(10);
    Grid->SetRowCount(50);
    // Attached after the counts are set, so nothing the resizing causes ends up in Asked or
    // TopLeftChanges.
    Grid->OnSelectCell = [this](TObject*, int ACol, int ARow, bool& CanSelect) {
      Asked.push_back(TGridCoord{ACol, ARow});
      Log += "select ";
      if (ACol == RefusedCol) CanSelect = false;
    };
    Grid->OnTopLeftChanged = [this](TObject*) { ++TopLeftChanges; };
  }

  std::vector<TGridCoord> Asked;
  std::string Log;
  // No column has index -1, so the default refuses nothing.
  int RefusedCol = -1;
  int TopLeftChanges = 0;
};

TEST_F(GridCurrentCell, SettingColAndRowAsksSelectCellAndScrollsIntoView) {
  Grid->SetRow(40);
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0], (TGridCoord{1, 40}));
  EXPECT_EQ(Grid->GetRow(), 40);
  // CellRect is empty for a cell out of view but whole for a cut one, so both checks are needed:
  // not empty, and the bottom within the client area.
  const TRect r = Grid->CellRect(1, 40);
  EXPECT_FALSE(r.IsEmpty());
  EXPECT_LE(r.Bottom, Grid->GetClientHeight());
  EXPECT_EQ(TopLeftChanges, 1);
  Grid->SetCol(9);
  EXPECT_EQ(Grid->GetCol(), 9);
  EXPECT_LE(Grid->CellRect(9, 40).Right, Grid->GetClientWidth());
  EXPECT_EQ(Grid->GetSelection(), (TGridRect{9, 40, 9, 40}));
}

// Both moves are asked for, but only the row changes. LeftCol staying at 1 shows that the view
// does not scroll towards a refused cell.
TEST_F(GridCurrentCell, ARefusedMoveChangesNothing) {
  RefusedCol = 7;
  Grid->SetRow(3);
  Grid->SetCol(7);
  EXPECT_EQ(Asked.size(), 2u);
  EXPECT_EQ(Grid->GetCol(), 1);
  EXPECT_EQ(Grid->GetRow(), 3);
  EXPECT_EQ(Grid->GetLeftCol(), 1);
  EXPECT_EQ(Grid->GetSelection(), (TGridRect{1, 3, 1, 3}));
}

// Indexes start at 0, so 10 is the first column past the end. Asked stays empty because the range
// check comes before the question.
TEST_F(GridCurrentCell, ColOrRowOutsideTheGridRaises) {
  EXPECT_THROW(Grid->SetCol(10), EInvalidGridOperation);
  EXPECT_THROW(Grid->SetRow(-2), EInvalidGridOperation);
  EXPECT_TRUE(Asked.empty());
}

TEST_F(GridCurrentCell, SelectionMovesWithoutSelectCellAndWithoutScrolling) {
  Grid->SetSelection(TGridRect{8, 45, 8, 45});
  EXPECT_TRUE(Asked.empty());
  EXPECT_EQ(Grid->GetCol(), 8);
  EXPECT_EQ(Grid->GetRow(), 45);
  EXPECT_EQ(Grid->GetTopRow(), 1);
  EXPECT_EQ(Grid->GetLeftCol(), 1);
  EXPECT_EQ(TopLeftChanges, 0);
  EXPECT_EQ(Grid->CellRect(8, 45), TRect());
  // A range: the anchor at the top-left, the current cell at the bottom-right.
  Grid->SetSelection(TGridRect{2, 3, 4, 6});
  EXPECT_EQ(Grid->GetCol(), 4);
  EXPECT_EQ(Grid->GetRow(), 6);
  EXPECT_EQ(Grid->GetSelection(), (TGridRect{2, 3, 4, 6}));
  // No cell at all.
  Grid->SetSelection(TGridRect{-1, -1, -1, -1});
  EXPECT_EQ(Grid->GetCol(), -1);
  EXPECT_EQ(Grid->GetRow(), -1);
  EXPECT_TRUE(Asked.empty());
}

// Logging Col and Row inside OnMouseDown proves that the move is complete by then. The
// OnSelectCell set here replaces the one from SetUp, so Asked is not filled.
TEST_F(GridCurrentCell, AClickFocusesMovesThroughSelectCellThenFiresOnMouseDown) {
  bool focusedAtSelect = false;
  Grid->OnSelectCell = [&](TObject*, int, int, bool&) {
    focusedAtSelect = Grid->Focused();
    Log += "select ";
  };
  Grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
    Log += "down(" + std::to_string(Grid->GetCol()) + "," + std::to_string(Grid->GetRow()) + ") ";
  };
  Grid->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { Log += "up"; };
  ClickCell(3, 4);
  EXPECT_EQ(Log, "select down(3,4) up");
  EXPECT_TRUE(focusedAtSelect);
  EXPECT_TRUE(Grid->Focused());
  EXPECT_EQ(Grid->GetCol(), 3);
  EXPECT_EQ(Grid->GetRow(), 4);
}

TEST_F(GridCurrentCell, ClicksOnRefusedOrFixedCellsLeaveTheCurrentCell) {
  RefusedCol = 2;
  ClickCell(2, 3);
  ClickCell(0, 3);  // fixed column
  ClickCell(3, 0);  // fixed row
  EXPECT_EQ(Grid->GetCol(), 1);
  EXPECT_EQ(Grid->GetRow(), 1);
  ASSERT_EQ(Asked.size(), 1u);  // only the scrollable cell was asked for
}

// Pressing the button in (2, 2) moves the current cell there and accounts for the single question.
// Dragging to (4, 5) stretches only the far corner: Col and Row stay at the anchor, unlike after
// SetSelection or Shift with a key.
TEST_F(GridCurrentCell, DraggingWithRangeSelectStretchesTheSelectionWithoutMoving) {
  const TRect a = Grid->CellRect(2, 2);
  const TRect b = Grid->CellRect(4, 5);
  const TPoint pa = ToForm(a.Left + 3, a.Top + 3);
  const TPoint pb = ToForm(b.Left + 3, b.Top + 3);
  TestInput::MouseMove(Form, pa.x, pa.y);
  TestInput::MouseDown(Form, pa.x, pa.y);
  EXPECT_EQ(Grid->GetGridState(), gsSelecting);
  TestInput::MouseMove(Form, pb.x, pb.y, TShiftState() << ssLeft);
  TestInput::MouseUp(Form, pb.x, pb.y);
  EXPECT_EQ(Grid->GetGridState(), gsNormal);
  EXPECT_EQ(Grid->GetCol(), 2);
  EXPECT_EQ(Grid->GetRow(), 2);
  EXPECT_EQ(Grid->GetSelection(), (TGridRect{2, 2, 4, 5}));
  EXPECT_EQ(Asked.size(), 1u);
}

TEST_F(GridCurrentCell, KeysMoveTheCurrentCellThroughSelectCell) {
  Grid->SetFocus();
  const int page = Grid->GetVisibleRowCount();
  struct Step {
    Word Key;
    TShiftState Shift;
    int Col, Row;
  } steps[] = {
      {VK_DOWN, {}, 1, 2},
      {VK_RIGHT, {}, 2, 2},
      {VK_LEFT, {}, 1, 2},
      {VK_LEFT, {}, 1, 2},  // never onto the fixed column
      {VK_UP, {}, 1, 1},
      {VK_UP, {}, 1, 1},  // never onto the fixed row
      {VK_END, {}, 9, 1},
      {VK_HOME, {}, 1, 1},
      {VK_NEXT, {}, 1, 1 + page},
      {VK_PRIOR, {}, 1, 1},
      {VK_END, TShiftState() << ssCtrl, 9, 49},
      {VK_HOME, TShiftState() << ssCtrl, 1, 1},
  };
  for (const Step& s : steps) {
    TestInput::PressKey(Form, s.Key, s.Shift);
    EXPECT_EQ(Grid->GetCol(), s.Col) << "key " << s.Key;
    EXPECT_EQ(Grid->GetRow(), s.Row) << "key " << s.Key;
  }
  // Ten of the twelve steps change the cell; the second VK_LEFT and the second VK_UP are stopped
  // at the fixed cells. The bound is a minimum and leaves open whether a stopped key asks too.
  EXPECT_GE(Asked.size(), 9u);
}

// The view moves by the same page as the cell, so the new row is the first one shown, not merely
// visible.
TEST_F(GridCurrentCell, PageDownScrollsTheViewWithTheCell) {
  Grid->SetFocus();
  const int page = Grid->GetVisibleRowCount();
  TestInput::PressKey(Form, VK_NEXT);
  EXPECT_EQ(Grid->GetTopRow(), 1 + page);
  EXPECT_EQ(Grid->GetRow(), 1 + page);
  EXPECT_EQ(TopLeftChanges, 1);
}

TEST_F(GridCurrentCell, ARefusedKeyMoveStaysAndShiftStretches) {
  Grid->SetFocus();
  RefusedCol = 2;
  TestInput::PressKey(Form, VK_RIGHT);
  EXPECT_EQ(Grid->GetCol(), 1);
  RefusedCol = -1;
  TestInput::PressKey(Form, VK_DOWN, TShiftState() << ssShift);
  TestInput::PressKey(Form, VK_DOWN, TShiftState() << ssShift);
  // Shift keeps the anchor at (1, 1) while each key moves the current cell, so two steps down
  // select rows 1 to 3.
  EXPECT_EQ(Grid->GetSelection(), (TGridRect{1, 1, 1, 3}));
  EXPECT_EQ(Grid->GetRow(), 3);
}

TEST_F(GridCurrentCell, TabsMoveInReadingOrderOnlyWithGoTabs) {
  Grid->SetFocus();
  Grid->SetCol(9);
  TestInput::PressKey(Form, VK_TAB);
  EXPECT_EQ(Grid->GetRow(), 1);  // without goTabs the form takes Tab
  Grid->SetOptions(Grid->GetOptions() << goTabs);
  // The Tab before went to the form, which may have moved the focus away.
  Grid->SetFocus();
  TestInput::PressKey(Form, VK_TAB);
  // Tab wraps from the last column to the first scrollable one of the next row, (9, 1) to (1, 2),
  // and Shift+Tab goes back.
  EXPECT_EQ(Grid->GetCol(), 1);
  EXPECT_EQ(Grid->GetRow(), 2);
  TestInput::PressKey(Form, VK_TAB, TShiftState() << ssShift);
  EXPECT_EQ(Grid->GetCol(), 9);
  EXPECT_EQ(Grid->GetRow(), 1);
}

TEST_F(GridCurrentCell, AClickOnAPartlyVisibleCellScrollsItIntoView) {
  // 280 pixels: rows 0..10 fit, row 11 starts at 275 and is cut.
  const TRect r = Grid->CellRect(1, 11);
  // The click can only prove the scrolling if the row starts out cut.
  ASSERT_GT(r.Bottom, Grid->GetClientHeight());
  ClickCell(1, 11);
  EXPECT_EQ(Grid->GetRow(), 11);
  // One row of scrolling is enough: with row 2 on top, row 11 runs from 250 to 274.
  EXPECT_LE(Grid->CellRect(1, 11).Bottom, Grid->GetClientHeight());
  EXPECT_EQ(TopLeftChanges, 1);
}

TEST_F(GridCurrentCell, CtrlKeysMoveTheViewOrAPageOfColumns) {
  Grid->SetColCount(40);
  Grid->SetFocus();
  const int pageWidth = Grid->GetVisibleColCount();
  TestInput::PressKey(Form, VK_DOWN, TShiftState() << ssCtrl);
  EXPECT_EQ(Grid->GetTopRow(), 2);
  EXPECT_EQ(Grid->GetRow(), 1);  // the current cell stays, out of view
  TestInput::PressKey(Form, VK_NEXT, TShiftState() << ssCtrl);
  // The last row fully in view: with row 2 on top and ten rows shown, 2 + 10 - 1 = 11.
  EXPECT_EQ(Grid->GetRow(), Grid->GetTopRow() + Grid->GetVisibleRowCount() - 1);
  TestInput::PressKey(Form, VK_PRIOR, TShiftState() << ssCtrl);
  EXPECT_EQ(Grid->GetRow(), 2);
  TestInput::PressKey(Form, VK_RIGHT, TShiftState() << ssCtrl);
  EXPECT_EQ(Grid->GetCol(), 1 + pageWidth);
  EXPECT_EQ(Grid->GetLeftCol(), 1 + pageWidth);
  TestInput::PressKey(Form, VK_LEFT, TShiftState() << ssCtrl);
  EXPECT_EQ(Grid->GetCol(), 1);
  EXPECT_EQ(Grid->GetLeftCol(), 1);
}

// Left and right step through the rows here, and Home and End go to the first and last row. Col
// stays at 1 while Selection spans the scrollable columns, 1 to 9.
TEST_F(GridCurrentCell, WithRowSelectTheKeysMoveWholeRows) {
  Grid->SetOptions(Grid->GetOptions() << goRowSelect);
  Grid->SetFocus();
  const int page = Grid->GetVisibleRowCount();
  struct Step {
    Word Key;
    TShiftState Shift;
    int Row;
  } steps[] = {
      {VK_RIGHT, {}, 2},         {VK_LEFT, {}, 1}, {VK_END, {}, 49},
      {VK_NEXT, {}, 49},                                                                    // at the end
      {VK_PRIOR, {}, 49 - page}, {VK_HOME, {}, 1}, {VK_RIGHT, TShiftState() << ssCtrl, 1},  // no column pages
  };
  for (const Step& s : steps) {
    TestInput::PressKey(Form, s.Key, s.Shift);
    EXPECT_EQ(Grid->GetRow(), s.Row) << "key " << s.Key;
    EXPECT_EQ(Grid->GetCol(), 1) << "key " << s.Key;
  }
  EXPECT_EQ(Grid->GetSelection(), (TGridRect{1, 1, 9, 1}));
}

}  // namespace
