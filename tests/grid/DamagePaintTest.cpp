// Damage-driven painting of the grid: after every kind of change the loop
// paints only what changed (and moves what scrolled), and the picture is
// pixel for pixel the one a full repaint gives; how little was painted is
// told by the cells DrawCell was asked for.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/controls/TestInput.h"
#include "drawgridse/platform/core/Messages.h"
#include "drawgridse/platform/stdctrls/TButton.h"
#include "platform/graphics/GraphicsTestUtil.h"

namespace {

using TCellSet = std::set<std::pair<int, int>>;

// Records every cell DrawCell is asked for, the activation paints included.
class TCountingGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  // The cell is noted before the inherited DrawCell runs, so it counts even if that call throws or
  // draws nothing visible. A TestName-style filter is not applied here: fixed cells are recorded
  // like the others.
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override {
    Drawn.push_back({ACol, ARow});
    TDrawGridSE::DrawCell(ACol, ARow, ARect, AState);
  }
  // Repeated paints of one cell collapse into a single entry, so tests compare which cells were
  // painted and not how often. Pairs are column first, then row.
  TCellSet DrawnSet() const { return TCellSet(Drawn.begin(), Drawn.end()); }
  std::vector<std::pair<int, int>> Drawn;
};

// Tests use this fixture in two ways: ExpectSameAsFullRepaint checks that the picture is right,
// DrawnBy checks that little was painted for it. Both run the message loop themselves, so a test
// just makes its change in between.
class DamagePaint : public ::testing::Test {
protected:
  static constexpr int kCols = 9;
  static constexpr int kRows = 40;
  static constexpr int kTitleRow = 6;
  // Both ends are included: folding hides rows 7, 8, 9 and 10, directly below the title row.
  static constexpr int kFoldedFirst = 7, kFoldedLast = 10;

