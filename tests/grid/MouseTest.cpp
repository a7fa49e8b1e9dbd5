// Mouse handling: the border zone and its split cursor, the refusal of
// selection in it, the column-border drag (editor removed, guide line, new
// width) and the host's mouse events, all through real mouse input.
#include <stdexcept>

#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/platform/graphics/Resources.h"
#include "drawgridse/platform/graphics/TBitmap.h"
#include "tests/grid/GridInputFixture.h"

namespace {

// One mouse event as the host saw it.
struct TMouseReport {
  std::string Event;
  TObject* Sender;
  TMouseButton Button;
  int X;
  int Y;
};

class Mouse : public GridInputFixture {
protected:
  void SetUp() override {
    GridInputFixture::SetUp();
    AllStyle(stReadOnlyText);
    Grid->OnMouseMove = TMouseMoveEvent([this](TObject* Sender, TShiftState, int X, int Y) {
      Mice.push_back({"move", Sender, mbLeft, X, Y});
    });
    Grid->OnMouseDown = TMouseEvent([this](TObject* Sender, TMouseButton Button, TShiftState, int X, int Y) {
      Mice.push_back({"down", Sender, Button, X, Y});
    });
    Grid->OnMouseUp = TMouseEvent([this](TObject* Sender, TMouseButton Button, TShiftState, int X, int Y) {
      Mice.push_back({"up", Sender, Button, X, Y});
    });
  }
  // The x of the border right of column ACol (its grid line), and a y in row ARow.
  int BorderX(int ACol) const { return Grid->CellRect(ACol, 0).Right; }
  int RowY(int ARow) const {
    const TRect R = Grid->CellRect(1, ARow);
    return (R.Top + R.Bottom) / 2;
  }
  int MidX(int ACol) const {
    const TRect R = Grid->CellRect(ACol, 0);
    return (R.Left + R.Right) / 2;
  }
  int Count(const char* Event) const {
    int n = 0;
    for (const TMouseReport& M : Mice) n += M.Event == Event;
    return n;
  }

  std::vector<TMouseReport> Mice;
};

// --- The border zone ----------------------------------------------------------------

TEST_F(Mouse, TheSplitCursorShowsWithin3PixelsOfABorderInRow0) {
  const struct {
    const char* Name;
    int Dx;
    bool Zone;
  } Cases[] = {{"on the line", 0, true},
               {"2 left", -2, true},
               {"3 left", -3, false},
               {"3 right", 3, true},
               {"4 right", 4, false}};
  // The line is one pixel wide and counts with the column on its left: the
  // points 3 pixels to each side lie in different columns from 2 pixels
  // left of the line to 3 pixels right of it.
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    MoveTo(BorderX(1) + C.Dx, RowY(0));
    EXPECT_EQ(Grid->GetOverColBorder(), C.Zone);
    EXPECT_EQ(Grid->GetCursor(), C.Zone ? crHSplit : crDefault);
  }
  MoveTo(MidX(2), RowY(0));
  EXPECT_EQ(Grid->GetCursor(), crDefault);
}

TEST_F(Mouse, TheZoneLiesInRow0OnlyUnlessColChangeFirstRowOnlyIsOff) {
  MoveTo(BorderX(2), RowY(3));
  EXPECT_FALSE(Grid->GetOverColBorder());
  EXPECT_EQ(Grid->GetCursor(), crDefault);
  Grid->SetColChangeFirstRowOnly(false);
  MoveTo(BorderX(2), RowY(3));
  EXPECT_TRUE(Grid->GetOverColBorder());
  EXPECT_EQ(Grid->GetCursor(), crHSplit);
}

TEST_F(Mouse, TheRightEdgeOfTheLastColumnCounts) {
  MoveTo(BorderX(kCols - 1) + 1, RowY(0));
  EXPECT_TRUE(Grid->GetOverColBorder());
  EXPECT_EQ(Grid->GetCursor(), crHSplit);
}

TEST_F(Mouse, AClickInTheZoneSelectsNothing) {
  MakeCurrent(1, 2);
  Grid->SetColChangeFirstRowOnly(false);
  const TPoint P = ToForm(BorderX(2) - 1, RowY(3));
  TestInput::Click(Form, P.x, P.y);
  EXPECT_EQ(Current(), (TGridCoord{1, 2}));
  EXPECT_TRUE(Entered().empty());
  ReleaseAt(0, 0);
}

TEST_F(Mouse, AClickOnACellThatIsNotSelectableLeavesTheCurrentCell) {
  MakeCurrent(1, 2);
  Cell(3, 4)->Selectable = false;
  ClickCellCorner(3, 4);
  EXPECT_EQ(Current(), (TGridCoord{1, 2}));
  ClickCellCorner(2, 4);
  EXPECT_EQ(Current(), (TGridCoord{2, 4}));
  EXPECT_EQ(Entered(), (std::vector<TGridCoord>{{2, 4}}));
}

