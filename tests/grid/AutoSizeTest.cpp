// Column auto-size: the width BestColSize gives a column for each style and
// font, the combo item sources, the lone-column limit (and a room below 0),
// columns outside the grid, and the fitting during a paint, which must
// follow every change that code outside the grid makes while it runs.
#include <climits>

#include "GridPaintFixture.h"
#include "drawgridse/platform/core/TStringList.h"

namespace {

class AutoSizeTest : public GridPaintFixture {
protected:
  int Width(const AnsiString& Text, TFont* Font = nullptr) {
    TCanvas* C = Grid->GetCanvas();
    C->SetFont(Font ? Font : Grid->GetFont());
    return C->TextWidth(Text);
  }
  int Dots(TFont* Font = nullptr) { return Width("...", Font); }
  int Fit(int ACol) {
    Grid->BestColSize(ACol);
    return Grid->GetColWidths(ACol);
  }
  // A width measured afresh, outside any paint, equals what the column has.
  void ExpectFitted(int ACol) {
    const int Now = Grid->GetColWidths(ACol);
    EXPECT_EQ(Fit(ACol), Now) << "column " << ACol;
  }
};

const char* const kText = "A text of a fair length to measure";

TEST_F(AutoSizeTest, AddsTheMarginOfEachStyle) {
  const int W = Width(kText);
  // "..." is 12 pixels wide in this font, more than the plain margin of 10.
  const int D = Dots();
  ASSERT_EQ(D, 12);
  const struct {
    int Style;
    int Expected;
  } Cases[] = {
      {stReadOnlyText, W + D}, {stEdit, W + D}, {stEllipseEdit, W + 25},    {stSpinEdit, W + 27},
      {stCheckBox, W + 29},    {stText, W + D}, {stGroupTitle, W + D + 20}, {8, 50},
      {stComboBox, 50},  // an empty item source measures nothing; Text is not measured
  };
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Style);
    StyleCell(2, 3, static_cast<TCellStyle>(c.Style), kText);
    EXPECT_EQ(Fit(2), c.Expected);
  }
}

// In a small font "..." is narrower than the plain margin of 10, which is
// then the least room a text gets; the other margins are wider still.
TEST_F(AutoSizeTest, AddsAtLeastTheMarginOfTenWhenTheDotsAreNarrower) {
  Grid->GetFont()->SetSize(6);
  const int W = Width(kText);
  ASSERT_LT(Dots(), 10);
  const struct {
    TCellStyle Style;
    int Expected;
  } Cases[] = {{stReadOnlyText, W + 10}, {stEdit, W + 10},     {stText, W + 10},    {stGroupTitle, W + 30},
               {stEllipseEdit, W + 25},  {stSpinEdit, W + 27}, {stCheckBox, W + 29}};
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Style);
    StyleCell(2, 3, c.Style, kText);
    EXPECT_EQ(Fit(2), c.Expected);
  }
}

TEST_F(AutoSizeTest, GivesShortContentTheMinimumWidth) {
  StyleCell(2, 1, stEdit, "ab");
  StyleCell(2, 2, stCheckBox, "x");
  EXPECT_EQ(Fit(2), 50);
}

TEST_F(AutoSizeTest, TakesTheDotsAsMarginWhenTheyAreWider) {
  Grid->GetFont()->SetSize(40);
  const int D = Dots();
  ASSERT_GT(D, 10);
  StyleCell(2, 3, stEdit, "Big");
  EXPECT_EQ(Fit(2), std::max(50, Width("Big") + D));
  StyleCell(2, 3, stGroupTitle, "Big");
  EXPECT_EQ(Fit(2), std::max(50, Width("Big") + D + 20));
}

TEST_F(AutoSizeTest, MeasuresACellWithItsOwnFontInThatFont) {
  TCell* Own = StyleCell(2, 3, stEdit, kText);
  Own->ParentFont = false;
  Own->Font->SetSize(16);
  Own->Font->SetStyle(TFontStyles() << fsBold);
  TFont Probe;
  Probe.Assign(Own->Font);
  EXPECT_EQ(Fit(2), Width(kText, &Probe) + std::max(10, Dots(&Probe)));
  Own->ParentFont = true;  // the cell's font is ignored again
  EXPECT_EQ(Fit(2), Width(kText) + Dots());
}