  void SetUp() override {
    REQUIRE_PINNED_FONT();
    ResetAsyncKeyStates();
    ClearPostedMessages();
    // The form has no owner and is deleted in TearDown. The button and the grid are created with
    // the form as their owner, so they are not deleted separately.
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 760, 460);
    Form->Show();
    // The handler captures this fixture, so TearDown has to detach it before the fixture goes
    // away. Errors raised inside the message loop end up in Reported, which most tests expect to
    // be empty at their end.
    Application->OnException =
        TExceptionEvent([this](TObject*, Exception* E) { Reported.push_back(E->GetMessage().ToStdString()); });
    Button = new TButton(Form);
    Button->SetParent(Form);
    Button->SetBounds(640, 400, 100, 30);
    Button->SetCaption("Other");
    Grid = new TCountingGrid(Form);
    Grid->SetParent(Form);
    Grid->SetBounds(20, 30, 600, 320);
    Grid->SetColCount(kCols);
    Grid->SetRowCount(kRows);
    Grid->SetDefaultColWidth(90);
    // Row 0 and column 0 are skipped: they are the fixed ones and keep their default cells.
    for (int r = 1; r < kRows; ++r)
      for (int c = 1; c < kCols; ++c) {
        TCell* C = Grid->GetCell(c, r);
        // The sum of column and row picks the kind, and the tests choose their cells by it: (1, 2)
        // gives 3 % 3 = 0, an edit; (4, 3) gives 7 % 3 = 1, a check box; (3, 2) gives 5 % 3 = 2,
        // read-only text.
        static const TCellStyle Kinds[3] = {stEdit, stCheckBox, stReadOnlyText};
        C->Style = Kinds[(r + c) % 3];
        // An odd sum gets a short text, an even one a text wider than the 90 pixel column. The
        // number keeps short texts apart: column 1 of row 2 reads "short 21".
        C->Text = (r + c) % 2 ? AnsiString("short ") + AnsiString(r * 10 + c)
                              : AnsiString("a text far too long for its column ") + AnsiString(r * 10 + c);
        // Checked where column and row are both odd, so both states of the box occur in the
        // picture.
        C->Checked = (r * c) % 2 == 1;
      }
    // This replaces the check box the loop put there, since (1 + 6) % 3 is 1.
    TCell* Title = Grid->GetCell(1, kTitleRow);
    Title->Style = stGroupTitle;
    Title->Text = "Group";
    Title->GroupState = 2;
    // GroupState 2 is unfolded and 1 is folded. The handler flips the state, has the title cell
    // repainted, and folds by setting the row heights to 0. Unfolding sets 24, not a remembered
    // height, so a test that resizes these rows first would not get its heights back.
    Grid->OnGroupTitleClick = TGroupTitleClickEvent([this](TObject*, TCell& Cell, int ACol, int ARow, int) {
      const bool Fold = Cell.GroupState == 2;
      Cell.GroupState = Fold ? 1 : 2;
      Grid->InvalidateCell(ACol, ARow);
      for (int r = kFoldedFirst; r <= kFoldedLast; ++r) Grid->SetRowHeights(r, Fold ? 0 : 24);
    });
    // The first paint happens here, so damage seen later comes from the test's own changes.
    Application->ProcessMessages();
  }
  void TearDown() override {
    Application->OnException = nullptr;
    delete Form;
    ResetAsyncKeyStates();
    ClearPostedMessages();
  }

  std::vector<std::uint32_t> Picture() { return SurfacePixels(Form->GetSurface()); }
  // The loop paints what is pending; the picture is kept, the whole form
  // painted again, and the two compared.
  void ExpectSameAsFullRepaint(const std::string& After) {
    SCOPED_TRACE(After);
    Application->ProcessMessages();
    // With a paint still pending, the picture would not yet be what damage painting produces. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_FALSE(Form->NeedsPaint());
    // The copy has to be taken before PaintNow, which paints over the same surface.
    const std::vector<std::uint32_t> Partial = Picture();
    // The full repaint also leaves a correct picture behind, so a fault in one step is not
    // reported again by the next.
    Form->PaintNow();
    const std::vector<std::uint32_t> Full = Picture();
    const int W = Form->GetWidth();
    int Differing = 0;
    std::string First;
    for (std::size_t i = 0; i < Full.size(); ++i) {
      if (Partial[i] == Full[i]) continue;
      // Only the first difference is located. With the form 760 wide, index 1530 becomes 10,2:
      // column 10 of pixel row 2.
      if (!Differing++) First = std::to_string(i % W) + "," + std::to_string(i / W);
    }
    EXPECT_EQ(Differing, 0) << "the first differing pixel is at " << First;
  }

  // CellRect is relative to the grid's client area, so the client offset is added to get the form
  // coordinates TestInput takes. DX counts from the cell's left edge; the height is the middle of
  // the cell.
  TPoint CellPoint(int ACol, int ARow, int DX = 30) const {
    const TRect R = Grid->CellRect(ACol, ARow);
    const TPoint o = Grid->GetClientFormOffset();
    return TPoint(o.x + R.Left + DX, o.y + (R.Top + R.Bottom) / 2);
  }
  void ClickCell(int ACol, int ARow, int DX = 30) {
    // A cell out of view has no rectangle to aim at, and the click would land somewhere else.
    ASSERT_FALSE(Grid->CellRect(ACol, ARow).IsEmpty()) << ACol << "," << ARow;
    const TPoint P = CellPoint(ACol, ARow, DX);
    TestInput::Click(Form, P.x, P.y);
  }
  void Press(Word Key) { TestInput::PressKey(Form, Key); }
  // The message goes straight to the grid, without the mouse or the scroll bar.
  void Scroll(UINT Msg, WPARAM Code) {
    Grid->Perform(Msg, Code, 0);
    Application->ProcessMessages();
  }
  // What the next loop turn paints of the grid.
  template <class TChange>
  TCellSet DrawnBy(TChange&& Change) {
    // Paints already pending are run first and then forgotten by the clear; otherwise they would
    // be counted as the work of Change.
    Application->ProcessMessages();
    Grid->Drawn.clear();
    Change();
    Application->ProcessMessages();
    return Grid->DrawnSet();
  }

  TForm* Form = nullptr;
  TButton* Button = nullptr;
  TCountingGrid* Grid = nullptr;
  std::vector<std::string> Reported;
};

