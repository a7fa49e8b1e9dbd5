// Scrolling: the scroll messages, the drawn scroll bars under the mouse, the
// wheel, and OnTopLeftChanged for every change of the view.
#include "GridFixture.h"

#include <functional>
#include <string>

#include "drawgridse/platform/controls/TControlRef.h"

namespace {

// Drives a grid through scroll messages, bar presses, thumb drags and the wheel, and checks the
// view by its top row and left column. SetUp makes the grid too large for its client area and
// counts view changes in Changes, so tests can check that a move is reported and that a request
// without effect is not. VScroll sends raw messages, while PressFrame and ReleaseFrame act on the
// drawn bars in frame coordinates. MaxTopRow scrolls the real grid to find the limit, so its moves
// count as changes too. The last test replaces the counting handler with one that deletes the grid
// or its form.
class GridScroll : public GridFixture {
protected:
  void SetUp() override {
    GridFixture::SetUp();
    Grid->SetColCount(20);
    Grid->SetRowCount(100);
    // Installed after the counts are set, so sizing the grid here adds nothing to Changes.
    Grid->OnTopLeftChanged = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Grid);
      ++Changes;
    };
  }
  // The message carries the position in the high word beside the code in the low word. The cast
  // widens Pos before the shift, so a position of 32768 or more does not run into the sign bit of
  // an int.
  LRESULT VScroll(WPARAM Code, int Pos = 0) {
    return Grid->Perform(WM_VSCROLL, Code | (static_cast<WPARAM>(Pos) << 16), 0);
  }
  // Asks for a row past the end, reads where the grid stops, then puts the old top row back. Away
  // from the limit this raises OnTopLeftChanged on the way there and back, so a test that counts
  // changes must reset Changes afterwards; at the limit nothing moves and the count stays as it
  // was.
  int MaxTopRow() {
    const int top = Grid->GetTopRow();
    Grid->SetTopRow(Grid->GetRowCount());
    const int max = Grid->GetTopRow();
    Grid->SetTopRow(top);
    return max;
  }
  int Changes = 0;
};

TEST_F(GridScroll, VerticalScrollMessagesMoveTopRow) {
  const int page = Grid->GetVisibleRowCount();
  const int max = MaxTopRow();
  // Drops the changes that MaxTopRow has just caused.
  Changes = 0;
  struct Case {
    WPARAM Code;
    int Pos;
    int Top;
  } cases[] = {
      {SB_LINEDOWN, 0, 2},     {SB_LINEDOWN, 0, 3},        {SB_LINEUP, 0, 2}, {SB_PAGEDOWN, 0, 2 + page},
      {SB_PAGEUP, 0, 2},       {SB_THUMBPOSITION, 40, 41},  // positions count from the first scrollable row
      {SB_THUMBTRACK, 10, 41},                              // ignored without goThumbTracking
      {SB_BOTTOM, 0, max},     {SB_LINEDOWN, 0, max},       // at the limit: no change
      {SB_TOP, 0, 1},          {SB_LINEUP, 0, 1},
  };
  // Derived from the table: a step counts only if its top row differs from the one before. The
  // ignored thumb track, the line down at the end and the line up at the start add nothing, which
  // leaves 8.
  int expectedChanges = 0;
  int last = Grid->GetTopRow();
  for (const Case& c : cases) {
    VScroll(c.Code, c.Pos);
    EXPECT_EQ(Grid->GetTopRow(), c.Top) << "code " << c.Code;
    if (c.Top != last) ++expectedChanges;
    last = c.Top;
  }
  EXPECT_EQ(Changes, expectedChanges);
  Grid->SetOptions(Grid->GetOptions() << goThumbTracking);
  VScroll(SB_THUMBTRACK, 10);
  EXPECT_EQ(Grid->GetTopRow(), 11);
}

TEST_F(GridScroll, HorizontalScrollMessagesMoveLeftCol) {
  Grid->Perform(WM_HSCROLL, SB_LINERIGHT, 0);
  EXPECT_EQ(Grid->GetLeftCol(), 2);
  Grid->Perform(WM_HSCROLL, SB_RIGHT, 0);
  const int max = Grid->GetLeftCol();
  EXPECT_GT(max, 2);
  // At the right limit the last column, 19, is in view up to its right edge.
  EXPECT_LE(Grid->CellRect(19, 1).Right, Grid->GetClientWidth());
  Grid->Perform(WM_HSCROLL, SB_LEFT, 0);
  EXPECT_EQ(Grid->GetLeftCol(), 1);
  EXPECT_EQ(Changes, 3);
  EXPECT_EQ(Grid->GetTopRow(), 1);
}