TEST_F(Mouse, WithAutoSizeTheCursorStaysButTheZoneStillRefusesSelection) {
  Grid->SetAutoSize(true);
  Grid->SetColChangeFirstRowOnly(false);
  MakeCurrent(1, 2);
  const int X = BorderX(2) - 1;
  MoveTo(X, RowY(3));
  EXPECT_TRUE(Grid->GetOverColBorder());
  EXPECT_EQ(Grid->GetCursor(), crDefault);
  PressAt(X, RowY(3));
  EXPECT_FALSE(Grid->GetColSizing()) << "AutoSize starts no drag";
  MoveTo(X + 40, RowY(3));
  ReleaseAt(X + 40, RowY(3));
  EXPECT_EQ(Current(), (TGridCoord{1, 2}));
}

TEST_F(Mouse, TheZoneAtTheLeftClientEdgeStartsNoDrag) {
  Grid->SetColChangeFirstRowOnly(false);
  MoveTo(1, RowY(3));
  EXPECT_TRUE(Grid->GetOverColBorder());
  PressAt(1, RowY(3));
  EXPECT_FALSE(Grid->GetColSizing());
  ReleaseAt(1, RowY(3));
}

// --- Dragging a border --------------------------------------------------------------

TEST_F(Mouse, DraggingABorderSetsTheColumnsWidth) {
  const int Left = Grid->CellRect(1, 0).Left;
  MoveTo(BorderX(1), RowY(0));
  PressAt(BorderX(1), RowY(0));
  EXPECT_TRUE(Grid->GetColSizing());
  EXPECT_EQ(Grid->GetSizingCol(), 1);
  MoveTo(Left + 100, RowY(0));
  EXPECT_TRUE(Grid->GetColSizing());
  // Away from the border, the drag alone refuses every cell.
  ASSERT_FALSE(Grid->GetOverColBorder());
  EXPECT_FALSE(Grid->SelectCell(3, 3));
  ReleaseAt(Left + 100, RowY(0));
  EXPECT_FALSE(Grid->GetColSizing());
  EXPECT_EQ(Grid->GetColWidths(1), 100);
  EXPECT_EQ(Current(), (TGridCoord{1, 1})) << "the press selected no cell";
}

TEST_F(Mouse, ReleasingLeftOfTheColumnGivesWidth0) {
  const int Left = Grid->CellRect(2, 0).Left;
  MoveTo(BorderX(2), RowY(0));
  PressAt(BorderX(2), RowY(0));
  MoveTo(Left - 30, RowY(0));
  ReleaseAt(Left - 30, RowY(0));
  EXPECT_EQ(Grid->GetColWidths(2), 0);
}

// A check box's bitmap is 12 pixels wide. In a column dragged down to 6 the
// part of it that fits shows, and nothing of it lands right of the column:
// the grid line and the next column keep their colours, and right of the
// last column the grid's empty area keeps the grid's colour.
TEST_F(Mouse, ACheckBoxInAColumnDraggedNarrowPaintsOnlyInsideIt) {
  TBitmap Box;
  Box.LoadFromResourceName(HInstance, "CHKBOXCHECK");
  const TColor Line = Grid->GetOptions().Contains(goVertLine) ? clSilver : ColorToRGB(Grid->GetColor());
  for (int Col : {2, kCols - 1}) {
    SCOPED_TRACE(Col);
    for (int r = 1; r < kRows; ++r) {
      Cell(Col, r)->Style = stCheckBox;
      Cell(Col, r)->Checked = true;
    }
    const int Left = Grid->CellRect(Col, 0).Left;
    MoveTo(BorderX(Col), RowY(0));
    PressAt(BorderX(Col), RowY(0));
    MoveTo(Left + 6, RowY(0));
    ReleaseAt(Left + 6, RowY(0));
    ASSERT_EQ(Grid->GetColWidths(Col), 6);
    Paint();

    const TRect R = Grid->CellRect(Col, 2);
    const TColor Beyond = Col == kCols - 1 ? ColorToRGB(Grid->GetColor())
                                           : ColorToRGB(Grid->GetColorCellReadOnly());
    const int BoxTop = R.Top + (R.Height() - Box.GetHeight()) / 2;
    for (int y = R.Top; y < R.Bottom; ++y) {
      const TPoint LineAt = ToForm(R.Right, y);
      EXPECT_EQ(Form->GetPixel(LineAt.x, LineAt.y), Line) << "the grid line at y " << y;
      for (int x = R.Right + 1; x < R.Right + 1 + Box.GetWidth(); ++x) {
        const TPoint P = ToForm(x, y);
        EXPECT_EQ(Form->GetPixel(P.x, P.y), Beyond) << x << "," << y;
      }
    }
    // The box starts one pixel inside the cell; its first five columns fit.
    for (int y = 0; y < Box.GetHeight(); ++y)
      for (int x = 0; x < R.Width() - 1; ++x) {
        const TPoint P = ToForm(R.Left + 1 + x, BoxTop + y);
        EXPECT_EQ(Form->GetPixel(P.x, P.y), Box.GetCanvas()->GetPixels(x, y)) << x << "," << y;
      }
  }
}