TEST_F(DamagePaint, EditingPaintsWhatAFullRepaintPaints) {
  ClickCell(1, 2);  // (1 + 2) % 3 == 0: an edit
  ASSERT_NE(Grid->GetEdit(), nullptr);
  ExpectSameAsFullRepaint("the edit opened");
  TestInput::TypeText(Form, "typed");
  ExpectSameAsFullRepaint("typing");
  Press(VK_BACK);
  ExpectSameAsFullRepaint("a backspace");
  ClickCell(3, 4);
  ExpectSameAsFullRepaint("another cell clicked, the edit committed");
  // Pos counts from 1 and gives 0 when nothing is found. The search is for "type" because the
  // backspace took the last letter of "typed".
  EXPECT_GT(Grid->GetCell(1, 2)->Text.Pos("type"), 0);
  EXPECT_TRUE(Reported.empty());
}

TEST_F(DamagePaint, TabPaintsWhatAFullRepaintPaints) {
  ClickCell(1, 2);
  for (int i = 0; i < 10; ++i) {
    Press(VK_TAB);
    ExpectSameAsFullRepaint("Tab " + std::to_string(i + 1) + " to " + std::to_string(Grid->GetCol()) + "," +
                            std::to_string(Grid->GetRow()));
  }
  // Rows entered below the view scroll it by a line.
  Grid->SetActiveCell(kCols - 1, Grid->GetTopRow() + Grid->GetVisibleRowCount() - 1);
  // The current cell is now in the last column of the last row in view: with top row 1 and 12
  // visible rows, that is row 12. The next Tab therefore has to enter the row below.
  for (int i = 0; i < 3; ++i) {
    Press(VK_TAB);
    ExpectSameAsFullRepaint("Tab past the view's last row, " + std::to_string(i + 1));
  }
  EXPECT_TRUE(Reported.empty());
}

TEST_F(DamagePaint, ScrollingPaintsWhatAFullRepaintPaints) {
  ClickCell(2, 3);  // the editor moves with its cell, then hides
  const std::pair<UINT, WPARAM> Steps[] = {
      {WM_VSCROLL, SB_LINEDOWN}, {WM_VSCROLL, SB_LINEDOWN}, {WM_VSCROLL, SB_LINEDOWN}, {WM_VSCROLL, SB_LINEDOWN},
      {WM_VSCROLL, SB_LINEUP},   {WM_VSCROLL, SB_PAGEDOWN}, {WM_HSCROLL, SB_LINEDOWN}, {WM_HSCROLL, SB_LINEDOWN},
      {WM_HSCROLL, SB_LINEUP},   {WM_VSCROLL, SB_BOTTOM},   {WM_VSCROLL, SB_TOP},      {WM_HSCROLL, SB_BOTTOM},
  };
  int Step = 0;
  // Each step is compared on its own, so a failure names the step, counted from 1, that broke the
  // picture.
  for (const auto& [Msg, Code] : Steps) {
    Scroll(Msg, Code);
    ExpectSameAsFullRepaint("scroll step " + std::to_string(++Step));
  }
  const TPoint P = CellPoint(3, 5);
  TestInput::Wheel(Form, P.x, P.y, -WHEEL_DELTA);
  ExpectSameAsFullRepaint("the wheel");
  EXPECT_TRUE(Reported.empty());
}