TEST_F(GridScroll, ScrollBarsShowOnlyWhileThereIsSomethingToScroll) {
  EXPECT_TRUE(Grid->IsScrollBarShown(sbVertical));
  EXPECT_TRUE(Grid->IsScrollBarShown(sbHorizontal));
  // The bars lie outside the client area: 400 - 2 x 2 border - 16.
  EXPECT_EQ(Grid->GetClientWidth(), 380);
  EXPECT_EQ(Grid->GetClientHeight(), 280);
  // Three columns of 64 pixels and their lines take 195 of 380, so the horizontal bar goes and its
  // 16 pixels return to the client height: 280 + 16 = 296.
  Grid->SetColCount(3);
  EXPECT_FALSE(Grid->IsScrollBarShown(sbHorizontal));
  EXPECT_EQ(Grid->GetClientHeight(), 296);
  // The 100 rows still do not fit, but the vertical bar is no longer allowed, so the width grows
  // to 400 - 4 = 396.
  Grid->SetScrollBars(ssHorizontal);
  EXPECT_FALSE(Grid->IsScrollBarShown(sbVertical));
  EXPECT_EQ(Grid->GetClientWidth(), 396);
}

TEST_F(GridScroll, ClickingTheArrowsAndPageAreasScrolls) {
  const TRect bar = Grid->GetScrollBar(sbVertical).GetBounds();  // frame coordinates
  const int x = (bar.Left + bar.Right) / 2;
  std::string mouseEvents;
  Grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { mouseEvents += "down "; };
  Grid->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { mouseEvents += "up "; };

  PressFrame(x, bar.Bottom - 3);  // the down arrow
  ReleaseFrame(x, bar.Bottom - 3);
  EXPECT_EQ(Grid->GetTopRow(), 2);
  PressFrame(x, bar.Top + 3);  // the up arrow
  ReleaseFrame(x, bar.Top + 3);
  EXPECT_EQ(Grid->GetTopRow(), 1);
  const int page = Grid->GetVisibleRowCount();
  // Twenty pixels up from the end is clear of the down arrow, and below the thumb because the view
  // is back at the first row.
  PressFrame(x, bar.Bottom - 20);  // the page area below the thumb
  ReleaseFrame(x, bar.Bottom - 20);
  EXPECT_EQ(Grid->GetTopRow(), 1 + page);
  EXPECT_EQ(Changes, 3);
  // Scroll bars are the frame's: the cells never hear of these presses.
  EXPECT_EQ(mouseEvents, "");
  EXPECT_EQ(Grid->GetRow(), 1);
}

TEST_F(GridScroll, HoldingAnArrowRepeats) {
  const TRect bar = Grid->GetScrollBar(sbVertical).GetBounds();
  const int x = (bar.Left + bar.Right) / 2;
  PressFrame(x, bar.Bottom - 3);
  EXPECT_EQ(Grid->GetTopRow(), 2);
  // The press itself made the first step, to row 2. Time for the initial delay and three repeats
  // must bring at least three more, hence 5 or beyond.
  TestInput::AdvanceTime(400 + 50 * 3);
  const int held = Grid->GetTopRow();
  EXPECT_GE(held, 5);
  ReleaseFrame(x, bar.Bottom - 3);
  TestInput::AdvanceTime(500);
  EXPECT_EQ(Grid->GetTopRow(), held);
  EXPECT_EQ(Grid->GetGridState(), gsNormal);
}

TEST_F(GridScroll, DraggingTheThumbScrollsOnRelease) {
  const TGridScrollBar& bar = Grid->GetScrollBar(sbVertical);
  const TRect thumb = bar.PartRect(sbpThumb);
  ASSERT_FALSE(thumb.IsEmpty());
  const int x = (thumb.Left + thumb.Right) / 2;
  const int y = thumb.Top + 2;
  PressFrame(x, y);
  EXPECT_EQ(Grid->GetGridState(), gsScrolling);
  // The thumb can move by the track's length less its own, so this distance takes it from the
  // first position to the last.
  const int travel = bar.TrackLength() - bar.ThumbLength();
  const TPoint end = FrameToForm(x, y + travel);  // to the bottom of the track
  TestInput::MouseMove(Form, end.x, end.y, TShiftState() << ssLeft);
  EXPECT_EQ(Grid->GetTopRow(), 1);  // no thumb tracking: the view waits
  // The bar is held by reference and shows the dragged position at once, although the top row has
  // not moved yet.
  EXPECT_EQ(bar.GetPosition(), bar.GetMax());
  TestInput::MouseUp(Form, end.x, end.y);
  // The view already stands at the limit, so MaxTopRow moves nothing here and the count below
  // still sees the release alone.
  EXPECT_EQ(Grid->GetTopRow(), MaxTopRow());
  EXPECT_EQ(Changes, 1);
}