TEST_F(Mouse, TheRightButtonEndsADragStartedWithTheLeft) {
  const int Left = Grid->CellRect(1, 0).Left;
  MoveTo(BorderX(1), RowY(0));
  PressAt(BorderX(1), RowY(0));
  MoveTo(Left + 80, RowY(0));
  PressAt(Left + 80, RowY(0), mbRight);
  ReleaseAt(Left + 80, RowY(0), mbRight);
  EXPECT_FALSE(Grid->GetColSizing());
  EXPECT_EQ(Grid->GetColWidths(1), 80);
  ReleaseAt(Left + 80, RowY(0));
  EXPECT_EQ(Grid->GetColWidths(1), 80);
}

TEST_F(Mouse, ARightPressInTheZoneStartsNoDrag) {
  MoveTo(BorderX(1), RowY(0));
  PressAt(BorderX(1), RowY(0), mbRight);
  EXPECT_FALSE(Grid->GetColSizing());
  ReleaseAt(BorderX(1), RowY(0), mbRight);
}

TEST_F(Mouse, DraggingDrawsABlackGuideLineAtTheMouse) {
  Paint();
  const int X = Grid->CellRect(3, 0).Left + 20;
  const TPoint Top = ToForm(X, 0);
  const TPoint Bottom = ToForm(X, Grid->GetClientHeight() - 1);
  ASSERT_NE(Form->GetPixel(Top.x, Top.y + 30), clBlack);
  MoveTo(BorderX(1), RowY(0));
  PressAt(BorderX(1), RowY(0));
  MoveTo(X, RowY(2));
  for (int y : {Top.y, Top.y + 30, Bottom.y}) EXPECT_EQ(Form->GetPixel(Top.x, y), clBlack) << y;
  EXPECT_NE(Form->GetPixel(Top.x + 2, Top.y + 30), clBlack) << "one pixel wide";

  // The next move paints the grid again: the old line goes.
  MoveTo(X + 10, RowY(2));
  EXPECT_NE(Form->GetPixel(Top.x, Top.y + 30), clBlack);
  EXPECT_EQ(Form->GetPixel(Top.x + 10, Top.y + 30), clBlack);
  ReleaseAt(X + 10, RowY(2));
}

TEST_F(Mouse, StartingADragRemovesTheOpenEditor) {
  Cell(2, 3)->Style = stEdit;
  Cell(2, 3)->Text = "before";
  Grid->SetActiveCell(2, 3);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  Grid->GetEdit()->SetText("typed");
  CellReports.clear();
  MoveTo(BorderX(1), RowY(0));
  EXPECT_NE(Grid->GetEdit(), nullptr) << "the zone alone removes nothing";
  PressAt(BorderX(1), RowY(0));
  EXPECT_EQ(Grid->GetEdit(), nullptr);
  EXPECT_EQ(Cell(2, 3)->Text, "typed");
  EXPECT_EQ(CellReports, (std::vector<TCellReport>{{"delete", 2, 3}}));
  ReleaseAt(BorderX(1) + 20, RowY(0));
  EXPECT_EQ(Grid->GetEdit(), nullptr) << "the release reopens nothing";
}

// A grid that notes whether the drag still counts as under way each time a
// column width changes.
class TWidthProbeGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  std::vector<bool> SizingWhileWidthChanged;

protected:
  void ColWidthsChanged() override {
    SizingWhileWidthChanged.push_back(GetColSizing());
    TDrawGridSE::ColWidthsChanged();
  }
};

class MouseWidthProbe : public Mouse {
protected:
  TDrawGridSE* MakeGrid(TComponent* Owner) override { return new TWidthProbeGrid(Owner); }
  TWidthProbeGrid* Probe() const { return static_cast<TWidthProbeGrid*>(Grid); }
};