// The same by the user's own input: the scroll bars' arrows and tracks,
// the keys that move the current cell out of the view, the wheel.
TEST_F(DamagePaint, ScrollingByTheUsersInputPaintsWhatAFullRepaintPaints) {
  ClickCell(3, 2);  // read-only: the keys go to the grid
  // Part rectangles are taken relative to the grid's outer corner, hence GetFormOffset and not the
  // client offset that CellPoint uses. The click goes to the middle of the part.
  const auto ClickBar = [this](TScrollBarKind Kind, TScrollBarPart Part) {
    const TRect R = Grid->GetScrollBar(Kind).PartRect(Part);
    ASSERT_FALSE(R.IsEmpty());
    const TPoint o = Grid->GetFormOffset();
    TestInput::Click(Form, o.x + (R.Left + R.Right) / 2, o.y + (R.Top + R.Bottom) / 2);
  };
  const std::pair<TScrollBarKind, TScrollBarPart> Clicks[] = {
      {sbVertical, sbpLineDown}, {sbVertical, sbpLineDown},   {sbVertical, sbpLineUp},
      {sbVertical, sbpPageDown}, {sbHorizontal, sbpLineDown}, {sbHorizontal, sbpPageDown},
      {sbHorizontal, sbpLineUp}, {sbVertical, sbpPageUp},
  };
  int Step = 0;
  for (const auto& [Kind, Part] : Clicks) {
    ClickBar(Kind, Part);
    ExpectSameAsFullRepaint("scroll bar click " + std::to_string(++Step));
  }
  // The row is taken from the current top row, because the scroll bar clicks have moved the view.
  ClickCell(3, Grid->GetTopRow() + 1);
  const Word Keys[] = {VK_DOWN,  VK_DOWN,  VK_DOWN,  VK_DOWN,  VK_DOWN, VK_DOWN, VK_DOWN,  VK_DOWN,  VK_DOWN,
                       VK_DOWN,  VK_DOWN,  VK_DOWN,  VK_DOWN,  VK_NEXT, VK_UP,   VK_PRIOR, VK_RIGHT, VK_RIGHT,
                       VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_LEFT, VK_HOME, VK_END};
  Step = 0;
  for (Word Key : Keys) {
    Press(Key);
    ExpectSameAsFullRepaint("key " + std::to_string(++Step) + " to " + std::to_string(Grid->GetCol()) + "," +
                            std::to_string(Grid->GetRow()) + ", view from row " +
                            std::to_string(Grid->GetTopRow()));
  }
  // Without this check the key steps could all pass without the view ever scrolling.
  EXPECT_GT(Grid->GetTopRow(), 1) << "the keys scrolled the view";
  const TPoint P = CellPoint(4, Grid->GetTopRow() + 2);
  TestInput::Wheel(Form, P.x, P.y, -WHEEL_DELTA);
  ExpectSameAsFullRepaint("the wheel down");
  TestInput::Wheel(Form, P.x, P.y, WHEEL_DELTA);
  ExpectSameAsFullRepaint("the wheel up");
  EXPECT_TRUE(Reported.empty());
}

// Column and row borders dragged in the fixed row and column, an editor
// open beside them.
TEST_F(DamagePaint, DraggingBordersPaintsWhatAFullRepaintPaints) {
  // Both options are needed for borders to be dragged with the mouse.
  Grid->SetOptions(Grid->GetOptions() << goColSizing << goRowSizing);
  ClickCell(4, 2);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  const TPoint o = Grid->GetClientFormOffset();
  // The mouse is moved onto the border before the press, as a real one would be. The second move
  // carries ssLeft because the button is held, and the release is at the same point.
  const auto Drag = [this](TPoint From, int DX, int DY) {
    TestInput::MouseMove(Form, From.x, From.y);
    TestInput::MouseDown(Form, From.x, From.y);
    TestInput::MouseMove(Form, From.x + DX, From.y + DY, TShiftState() << ssLeft);
    TestInput::MouseUp(Form, From.x + DX, From.y + DY);
  };
  // The border is read at the time of the call, so it accounts for earlier drags: widening column
  // 2 also moves the right edge of column 3.
  const auto ColBorder = [&](int ACol) {
    const TRect R = Grid->CellRect(ACol, 0);
    return TPoint(o.x + R.Right, o.y + (R.Top + R.Bottom) / 2);
  };
  const auto RowBorder = [&](int ARow) {
    const TRect R = Grid->CellRect(0, ARow);
    return TPoint(o.x + (R.Left + R.Right) / 2, o.y + R.Bottom);
  };
  const int Wide = Grid->GetColWidths(2);
  Drag(ColBorder(2), 40, 0);
  EXPECT_GT(Grid->GetColWidths(2), Wide);
  ExpectSameAsFullRepaint("a column left of the editor widened by its border");
  const int Narrow = Grid->GetColWidths(3);
  // Column 3 starts at 90, so a drag of 50 to the left still leaves it a visible width.
  Drag(ColBorder(3), -50, 0);
  EXPECT_LT(Grid->GetColWidths(3), Narrow);
  ExpectSameAsFullRepaint("a column left of the editor narrowed by its border");
  const int Own = Grid->GetColWidths(4);
  Drag(ColBorder(4), 30, 0);
  EXPECT_GT(Grid->GetColWidths(4), Own);
  ExpectSameAsFullRepaint("the editor's column widened by its border");
  const int High = Grid->GetRowHeights(1);
  Drag(RowBorder(1), 0, 12);
  EXPECT_GT(Grid->GetRowHeights(1), High);
  ExpectSameAsFullRepaint("a row above the editor made higher by its border");
  Drag(RowBorder(2), 0, -8);
  ExpectSameAsFullRepaint("the editor's row made lower by its border");
  EXPECT_TRUE(Reported.empty());
}