TEST_F(GridScroll, ThumbTrackingFollowsTheDrag) {
  Grid->SetOptions(Grid->GetOptions() << goThumbTracking);
  const TGridScrollBar& bar = Grid->GetScrollBar(sbVertical);
  const TRect thumb = bar.PartRect(sbpThumb);
  const int x = (thumb.Left + thumb.Right) / 2;
  PressFrame(x, thumb.Top + 2);
  const int half = (bar.TrackLength() - bar.ThumbLength()) / 2;
  const TPoint mid = FrameToForm(x, thumb.Top + 2 + half);
  TestInput::MouseMove(Form, mid.x, mid.y, TShiftState() << ssLeft);
  const int top = Grid->GetTopRow();
  // Half the travel is near the middle of the 100 rows; the wide range leaves room for thumb size
  // and rounding.
  EXPECT_GT(top, 30);
  EXPECT_LT(top, 70);
  TestInput::MouseUp(Form, mid.x, mid.y);
  EXPECT_EQ(Grid->GetTopRow(), top);
}

TEST_F(GridScroll, TheWheelScrollsThreeRowsANotchAndLeavesTheCurrentCell) {
  const TPoint p = ToForm(100, 100);
  TestInput::Wheel(Form, p.x, p.y, -WHEEL_DELTA);
  EXPECT_EQ(Grid->GetTopRow(), 4);
  TestInput::Wheel(Form, p.x, p.y, -2 * WHEEL_DELTA);
  EXPECT_EQ(Grid->GetTopRow(), 10);
  TestInput::Wheel(Form, p.x, p.y, WHEEL_DELTA);
  EXPECT_EQ(Grid->GetTopRow(), 7);
  EXPECT_EQ(Grid->GetRow(), 1);
  // Three turns give four changes, because the double notch scrolls and reports once for each
  // notch.
  EXPECT_EQ(Changes, 4);
}

TEST_F(GridScroll, FixedRowsAndColumnsNeverScrollAway) {
  VScroll(SB_BOTTOM);
  Grid->Perform(WM_HSCROLL, SB_RIGHT, 0);
  EXPECT_EQ(Grid->CellRect(0, 0).TopLeft(), TPoint(0, 0));
  EXPECT_EQ(Grid->MouseCoord(5, 5), (TGridCoord{0, 0}));
  // The first scrolled cell starts one pixel past the fixed cell's edge, after the grid line
  // between them.
  EXPECT_EQ(Grid->CellRect(0, Grid->GetTopRow()).Top, Grid->CellRect(0, 0).Bottom + 1);
  EXPECT_EQ(Grid->CellRect(Grid->GetLeftCol(), 0).Left, Grid->CellRect(0, 0).Right + 1);
}

TEST_F(GridScroll, AMillionRowsMapOntoSixteenBitThumbPositions) {
  Grid->SetRowCount(1000000);
  const TGridScrollBar& bar = Grid->GetScrollBar(sbVertical);
  EXPECT_EQ(bar.GetMax(), 32767);
  VScroll(SB_THUMBPOSITION, 32767);
  EXPECT_EQ(Grid->GetTopRow(), MaxTopRow());
  VScroll(SB_THUMBPOSITION, 16384);
  // One thumb position stands for about 30 rows (1000000 / 32767), so a position can only be met
  // roughly; 100 rows allow for some three positions.
  EXPECT_NEAR(Grid->GetTopRow(), 500000, 100);
  EXPECT_NEAR(bar.GetPosition(), 16384, 1);
}

TEST_F(GridScroll, HorizontalPagesLinesAndThumb) {
  Grid->SetColCount(30);
  const int page = Grid->GetVisibleColCount();
  struct Case {
    WPARAM Code;
    int Pos;
    int Left;
  } cases[] = {
      {SB_PAGERIGHT, 0, 1 + page}, {SB_LINELEFT, 0, page},       {SB_THUMBPOSITION, 10, 11},
      {SB_PAGELEFT, 0, 11 - page}, {SB_ENDSCROLL, 0, 11 - page},  // only ends a drag
  };
  // From column 1 the view goes to 1 + page, back one to page, to 10 + 1 = 11, then to 11 - page.
  // The final code moves nothing, which leaves four changes.
  for (const Case& c : cases) {
    Grid->Perform(WM_HSCROLL, c.Code | (static_cast<WPARAM>(c.Pos) << 16), 0);
    EXPECT_EQ(Grid->GetLeftCol(), c.Left) << "code " << c.Code;
  }
  EXPECT_EQ(Changes, 4);
}

