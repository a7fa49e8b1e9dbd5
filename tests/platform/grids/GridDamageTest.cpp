// What the grid repaints after a change: only the cells the change touched
// (a scroll moves the rest), and the picture is the one a full repaint gives.
#include "GridFixture.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/stdctrls/TButton.h"
#include "platform/graphics/GraphicsTestUtil.h"

namespace {

using TCellSet = std::set<std::pair<int, int>>;

// Checks which cells are painted after a change and whether the pixels match a full repaint. The
// OnDrawCell handler notes each cell in Drawn and writes its column and row as text, so a cell
// left in the wrong place alters the picture. DrawnBy drains the loop, makes the change, lets the
// loop paint, then repaints in full and compares; tests that ignore its result still rely on that
// comparison.
class GridDamage : public GridFixture {
protected:
  void SetUp() override {
    GridFixture::SetUp();
    Form->Show();
    Grid->SetColCount(20);
    Grid->SetRowCount(100);
    // Pixels that tell the cells apart, and where each cell lies.
    Grid->OnDrawCell = [this](TObject*, int ACol, int ARow, const TRect& Rect, TGridDrawState) {
      Drawn.insert({ACol, ARow});
      TCanvas* c = Grid->GetCanvas();
      c->TextRect(Rect, Rect.Left + 2, Rect.Top + 2, AnsiString(ACol) + ":" + AnsiString(ARow));
    };
    Application->ProcessMessages();
  }

  std::vector<std::uint32_t> Picture() { return SurfacePixels(Form->GetSurface()); }
  // The cells the loop paints after Change, and whether the picture is then
  // the one a full repaint gives.
  template <class TChange>
  TCellSet DrawnBy(TChange&& Change) {
    // Pending paints run first, or cells from earlier changes would be counted for this one.
    Application->ProcessMessages();
    Drawn.clear();
    Change();
    Application->ProcessMessages();
    // The cells and the pixels are both copied before PaintNow, which paints over the surface and
    // fires OnDrawCell again.
    TCellSet Result = Drawn;
    const std::vector<std::uint32_t> Partial = Picture();
    Form->PaintNow();
    EXPECT_TRUE(Partial == Picture()) << "the partial repaint differs from a full one";
    return Result;
  }
  static std::set<int> Rows(const TCellSet& Cells) {
    std::set<int> Out;
    for (const auto& C : Cells) Out.insert(C.second);
    return Out;
  }
  static std::set<int> Cols(const TCellSet& Cells) {
    std::set<int> Out;
    for (const auto& C : Cells) Out.insert(C.first);
    return Out;
  }
  // One past the last fully visible row: top row 11 with ten full rows gives 21, the row cut at
  // the bottom.
  int LastRowInView() const { return Grid->GetTopRow() + Grid->GetVisibleRowCount(); }
  int LastColInView() const { return Grid->GetLeftCol() + Grid->GetVisibleColCount(); }

  TCellSet Drawn;
};

TEST_F(GridDamage, AScrollPaintsOnlyTheCellsItBringsIntoView) {
  Grid->SetTopRow(10);
  Grid->SetLeftCol(5);
  const TCellSet Down = DrawnBy([this] { Grid->Perform(WM_VSCROLL, SB_LINEDOWN, 0); });
  ASSERT_FALSE(Down.empty());
  // The row that was cut has to be completed and a new one appears below it. From top row 10 to 11
  // these are rows 20 and 21, hence the - 1.
  EXPECT_GE(*Rows(Down).begin(), LastRowInView() - 1) << "only the rows at the bottom";
  const TCellSet Up = DrawnBy([this] { Grid->Perform(WM_VSCROLL, SB_LINEUP, 0); });
  EXPECT_EQ(Rows(Up), (std::set<int>{Grid->GetTopRow()})) << "the row at the top, its fixed cell with it";
  // SB_LINEDOWN and SB_LINEUP have the same values as SB_LINERIGHT and SB_LINELEFT.
  const TCellSet Right = DrawnBy([this] { Grid->Perform(WM_HSCROLL, SB_LINEDOWN, 0); });
  ASSERT_FALSE(Right.empty());
  EXPECT_GE(*Cols(Right).begin(), LastColInView() - 1) << "only the columns at the right";
  const TCellSet Left = DrawnBy([this] { Grid->Perform(WM_HSCROLL, SB_LINEUP, 0); });
  EXPECT_EQ(Cols(Left), (std::set<int>{Grid->GetLeftCol()}));
}

TEST_F(GridDamage, MovesTooFarOrAlongBothAxesPaintTheWholeBand) {
  for (auto [Msg, Code] : {std::pair{WM_VSCROLL, SB_PAGEDOWN}, std::pair{WM_VSCROLL, SB_BOTTOM},
                           std::pair{WM_HSCROLL, SB_PAGEDOWN}, std::pair{WM_VSCROLL, SB_TOP}}) {
    // Msg and Code are copied by name because C++17 does not let a lambda capture structured
    // bindings directly.
    DrawnBy([&, Msg = Msg, Code = Code] { Grid->Perform(Msg, Code, 0); });
  }
  // Both properties change before the loop paints again, so one repaint has to cover both axes.
  DrawnBy([this] {
    Grid->SetTopRow(40);
    Grid->SetLeftCol(2);
  });
}

TEST_F(GridDamage, AControlOverTheGridLeavesNoTraceWhenTheGridScrolls) {
  auto* Over = new TButton(Form);
  Over->SetParent(Form);
  // Inside the grid's area, so a scroll that moves the grid's pixels could carry the button's
  // along.
  Over->SetBounds(60, 100, 120, 40);
  Over->SetCaption("over");
  for (int i = 0; i < 3; ++i) DrawnBy([this] { Grid->Perform(WM_VSCROLL, SB_LINEDOWN, 0); });
  DrawnBy([this] { Grid->Perform(WM_HSCROLL, SB_LINEDOWN, 0); });
  DrawnBy([this] { Grid->Perform(WM_VSCROLL, SB_LINEUP, 0); });
}

TEST_F(GridDamage, AWidthOrHeightChangePaintsFromItsCellOn) {
  const TCellSet Wider = DrawnBy([this] { Grid->SetColWidths(3, 100); });
  ASSERT_FALSE(Wider.empty());
  EXPECT_EQ(*Cols(Wider).begin(), 3);
  const TCellSet Lower = DrawnBy([this] { Grid->SetRowHeights(4, 10); });
  ASSERT_FALSE(Lower.empty());
  EXPECT_EQ(*Rows(Lower).begin(), 4);
  EXPECT_TRUE(DrawnBy([this] { Grid->SetColWidths(19, 30); }).empty()) << "a column out of view";
}

TEST_F(GridDamage, TheFocusPaintsTheCurrentCellOrRow) {
  auto* Other = new TButton(Form);
  Other->SetParent(Form);
  // Clear of the grid, which ends at 410 by 310 on the form.
  Other->SetBounds(500, 400, 80, 30);
  Other->SetFocus();
  Grid->SetCol(2);
  Grid->SetRow(3);
  EXPECT_EQ(DrawnBy([this] { Grid->SetFocus(); }), (TCellSet{{2, 3}}));
  EXPECT_EQ(DrawnBy([Other] { Other->SetFocus(); }), (TCellSet{{2, 3}}));
  TGridOptions Options = Grid->GetOptions();
  Grid->SetOptions(Options << goRowSelect);
  const TCellSet Row = DrawnBy([this] { Grid->SetFocus(); });
  EXPECT_EQ(Rows(Row), (std::set<int>{3}));
  EXPECT_GT(Row.size(), 1u);
}

}  // namespace