TEST_F(DamagePaint, ResizingPaintsWhatAFullRepaintPaints) {
  ClickCell(4, 2);
  Grid->SetColWidths(2, 150);
  ExpectSameAsFullRepaint("a column left of the editor widened");
  Grid->SetColWidths(5, 30);
  ExpectSameAsFullRepaint("a column right of the editor narrowed");
  Grid->SetRowHeights(1, 40);
  ExpectSameAsFullRepaint("a row above the editor made higher");
  Grid->SetColWidths(0, 20);
  ExpectSameAsFullRepaint("the fixed column narrowed");
  // With column 3 leftmost, column 1 lies outside the view when its width changes.
  Grid->SetLeftCol(3);
  Grid->SetColWidths(1, 200);
  ExpectSameAsFullRepaint("a column scrolled out of view widened");
  EXPECT_TRUE(Reported.empty());
}

TEST_F(DamagePaint, FoldingAGroupPaintsWhatAFullRepaintPaints) {
  // 8 pixels from the left edge hits the fold box; the default of 30 would miss it.
  ClickCell(1, kTitleRow, 8);  // on the box
  ASSERT_EQ(Grid->GetCell(1, kTitleRow)->GroupState, 1) << "the click folded the group";
  ExpectSameAsFullRepaint("folded");
  // The current cell moves to an edit above the group, so the unfolding happens with the title no
  // longer current.
  ClickCell(3, 3);
  ClickCell(1, kTitleRow, 8);
  ASSERT_EQ(Grid->GetCell(1, kTitleRow)->GroupState, 2);
  ExpectSameAsFullRepaint("unfolded");
  EXPECT_TRUE(Reported.empty());
}

TEST_F(DamagePaint, AHintPaintsWhatAFullRepaintPaints) {
  Grid->SetShowCellHint(true);
  ClickCell(3, 6);  // an edit
  // (2, 2): read-only and cut.
  const TPoint P = CellPoint(2, 2);
  TestInput::MouseMove(Form, P.x, P.y);
  // The extra 50 carries the time past the pause, so the hint is due.
  TestInput::AdvanceTime(Application->GetHintPause() + 50);
  ASSERT_TRUE(Application->IsHintShowing());
  ExpectSameAsFullRepaint("the hint shown");
  Scroll(WM_VSCROLL, SB_LINEDOWN);
  ExpectSameAsFullRepaint("scrolled under the hint");
  const TPoint Away = CellPoint(5, 8);
  TestInput::MouseMove(Form, Away.x, Away.y);
  TestInput::AdvanceTime(Application->GetHintHidePause() + 50);
  ExpectSameAsFullRepaint("the hint gone");
}

TEST_F(DamagePaint, TheFocusComingAndGoingPaintsWhatAFullRepaintPaints) {
  ClickCell(3, 2);  // read-only: the grid itself holds the focus
  ASSERT_EQ(Application->GetFocusedControl(), Grid);
  Button->SetFocus();
  ExpectSameAsFullRepaint("the focus went to the button");
  Grid->SetFocus();
  ExpectSameAsFullRepaint("the focus came back");
  // Here an editor is open when the focus leaves, unlike the read-only cell above.
  ClickCell(1, 2);
  Button->SetFocus();
  ExpectSameAsFullRepaint("the focus left an open edit");
}

// --- how little is painted -----------------------------------------------------

TEST_F(DamagePaint, AScrollByOneRowPaintsOnlyTheRowsItUncovers) {
  // This is the first row below the fully visible ones: top row 1 and 12 visible rows give 13.
  // Scrolling one line uncovers that row and perhaps part of the next, hence at most two rows. The
  // limit of LastRow - 1 leaves room for one that was partly shown.
  const int LastRow = Grid->GetTopRow() + Grid->GetVisibleRowCount();
  const TCellSet Drawn = DrawnBy([this] { Grid->Perform(WM_VSCROLL, SB_LINEDOWN, 0); });
  ASSERT_FALSE(Drawn.empty());
  std::set<int> Rows;
  for (const auto& [Col, Row] : Drawn) Rows.insert(Row);
  EXPECT_LE(Rows.size(), 2u);
  EXPECT_GE(*Rows.begin(), LastRow - 1) << "only rows at the bottom of the view";
}