TEST_F(GridScroll, AGrowingGridPullsTheViewBackAndReportsIt) {
  // Far past the end on purpose: the grid stops at its last possible top row, where any gain in
  // height must pull the view back.
  Grid->SetTopRow(1000);
  const int top = Grid->GetTopRow();
  Changes = 0;
  Grid->SetHeight(600);
  EXPECT_LT(Grid->GetTopRow(), top);
  EXPECT_EQ(Changes, 1);
  Grid->SetRowCount(10);  // everything fits now
  EXPECT_EQ(Grid->GetTopRow(), 1);
  EXPECT_EQ(Changes, 2);
}

TEST_F(GridScroll, TheWheelStopsAtTheTopAndTakesColumnsWithShift) {
  const TPoint p = ToForm(100, 100);
  TestInput::Wheel(Form, p.x, p.y, WHEEL_DELTA);
  EXPECT_EQ(Grid->GetTopRow(), 1);
  EXPECT_EQ(Changes, 0);
  TestInput::Wheel(Form, p.x, p.y, -WHEEL_DELTA, TShiftState() << ssShift);
  EXPECT_EQ(Grid->GetLeftCol(), 4);
  EXPECT_EQ(Grid->GetTopRow(), 1);
  EXPECT_EQ(Changes, 1);
}

// The host's OnTopLeftChanged may destroy the grid, or its form, whatever
// moved the view: nothing of the grid is touched after the handler.
TEST_F(GridScroll, OnTopLeftChangedMayDestroyTheGridOrItsForm) {
  // Prepare brings the grid to its starting point before the deleting handler is installed; Move
  // must then change the view. Both read Form and Grid through this, so they act on the controls
  // made by the latest SetUp.
  struct TCase {
    const char* Name;
    std::function<void()> Prepare;
    std::function<void()> Move;
  };
  const auto nothing = [] {};
  const auto scrolledToTheEnd = [this] { Grid->SetTopRow(1000); };
  const TCase Cases[] = {
      {"a click on the down arrow", nothing,
       [this] {
         const TRect bar = Grid->GetScrollBar(sbVertical).GetBounds();
         const int x = (bar.Left + bar.Right) / 2;
         const TPoint p = FrameToForm(x, bar.Bottom - 3);
         TestInput::Click(Form, p.x, p.y);
       }},
      {"the wheel", nothing,
       [this] {
         const TPoint p = ToForm(100, 100);
         // Two notches would scroll twice, but the first destroys the grid, so the second must not
         // be carried out.
         TestInput::Wheel(Form, p.x, p.y, -2 * WHEEL_DELTA);
       }},
      {"Page Down", [this] { Grid->SetFocus(); }, [this] { TestInput::PressKey(Form, VK_NEXT); }},
      {"fewer rows while scrolled to the end", scrolledToTheEnd, [this] { Grid->SetRowCount(10); }},
      {"a taller grid while scrolled to the end", scrolledToTheEnd, [this] { Grid->SetHeight(600); }},
      {"a new count of fixed rows", [this] { Grid->SetTopRow(10); }, [this] { Grid->SetFixedRows(2); }},
  };
  for (const bool WholeForm : {false, true}) {
    for (const TCase& K : Cases) {
      SCOPED_TRACE(std::string(K.Name) + (WholeForm ? ", destroying the form" : ", destroying the grid"));
      // Each case destroys its controls, so the next needs a new form and grid.
      TearDown();
      SetUp();
      Form->Show();
      K.Prepare();
      // These references turn empty when their control is destroyed, which the plain pointers Form
      // and Grid do not.
      TControlRef form(Form);
      TControlRef grid(Grid);
      int resized = 0;
      int moves = 0;
      Grid->OnResize = [&](TObject*) { ++resized; };
      Grid->OnTopLeftChanged = [&](TObject*) {
        ++moves;
        if (WholeForm) delete form.Get();
        else delete grid.Get();
      };
      K.Move();
      // Runs whatever the move left queued, so late work on the destroyed controls would show up
      // here.
      Application->ProcessMessages();
      EXPECT_EQ(moves, 1);
      EXPECT_FALSE(grid);
      EXPECT_EQ(static_cast<bool>(form), !WholeForm);
      EXPECT_EQ(resized, 0) << "no OnResize from a grid that is gone";
      // The form was deleted through the reference, so the member would still hold its old address
      // at the next TearDown.
      if (WholeForm) Form = nullptr;
    }
  }
}

}  // namespace