TEST_F(AutoSizeTest, MeasuresTheComboItemSourceInForce) {
  TCell* Combo = StyleCell(2, 3, stComboBox, "A Text longer than every item of every list");
  Combo->Items->Add("An item of the plain list, the longest of the items");
  Combo->PointerList.push_back(TComboPointer("A pointer item of middle length", nullptr));
  Combo->WertList.push_back(TComboWert("Short", 1));
  Combo->WertList.push_back(TComboWert("A value item", 2));
  EXPECT_EQ(Fit(2), Width("A value item") + 25);
  Combo->WertList.clear();
  EXPECT_EQ(Fit(2), Width("A pointer item of middle length") + 25);
  Combo->PointerList.clear();
  EXPECT_EQ(Fit(2), Width("An item of the plain list, the longest of the items") + 25);
}

TEST_F(AutoSizeTest, LeavesEveryWidthForAColumnOutsideTheGrid) {
  std::vector<int> Before;
  for (int c = 0; c < Grid->GetColCount(); ++c) Before.push_back(Grid->GetColWidths(c));
  Grid->BestColSize(Grid->GetColCount());
  Grid->BestColSize(-1);
  for (int c = 0; c < Grid->GetColCount(); ++c) EXPECT_EQ(Grid->GetColWidths(c), Before[c]);
}

// With one scrollable column in view, the first one must fit beside the
// fixed columns with 10 pixels to spare, even below the minimum. A grid
// narrower than its fixed columns plus 10 has no room to give: the column
// keeps the width of its content rather than vanishing.
TEST_F(AutoSizeTest, KeepsALoneVisibleColumnBesideTheFixedOnes) {
  Grid->SetWidth(200);
  const int Client = Grid->GetClientWidth();
  StyleCell(1, 2, stEdit, kText);
  StyleCell(2, 2, stEdit, kText);
  const int Content = Width(kText) + Dots();
  const struct {
    int Fixed;
    int Expected;
  } Cases[] = {
      {50, Client - 50 - 10},  // limited
      {Client - 40, 30},       // below the minimum
      {Client - 10, 0},        // no room left, but not below 0
      {Client + 30, Content},  // a room below 0 is not applied
  };
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Fixed);
    Grid->SetColWidths(0, c.Fixed);
    Grid->SetColWidths(1, 120);
    ASSERT_EQ(Grid->GetVisibleColCount(), 1);
    ASSERT_EQ(Grid->GetLeftCol(), 1);
    EXPECT_EQ(Fit(1), c.Expected);
    EXPECT_EQ(Fit(2), Content);  // not the first visible one: unlimited
  }
  // Two columns in view: no limit.
  Grid->SetWidth(600);
  Grid->SetColWidths(0, 50);
  ASSERT_GT(Grid->GetVisibleColCount(), 1);
  EXPECT_EQ(Fit(1), Content);
}

// The room beside the fixed columns counts every one of them.
TEST_F(AutoSizeTest, TheLoneColumnLimitTakesAllFixedColumns) {
  Grid->SetWidth(260);
  Grid->SetFixedCols(2);
  Grid->SetColWidths(0, 40);
  Grid->SetColWidths(1, 60);
  Grid->SetColWidths(2, 120);
  StyleCell(2, 2, stEdit, kText);
  ASSERT_EQ(Grid->GetVisibleColCount(), 1);
  ASSERT_EQ(Grid->GetLeftCol(), 2);
  EXPECT_EQ(Fit(2), Grid->GetClientWidth() - 40 - 60 - 10);
}

// Fixed columns wider in sum than an int: no room at all, so the content
// width stays.
TEST_F(AutoSizeTest, FixedColumnsOfTheLargestWidthLeaveTheContentWidth) {
  Grid->SetColCount(2200);
  Grid->SetFixedCols(2199);
  for (int c = 0; c < 2199; ++c) Grid->SetColWidths(c, INT_MAX);
  StyleCell(2199, 2, stEdit, kText);
  ASSERT_EQ(Grid->GetVisibleColCount(), 1);
  ASSERT_EQ(Grid->GetLeftCol(), 2199);
  EXPECT_EQ(Fit(2199), Width(kText) + Dots());
}

// Whatever font the last cell measured in, and whatever was on the canvas
// before, the call leaves the grid's font there.
TEST_F(AutoSizeTest, LeavesTheGridsFontOnTheCanvas) {
  TCell* Own = StyleCell(2, Grid->GetRowCount() - 1, stEdit, kText);
  Own->ParentFont = false;
  Own->Font->SetSize(18);
  Own->Font->SetColor(clRed);
  TCanvas* C = Grid->GetCanvas();
  C->GetFont()->SetSize(30);
  C->GetFont()->SetColor(clBlue);
  Grid->BestColSize(2);
  EXPECT_TRUE(C->GetFont()->SameAttributes(*Grid->GetFont()));
  EXPECT_EQ(C->GetFont()->GetColor(), Grid->GetFont()->GetColor());
}

