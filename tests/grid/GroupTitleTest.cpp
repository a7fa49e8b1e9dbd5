// Group titles: the box chosen by GroupState, the layout of box and text on
// the fixed colour, the title cut beside the box, the strict box zone and
// the click report at the title's activation paint.
#include "GridPaintFixture.h"
#include "drawgridse/platform/controls/TestInput.h"

namespace {

using GroupTitleTest = GridPaintFixture;

const TColor kFixedColor = RGB(220, 200, 240);

TEST_F(GroupTitleTest, ShowsTheBoxOfItsStateAndTheTextBesideIt) {
  Grid->SetFixedColor(kFixedColor);
  const struct {
    int GroupState;
    bool Enabled;
    const char* Box;
  } Cases[] = {
      {1, true, "PLUSKASTEN"},      {2, true, "MINUSKASTEN"},     {3, true, "PLUSKASTENGRAY"},
      {4, true, "MINUSKASTENGRAY"}, {0, true, "MINUSKASTENGRAY"}, {5, true, "MINUSKASTENGRAY"},
      {1, false, "PLUSKASTEN"},  // the state alone chooses the box
  };
  int Row = 1;
  for (const auto& c : Cases) {
    TCell* Title = StyleCell(2, Row++, stGroupTitle, "Group");
    Title->GroupState = c.GroupState;
    Title->Enabled = c.Enabled;
    Title->Font->SetColor(clMaroon);
  }
  Paint();
  Row = 1;
  for (const auto& c : Cases) {
    SCOPED_TRACE(std::to_string(c.GroupState) + (c.Enabled ? "" : " disabled"));
    const TRect r = FormRect(2, Row);
    EXPECT_EQ(Cell(2, Row++)->DisplayText, "Group");
    // The 11-pixel box at (24 - 11) / 2 below the top, a pixel in from the
    // left; the text 17 pixels in, in the cell font's colour even when the
    // cell is disabled, on the fixed colour.
    EXPECT_TRUE(ShowsBitmap(c.Box, r.Left + 1, r.Top + 6));
    auto Want = RenderText(r, kFixedColor, Grid->GetFont(), clMaroon, 17, 4, "Group");
    int Off = 0;
    for (int y = 0; y < r.Height(); ++y)
      for (int x = 12; x < r.Width(); ++x)
        Off += Screen()->GetPixels(r.Left + x, r.Top + y) != Want->GetCanvas()->GetPixels(x, y);
    EXPECT_EQ(Off, 0);
    EXPECT_EQ(Pixel(r.Left, r.Top), kFixedColor);
  }
}

TEST_F(GroupTitleTest, CutsALongTitleToTheRoomRightOfTheBox) {
  TCell* Title = StyleCell(2, 2, stGroupTitle, "A group title far longer than its cell");
  Paint();
  TCanvas* C = Grid->GetCanvas();
  C->SetFont(Grid->GetFont());
  const AnsiString Shown = Title->DisplayText;
  EXPECT_TRUE(Title->TextCut);
  ASSERT_GT(Shown.Length(), 3);
  const AnsiString Kept = Shown.SubString(1, Shown.Length() - 3);
  EXPECT_LE(C->TextWidth(Kept), 120 - 17 - C->TextWidth("..."));
  EXPECT_GT(C->TextWidth(Title->Text.SubString(1, Kept.Length() + 1)), 120 - 17 - C->TextWidth("..."));
}

TEST_F(GroupTitleTest, AMissingBoxBitmapIsError3) {
  TCell* Title = StyleCell(2, 2, stGroupTitle, "Group");
  Title->GroupState = 2;
  {
    TMissingResource Gone("MINUSKASTEN");
    Paint();
  }
  ASSERT_EQ(ReportedNumbers, std::vector<int>{3});
  EXPECT_EQ(Reported[0], "Exceptionclass: E_DrawGridSE\nError No. : 3\nResource MINUSKASTEN not found");
}

// Called directly: the text goes at the given top edge, 17 pixels in; the
// canvas keeps the fixed colour as brush and the cell font's colour, or,
// for a disabled title, the colour it is handed. Y and Color stay.
TEST_F(GroupTitleTest, DrawGroupTitleUsesTheGivenTopAndLeavesTheColoursByState) {
  Grid->SetFixedColor(kFixedColor);
  TCanvas* C = Grid->GetCanvas();
  for (bool Enabled : {true, false}) {
    SCOPED_TRACE(Enabled ? "enabled" : "disabled");
    TCell* Title = StyleCell(2, 3, stGroupTitle, "A group title far longer than its cell");
    Title->Enabled = Enabled;
    Title->GroupState = 2;
    Title->Font->SetColor(clMaroon);
    Title->TextCut = false;
    C->SetFont(Grid->GetFont());
    C->GetBrush()->SetColor(clAqua);
    const TRect r = Grid->CellRect(2, 3);
    int Y = r.Top + 1;
    TColor Color = clLime;
    Grid->DrawGroupTitle(Title, r, Y, Color);
    EXPECT_EQ(Y, r.Top + 1);
    EXPECT_EQ(Color, clLime);
    EXPECT_TRUE(Title->TextCut);
    EXPECT_EQ(Title->DisplayText, Grid->ModifyText(Title->Text, r.Width() - 17, nullptr));
    EXPECT_EQ(C->GetBrush()->GetColor(), kFixedColor);
    EXPECT_EQ(C->GetFont()->GetColor(), Enabled ? clMaroon : clLime);

    const TRect f = FormRect(2, 3);
    EXPECT_TRUE(ShowsBitmap("MINUSKASTEN", f.Left + 1, f.Top + 6));
    auto Want = RenderText(f, kFixedColor, Grid->GetFont(), clMaroon, 17, 1, Title->DisplayText);
    int Off = 0;
    for (int y = 0; y < f.Height(); ++y)
      for (int x = 12; x < f.Width(); ++x)
        Off += Screen()->GetPixels(f.Left + x, f.Top + y) != Want->GetCanvas()->GetPixels(x, y);
    EXPECT_EQ(Off, 0);
  }
}

class GroupTitleClickTest : public GridPaintFixture {
protected:
  void SetUp() override {
    GridPaintFixture::SetUp();
    if (IsSkipped()) return;
    Title = StyleCell(2, 3, stGroupTitle, "Group");
    MakeCurrent(2, 3);
    Grid->OnEnterCell = TCellEvent([this](TObject*, TCell&, int, int) { Log.push_back("enter"); });
    Grid->OnGroupTitleClick = TGroupTitleClickEvent([this](TObject* Sender, TCell& Zelle, int ACol, int ARow,
                                                           int State) {
      Log.push_back("click " + std::to_string(ACol) + "," + std::to_string(ARow) + " state " +
                    std::to_string(State) + (Sender ? " sender" : "") + (&Zelle == Title ? "" : " other cell"));
    });
  }
  // Rests the pointer below the grid, DX pixels right of the current cell's
  // left edge: only the horizontal position counts.
  void RestPointer(int DX) {
    const TRect r = FormRect(Grid->GetCol(), Grid->GetRow());
    TestInput::MouseMove(Form, r.Left + DX, 500);
  }