TEST_F(DamagePaint, TabPaintsTheCellsItLeavesAndEnters) {
  ClickCell(1, 2);  // an edit; Tab goes on to the check box right of it
  ASSERT_NE(Grid->GetEdit(), nullptr);
  const TCellSet Drawn = DrawnBy([this] { Press(VK_TAB); });
  ASSERT_NE(Grid->GetCheckBox(), nullptr);
  EXPECT_FALSE(Drawn.empty());
  // Cells outside these two fail the test; it does not demand that both were painted.
  for (const auto& Cell : Drawn)
    EXPECT_TRUE(Cell == std::make_pair(1, 2) || Cell == std::make_pair(2, 2)) << Cell.first << "," << Cell.second;
}

TEST_F(DamagePaint, AKeystrokeInTheEditPaintsNoCell) {
  ClickCell(1, 2);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  // The edit shows its own text, so the grid has no cell to draw. The cell held "short 21", which
  // has no q, so finding one proves that the key arrived.
  EXPECT_TRUE(DrawnBy([this] { Press('Q'); }).empty());
  EXPECT_GT(Grid->GetEdit()->GetText().Pos("q"), 0);
}

TEST_F(DamagePaint, TheFocusLeavingPaintsOnlyTheCurrentCell) {
  ClickCell(3, 2);
  const TCellSet Drawn = DrawnBy([this] { Button->SetFocus(); });
  // Comparing whole sets fails on an extra cell as well as on a missing one.
  EXPECT_EQ(Drawn, (TCellSet{{3, 2}}));
}

// Only the current cell looks different with the focus: the other cells of
// a selected range keep their highlight either way.
TEST_F(DamagePaint, TheFocusRepaintsOnlyTheCurrentCellOfASelectedRange) {
  Grid->SetOptions(Grid->GetOptions() << goRangeSelect);
  ClickCell(3, 2);
  const TPoint P = CellPoint(6, 5);
  TestInput::Click(Form, P.x, P.y, mbLeft, TShiftState() << ssShift);
  const TGridRect Sel = Grid->GetSelection();
  // The range must span several columns and rows, or painting one cell would prove nothing.
  ASSERT_GT(Sel.Right - Sel.Left, 0);
  ASSERT_GT(Sel.Bottom - Sel.Top, 0);
  ASSERT_EQ(Application->GetFocusedControl(), Grid);
  // Read from the grid, so the test does not assume which end of the range is current.
  const TCellSet Current{{Grid->GetCol(), Grid->GetRow()}};
  EXPECT_EQ(DrawnBy([this] { Button->SetFocus(); }), Current);
  ExpectSameAsFullRepaint("the focus left the range");
  EXPECT_EQ(DrawnBy([this] { Grid->SetFocus(); }), Current);
  ExpectSameAsFullRepaint("the focus came back to the range");
}

// A cell another control covers still gets its activation paint when it
// becomes current: the paint of a hidden grid opens the editor.
TEST_F(DamagePaint, ACoveredCellStillOpensItsEditor) {
  ClickCell(3, 2);
  const TRect R = Grid->CellRect(4, 3);  // (4 + 3) % 3 == 1: a check box
  const TPoint o = Grid->GetFormOffset();
  auto* Over = new TButton(Form);
  Over->SetParent(Form);
  // The button starts at the grid's corner and reaches 4 pixels past the cell's right and bottom
  // edges, so the cell is fully covered.
  Over->SetBounds(o.x, o.y, R.Right + 4, R.Bottom + 4);
  // The button is painted over the grid before the cell becomes current.
  Application->ProcessMessages();
  // Row and column change one after the other, by way of (3, 3), with no loop turn in between; the
  // activation is expected for the final cell.
  Grid->SetRow(3);
  Grid->SetCol(4);
  Application->ProcessMessages();
  EXPECT_NE(Grid->GetCheckBox(), nullptr);
  EXPECT_EQ(Grid->GetCol(), 4);
  EXPECT_EQ(Grid->GetRow(), 3);
}

}  // namespace