TEST_F(AutoSizeTest, APaintFitsEveryColumnItShowsBeforeDrawingIt) {
  StyleCell(1, 2, stEdit, kText);
  StyleCell(2, 4, stCheckBox, "A check box caption of some length");
  StyleCell(3, 6, stGroupTitle, "A group title of a good length");
  Grid->SetAutoSize(true);
  Paint();
  for (int c = 0; c < 4; ++c) ExpectFitted(c);
  EXPECT_EQ(Grid->GetColWidths(0), 50);  // the fixed column's default cells
  EXPECT_EQ(Grid->GetColWidths(1), Width(kText) + Dots());
  // The texts fit their fitted columns. (A check box's caption does not
  // quite: its margin of 29 leaves 11 pixels beside the text where the cut
  // asks for the 12 of "..." in this font.)
  for (int r = 1; r < 8; ++r)
    for (int c : {1, 3}) EXPECT_FALSE(Cell(c, r)->TextCut) << c << "," << r;
}

TEST_F(AutoSizeTest, ThePaintFollowsChangesMadeBetweenPaints) {
  TCell* Changing = StyleCell(2, 5, stEdit, "short");
  Grid->SetAutoSize(true);
  Paint();
  EXPECT_EQ(Grid->GetColWidths(2), 50);
  Changing->Text = kText;  // through the pointer: nothing tells the grid
  Paint();
  EXPECT_EQ(Grid->GetColWidths(2), Width(kText) + Dots());
  EXPECT_FALSE(Changing->TextCut);
}

// In each case code outside the grid lengthens a text of column 2 after the
// paint has measured that column, and the column must end the paint with
// the width of the new text: the measurement may only be reused while
// nothing outside the grid has run.
class AutoSizeMidPaintTest : public AutoSizeTest {
protected:
  void SetUp() override {
    AutoSizeTest::SetUp();
    if (IsSkipped()) return;
    Changing = StyleCell(2, 6, stEdit, "short");
    Grid->SetAutoSize(true);
    Paint();  // widths settled: a paint that measures the same changes none
    ASSERT_EQ(Grid->GetColWidths(2), 50);
  }
  void ExpectFollowed() {
    EXPECT_EQ(Grid->GetColWidths(2), Width(kText) + Dots());
    ExpectFitted(2);
    EXPECT_FALSE(Changing->TextCut);
  }
  TCell* Changing = nullptr;
};

TEST_F(AutoSizeMidPaintTest, AnEventHandlerOfTheActivationPaint) {
  TCell* Entered = StyleCell(1, 2, stReadOnlyText, "entered");
  Entered->Activate = true;
  Grid->OnEnterCell = TCellEvent([&](TObject*, TCell&, int, int) { Changing->Text = kText; });
  Grid->Paint();
  ExpectFollowed();
}

TEST_F(AutoSizeMidPaintTest, TheHostsReportOfAFailedCell) {
  StyleCell(1, 2, stCheckBox, "fails")->Checked = true;
  Application->OnException = TExceptionEvent([&](TObject*, Exception*) { Changing->Text = kText; });
  TMissingResource Gone("CHKBOXCHECK");
  Grid->Paint();
  ExpectFollowed();
}

// A derived grid may run its own code around every cell.
class TDecoratingGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override {
    if (ACol == 1 && ARow == 2 && Lengthen) Lengthen->Text = kText;
    TDrawGridSE::DrawCell(ACol, ARow, ARect, AState);
  }
  TCell* Lengthen = nullptr;
};

TEST_F(AutoSizeMidPaintTest, ADerivedGridsOverride) {
  delete Grid;
  auto* G = new TDecoratingGrid(Form);
  Grid = G;
  G->SetParent(Form);
  G->SetBounds(10, 10, 600, 400);
  G->SetColCount(5);
  G->SetRowCount(8);
  G->SetDefaultColWidth(120);
  G->SetDefaultRowHeight(24);
  G->SetAutoSize(true);
  Changing = StyleCell(2, 6, stEdit, "short");
  G->Paint();
  ASSERT_EQ(G->GetColWidths(2), 50);
  G->Lengthen = Changing;
  G->Paint();
  ExpectFollowed();
}

}  // namespace