// The release sets the width first and ends the drag after it.
TEST_F(MouseWidthProbe, TheWidthIsSetWhileTheDragIsStillUnderWay) {
  const int Left = Grid->CellRect(1, 0).Left;
  MoveTo(BorderX(1), RowY(0));
  PressAt(BorderX(1), RowY(0));
  MoveTo(Left + 90, RowY(0));
  Probe()->SizingWhileWidthChanged.clear();
  ReleaseAt(Left + 90, RowY(0));
  EXPECT_EQ(Probe()->SizingWhileWidthChanged, (std::vector<bool>{true}));
  EXPECT_FALSE(Grid->GetColSizing());
  EXPECT_EQ(Grid->GetColWidths(1), 90);
}

// The column is noted before the editor goes: a host handler that raises
// during the removal leaves the drag on the column it began on.
TEST_F(Mouse, ARemovalThatRaisesLeavesTheDragOnItsColumn) {
  Cell(2, 3)->Style = stEdit;
  Grid->SetActiveCell(2, 3);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  Grid->OnDeleteCellComponent =
      TDeleteCellComponentEvent([](TDrawGridSE*, TCell&, int, int) { throw std::runtime_error("host"); });
  const int Left = Grid->CellRect(1, 0).Left;
  MoveTo(BorderX(1), RowY(0));
  PressAt(BorderX(1), RowY(0));
  EXPECT_EQ(Reported.size(), 1u);
  ASSERT_TRUE(Grid->GetColSizing());
  EXPECT_EQ(Grid->GetSizingCol(), 1);
  Grid->OnDeleteCellComponent = nullptr;
  ReleaseAt(Left + 70, RowY(0));
  EXPECT_EQ(Grid->GetColWidths(1), 70);
}

// The host drops the dragged column during the drag: the platform refuses
// its width, and the drag ends all the same, so clicks select cells again.
TEST_F(Mouse, ADragWhoseColumnWentEndsAtTheRelease) {
  MoveTo(BorderX(3), RowY(0));
  PressAt(BorderX(3), RowY(0));
  ASSERT_EQ(Grid->GetSizingCol(), 3);
  Grid->OnMouseMove = TMouseMoveEvent([this](TObject*, TShiftState, int, int) { Grid->SetColCount(2); });
  MoveTo(BorderX(3) + 20, RowY(0));
  Grid->OnMouseMove = nullptr;
  ASSERT_EQ(Grid->GetColCount(), 2);
  ASSERT_TRUE(Grid->GetColSizing());
  ReleaseAt(BorderX(1) + 40, RowY(0));
  EXPECT_TRUE(Reported.empty()) << "a column that went takes no width, and nothing is reported";
  EXPECT_FALSE(Grid->GetColSizing());
  AllStyle(stReadOnlyText);
  ClickCellCorner(1, 2);
  EXPECT_EQ(Current(), (TGridCoord{1, 2}));
}

// --- The host's mouse events --------------------------------------------------------

TEST_F(Mouse, TheHostsEventsFireForEveryMovePressAndRelease) {
  const int Y = RowY(0);
  const int X = BorderX(1);
  // Out of the zone: a click on a cell.
  ClickCellCorner(2, 3);
  // In the zone: a drag.
  MoveTo(X, Y);
  PressAt(X, Y);
  MoveTo(X + 15, Y);
  ReleaseAt(X + 15, Y);
  EXPECT_EQ(Count("down"), 2);
  EXPECT_EQ(Count("up"), 2);
  EXPECT_GE(Count("move"), 3);
  for (const TMouseReport& M : Mice) EXPECT_EQ(M.Sender, Grid) << M.Event;
  const TMouseReport& Last = Mice.back();
  EXPECT_EQ(Last.Event, "up");
  EXPECT_EQ(Last.X, X + 15);
  EXPECT_EQ(Last.Y, Y);
}

TEST_F(Mouse, APressOnTheCheckBoxReachesTheHostButStartsNoDrag) {
  Cell(2, 3)->Style = stCheckBox;
  Grid->SetActiveCell(2, 3);
  TDrawGridSECheckBox* Box = Grid->GetCheckBox();
  ASSERT_NE(Box, nullptr);
  // The grid believes the mouse is over a border.
  MoveTo(BorderX(1), RowY(0));
  ASSERT_TRUE(Grid->GetOverColBorder());
  Mice.clear();
  const TPoint P = Box->GetClientFormOffset();
  TestInput::MouseDown(Form, P.x + 4, P.y + 5);
  EXPECT_FALSE(Grid->GetColSizing());
  ASSERT_EQ(Count("down"), 1);
  EXPECT_EQ(Mice.back().Sender, Grid);
  EXPECT_EQ(Mice.back().X, 4);
  EXPECT_EQ(Mice.back().Y, 5);
  TestInput::MouseUp(Form, P.x + 4, P.y + 5);
  EXPECT_NE(Grid->GetCheckBox(), nullptr);
}

}  // namespace
