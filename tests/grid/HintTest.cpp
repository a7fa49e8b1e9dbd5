// Cell hints: a cut cell's whole text as the grid's temporary hint, the
// grid's own Hint and ShowHint saved and restored, and the edit editor's
// hint, all worked out from real mouse moves.
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "tests/grid/GridInputFixture.h"

namespace {

// Both texts must be wider than a default column, or the asserts on TextCut in SetUp fail. They
// differ so that a test can tell which cell a hint came from.
const char* const kLong = "a text far too long for a column of default width";
const char* const kOtherLong = "another text that the column has to cut as well";

class CellHints : public GridInputFixture {
protected:
  void SetUp() override {
    GridInputFixture::SetUp();
    AllStyle(stReadOnlyText);
    Cell(2, 3)->Text = kLong;
    Cell(3, 3)->Text = kOtherLong;
    Cell(1, 3)->Text = "fits";
    Grid->SetHint("the grid's own hint");
    // ShowHint starts out false, so a true seen later can only come from the temporary hint, and a
    // false after it shows that the saved value came back.
    Grid->SetShowHint(false);
    // The painting finds out which texts it had to cut.
    Paint();
    ASSERT_TRUE(Cell(2, 3)->TextCut);
    ASSERT_TRUE(Cell(3, 3)->TextCut);
    ASSERT_FALSE(Cell(1, 3)->TextCut);
  }
  // Aims at the middle of the cell, well away from the borders, where a move could count as one
  // over a column border instead.
  void MoveOnto(int ACol, int ARow) {
    const TRect R = Grid->CellRect(ACol, ARow);
    MoveTo((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
  }
  void ExpectGridHint(const char* Hint, bool ShowHint) {
    EXPECT_EQ(Grid->GetHint(), Hint);
    EXPECT_EQ(Grid->GetShowHint(), ShowHint);
    // The qualified call reads the base class's hint directly, so a hint stored only in the grid's
    // own property would show up here as a mismatch.
    EXPECT_EQ(Grid->TControl::GetHint(), Hint) << "the platform's hint differs from the published one";
  }
};

TEST_F(CellHints, ACutCellShowsItsWholeTextUntilTheMouseReachesACellThatFits) {
  MoveOnto(2, 3);
  ExpectGridHint(kLong, true);
  EXPECT_TRUE(Grid->GetTmpHintActive());
  EXPECT_EQ(Grid->GetSavedHint(), "the grid's own hint");
  EXPECT_FALSE(Grid->GetSavedShowHint());

  MoveOnto(1, 3);
  ExpectGridHint("the grid's own hint", false);
  EXPECT_FALSE(Grid->GetTmpHintActive());
}

TEST_F(CellHints, TheHintWindowShowsTheWholeText) {
  MoveOnto(2, 3);
  // Goes 50 past the hint pause so that the wait has surely run out. The later move to the second
  // cut cell needs no further wait, because the window is already up.
  TestInput::AdvanceTime(Application->GetHintPause() + 50);
  ASSERT_TRUE(Application->IsHintShowing());
  EXPECT_EQ(Application->GetHintWindowText(), kLong);
  EXPECT_EQ(Application->GetHintControl(), Grid);

  MoveOnto(3, 3);
  EXPECT_EQ(Application->GetHintWindowText(), kOtherLong);
  MoveOnto(1, 3);
  EXPECT_FALSE(Application->IsHintShowing()) << "the grid's own ShowHint is false";
}

// The second cut cell finds a temporary hint already up. If it saved the current values again,
// kLong and true would replace the grid's own, and the last move would restore those.
TEST_F(CellHints, AnotherCutCellReplacesTheTextAndKeepsTheSavedValues) {
  MoveOnto(2, 3);
  MoveOnto(3, 3);
  ExpectGridHint(kOtherLong, true);
  EXPECT_EQ(Grid->GetSavedHint(), "the grid's own hint");
  EXPECT_FALSE(Grid->GetSavedShowHint());
  MoveOnto(1, 3);
  ExpectGridHint("the grid's own hint", false);
}

TEST_F(CellHints, CellsThatFitLeaveTheApplicationsHintAlone) {
  Grid->SetShowHint(true);
  for (int c = 0; c < kCols; ++c) {
    // Columns 2 and 3 hold the cut texts of row 3. Every other column is visited in rows 3 and 5,
    // with ShowHint true so that an unwanted switch to false would show too.
    if (c == 2 || c == 3) continue;
    MoveOnto(c, 3);
    MoveOnto(c, 5);
  }
  ExpectGridHint("the grid's own hint", true);
  EXPECT_FALSE(Grid->GetTmpHintActive());
}

TEST_F(CellHints, AHintSetDuringATemporaryHintIsLostWhenItIsWithdrawn) {
  MoveOnto(2, 3);
  // These setters change only the live values. The pair saved when the temporary hint began is
  // what the withdrawal writes back, over both of them.
  Grid->SetHint("set meanwhile");
  Grid->SetShowHint(true);
  MoveOnto(1, 3);
  ExpectGridHint("the grid's own hint", false);
}

TEST_F(CellHints, OutsideTheCellsNothingChanges) {
  MoveOnto(2, 3);
  const int RightOfCells = Grid->CellRect(kCols - 1, 3).Right + 40;
  // The point 40 pixels past the last column must still lie in the client area, so that the grid
  // itself gets the move.
  ASSERT_LT(RightOfCells, Grid->GetClientWidth());
  MoveTo(RightOfCells, Grid->CellRect(1, 3).Top + 5);
  ExpectGridHint(kLong, true);
  EXPECT_TRUE(Grid->GetTmpHintActive());
}

TEST_F(CellHints, ABorderDragWithdrawsTheTemporaryHint) {
  Cell(1, 0)->Text = kLong;
  // SetUp painted before this header text was set, so a second paint is needed to mark the cell as
  // cut.
  Paint();
  const TRect R = Grid->CellRect(1, 0);
  MoveTo(R.Left + 10, R.Top + 5);
  ExpectGridHint(kLong, true);
  MoveTo(R.Right, R.Top + 5);
  PressAt(R.Right, R.Top + 5);
  ASSERT_TRUE(Grid->GetColSizing());
  // The pointer is now level with row 3, whose cell in column 2 is cut, so it is the running drag
  // that withdraws the hint and not a cell that fits.
  MoveTo(R.Right + 30, Grid->CellRect(2, 3).Top + 5);
  ExpectGridHint("the grid's own hint", false);
  ReleaseAt(R.Right + 30, R.Top + 5);
}

TEST_F(CellHints, ShowCellHintDoesNotGovernTheCutCellsHint) {
  Grid->SetShowCellHint(false);
  MoveOnto(2, 3);
  EXPECT_TRUE(Grid->GetShowHint());
  Grid->SetShowCellHint(true);
  MoveOnto(3, 3);
  EXPECT_TRUE(Grid->GetShowHint());
}

// A grid that notes, at each call of its hint setter, whether the
// temporary hint still counts as shown.
class THintProbeGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  void SetHint(AnsiString Value) override {
    // Notes the flag before the inherited setter runs, so each entry holds the state in which the
    // call arrived.
    Calls.push_back({Value.ToStdString(), GetTmpHintActive()});
    TDrawGridSE::SetHint(Value);
  }
  std::vector<std::pair<std::string, bool>> Calls;
};

// The saved hint goes back through the virtual setters, and the temporary
// hint ends only once both are back.
TEST(GridTmpHint, WithdrawingRestoresThroughTheSettersBeforeItEnds) {
  THintProbeGrid Grid(nullptr);
  Grid.SetHint("own");
  Grid.GridTmpHint(true, "whole text");
  Grid.GridTmpHint(false, "");
  // The host's own call comes with no temporary hint. Showing raises the flag before it sets the
  // text, and withdrawing lowers it only after the restore, so both of those calls see true.
  const std::vector<std::pair<std::string, bool>> Expected = {
      {"own", false}, {"whole text", true}, {"own", true}};
  EXPECT_EQ(Grid.Calls, Expected);
  EXPECT_FALSE(Grid.GetTmpHintActive());
  EXPECT_EQ(Grid.GetHint(), "own");
  EXPECT_FALSE(Grid.GetShowHint());
  Grid.GridTmpHint(false, "");
  EXPECT_EQ(Grid.Calls.size(), 3u) << "withdrawing twice restores once";
}

// --- The edit editor's hint ----------------------------------------------------------

// A disabled edit (opened by SetActiveCell) lets the mouse moves over it
// through to the grid, which lies below.
class EditHints : public CellHints {
protected:
  // The cell's fields are set before SetActiveCell opens the editor on them. The check for null
  // does not end the test, so callers must assert on the result before using it.
  TDrawGridSEEdit* OpenDisabledEdit(const char* Text) {
    TCell* C = Cell(2, 5);
    C->Style = stEdit;
    C->Text = Text;
    C->Hint = "the cell's hint";
    C->ShowHint = false;
    C->Enabled = false;
    Grid->SetActiveCell(2, 5);
    EXPECT_NE(Grid->GetEdit(), nullptr);
    return Grid->GetEdit();
  }
  void MoveOverEdit(TDrawGridSEEdit* Edit) {
    // MouseMove takes form coordinates, so the point is built from the editor's offset in the
    // form, unlike MoveOnto, which works in the grid's.
    const TPoint P = Edit->GetClientFormOffset();
    TestInput::MouseMove(Form, P.x + Edit->GetWidth() / 2, P.y + 3);
  }
};

TEST_F(EditHints, AnEditWiderTextShowsItselfWhateverShowCellHintSays) {
  TDrawGridSEEdit* Edit = OpenDisabledEdit(kLong);
  ASSERT_NE(Edit, nullptr);
  Grid->SetShowCellHint(false);
  MoveOverEdit(Edit);
  EXPECT_EQ(Edit->GetHint(), kLong);
  EXPECT_TRUE(Edit->GetShowHint());
  ExpectGridHint("the grid's own hint", false);
}

TEST_F(EditHints, AnEditWhoseTextFitsShowsTheCellsHintAsShowCellHintSays) {
  for (bool ShowCellHint : {true, false}) {
    SCOPED_TRACE(ShowCellHint);
    TDrawGridSEEdit* Edit = OpenDisabledEdit("short");
    ASSERT_NE(Edit, nullptr);
    // A different hint is put in first, so that finding the cell's hint afterwards proves the
    // mouse move wrote it.
    Edit->SetHint("something else");
    Grid->SetShowCellHint(ShowCellHint);
    MoveOverEdit(Edit);
    EXPECT_EQ(Edit->GetHint(), "the cell's hint");
    EXPECT_EQ(Edit->GetShowHint(), ShowCellHint);
    // Leaves the editor between the passes, so the second one moves onto it afresh with the other
    // setting.
    MoveOnto(1, 3);
  }
}

TEST_F(EditHints, AnEditOverACutCellLeavesTheGridsHintAlone) {
  TDrawGridSEEdit* Edit = OpenDisabledEdit("short");
  ASSERT_NE(Edit, nullptr);
  // Set by hand because a text as short as this would not be marked by painting. Were the cell
  // treated like any cut one, the move would make "short" the grid's temporary hint.
  Cell(2, 5)->TextCut = true;
  MoveOverEdit(Edit);
  ExpectGridHint("the grid's own hint", false);
  EXPECT_FALSE(Grid->GetTmpHintActive());
}

}  // namespace