  TCell* Title = nullptr;
  std::vector<std::string> Log;
};

TEST_F(GroupTitleClickTest, TheBoxZoneLiesStrictlyBetweenTheLeftEdgeAndTwentyPixelsRightOfIt) {
  const struct {
    int DX;
    bool Inside;
  } Cases[] = {{-1, false}, {0, false}, {1, true}, {10, true}, {19, true}, {20, false}, {60, false}};
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.DX);
    RestPointer(c.DX);
    int State = 7;
    EXPECT_EQ(Grid->CheckClickOnGroupTitle(State), c.Inside);
    EXPECT_EQ(State, 7);
  }
}

TEST_F(GroupTitleClickTest, TheActivationPaintReportsAClickInTheZone) {
  RestPointer(5);
  Title->Activate = true;
  Paint();
  EXPECT_EQ(Log, (std::vector<std::string>{"enter", "click 2,3 state 0"}));
  // Unlike the other activation paints, a title's rewrites its shown text.
  Title->Activate = true;
  Title->DisplayText = "stale";
  Title->TextCut = true;
  Grid->DrawCell(2, 3, Grid->CellRect(2, 3), TGridDrawState());
  EXPECT_EQ(Title->DisplayText, "Group");
  EXPECT_FALSE(Title->TextCut);
  // Only the activation paint looks at the pointer.
  Log.clear();
  Grid->Invalidate();
  Paint();
  EXPECT_TRUE(Log.empty());
}

TEST_F(GroupTitleClickTest, NoClickOutsideTheZoneForOtherStylesOrForADisabledTitle) {
  RestPointer(20);
  Title->Activate = true;
  Paint();
  EXPECT_EQ(Log, std::vector<std::string>{"enter"});

  Log.clear();
  RestPointer(5);
  Title->Style = stReadOnlyText;
  Title->Activate = true;
  Paint();
  EXPECT_EQ(Log, std::vector<std::string>{"enter"});

  Log.clear();
  Title->Style = stGroupTitle;
  Title->Enabled = false;
  Title->Activate = true;
  Paint();
  EXPECT_TRUE(Log.empty());
  EXPECT_FALSE(Title->Activate);
}

// The way a user gets there: a click on the box of a title that was not
// current reports the click; a click on its text does not.
TEST_F(GroupTitleClickTest, AMouseClickOnTheBoxOfATitleIsReported) {
  StyleCell(2, 5, stGroupTitle, "Other group");
  MakeCurrent(1, 1);
  Paint();
  Log.clear();
  const TRect Box = FormRect(2, 3);
  TestInput::Click(Form, Box.Left + 5, Box.Top + 12);
  Paint();
  EXPECT_EQ(Log, (std::vector<std::string>{"enter", "click 2,3 state 0"}));

  Log.clear();
  const TRect Text = FormRect(2, 5);
  TestInput::Click(Form, Text.Left + 25, Text.Top + 12);
  Paint();
  EXPECT_EQ(Log, std::vector<std::string>{"enter"});
}

// Tab onto a title while the pointer rests, far below, at a horizontal
// position inside the box zone: the pointer is what counts, not what
// brought the cell there.
TEST_F(GroupTitleClickTest, TabOntoATitleUnderARestingPointerReportsAClick) {
  StyleCell(1, 3, stReadOnlyText, "before");
  Grid->SetActiveCell(1, 3);
  ASSERT_EQ(Application->GetFocusedControl(), Grid);
  const TRect r = FormRect(2, 3);
  TestInput::MouseMove(Form, r.Left + 3, 590);
  Log.clear();
  TestInput::PressKey(Form, VK_TAB);
  ASSERT_EQ(Grid->GetCol(), 2);
  EXPECT_EQ(Log, (std::vector<std::string>{"enter", "click 2,3 state 0"}));
}

// EnterCell hands its own sender on to the click report.
TEST_F(GroupTitleClickTest, TheClickReportCarriesTheSenderOfEnterCell) {
  RestPointer(5);
  Grid->EnterCell(Form);
  EXPECT_EQ(Log, (std::vector<std::string>{"enter", "click 2,3 state 0 sender"}));
}

}  // namespace
