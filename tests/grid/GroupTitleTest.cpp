// Group titles: the box chosen by GroupState, the layout of box and text on
// the fixed colour, the title cut beside the box, the strict box zone and
// the click report at the title's activation paint.
#include "GridPaintFixture.h"
#include "platform/controls/TestInput.h"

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
      {1, true, "PLUSKASTEN"},      {2, true, "MINUSKASTEN"},      {3, true, "PLUSKASTENGRAY"},
      {4, true, "MINUSKASTENGRAY"}, {0, true, "MINUSKASTENGRAY"},  {5, true, "MINUSKASTENGRAY"},
      {1, false, "PLUSKASTEN"},  // the state alone chooses the box
  };
  int Row = 1;
  for (const auto& c : Cases) {
    TCell* Title = SetUpCell(2, Row++, stGroupTitle, "Group");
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
  TCell* Title = SetUpCell(2, 2, stGroupTitle, "A group title far longer than its cell");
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
  TCell* Title = SetUpCell(2, 2, stGroupTitle, "Group");
  Title->GroupState = 2;
  {
    TMissingResource Gone("MINUSKASTEN");
    Paint();
  }
  ASSERT_EQ(ReportedNumbers, std::vector<int>{3});
  EXPECT_EQ(Reported[0], "Exceptionclass: E_DrawGridSE\nError No. : 3\nResource MINUSKASTEN not found");
}

class GroupTitleClickTest : public GridPaintFixture {
protected:
  void SetUp() override {
    GridPaintFixture::SetUp();
    if (IsSkipped()) return;
    Title = SetUpCell(2, 3, stGroupTitle, "Group");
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
  // Only the activation paint looks at the pointer.
  Log.clear();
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

}  // namespace
