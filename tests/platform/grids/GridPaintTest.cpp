// The paint loop: which cells DrawCell is called for, with which rectangle,
// state and canvas; recovery from a failing cell; repainting after a layout
// change inside the paint; and the pixels of lines, fixed cells and focus.
#include "GridFixture.h"

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/graphics/TCanvas.h"

namespace {

class GridPaint : public GridFixture {
protected:
  void SetUp() override {
    GridFixture::SetUp();
    Grid->SetColCount(20);
    Grid->SetRowCount(100);
    Grid->OnDrawCell = [this](TObject*, int ACol, int ARow, const TRect& Rect, TGridDrawState State) {
      TCanvas* c = Grid->GetCanvas();
      Calls.push_back(TDrawCall{ACol, ARow, Rect, State, c->GetBrush()->GetColor(), c->GetFont()->GetColor()});
      if (Extra) Extra(ACol, ARow);
    };
  }
  void PaintAll() {
    Calls.clear();
    Form->PaintNow();
  }
  const TDrawCall* Find(int ACol, int ARow) const {
    for (const TDrawCall& d : Calls)
      if (d.Col == ACol && d.Row == ARow) return &d;
    return nullptr;
  }
  // Form pixel at a point of the grid's client area, as RGB.
  TColor Pixel(int X, int Y) {
    const TPoint p = ToForm(X, Y);
    return Form->GetPixel(p.x, p.y);
  }

  std::vector<TDrawCall> Calls;
  std::function<void(int, int)> Extra;
};

TEST_F(GridPaint, DrawCellRunsOnceForEveryCellInViewAndNoOther) {
  for (auto [left, top] : {std::pair{1, 1}, std::pair{10, 50}}) {
    Grid->SetLeftCol(left);
    Grid->SetTopRow(top);
    PaintAll();
    std::set<std::pair<int, int>> expected;
    for (int c = 0; c < Grid->GetColCount(); ++c)
      for (int r = 0; r < Grid->GetRowCount(); ++r)
        if (!Grid->CellRect(c, r).IsEmpty()) expected.insert({c, r});
    std::multiset<std::pair<int, int>> painted;
    for (const TDrawCall& d : Calls) {
      painted.insert({d.Col, d.Row});
      EXPECT_EQ(d.Rect, Grid->CellRect(d.Col, d.Row));
    }
    EXPECT_EQ(painted.size(), expected.size());
    using TCellSet = std::set<std::pair<int, int>>;
    EXPECT_EQ(TCellSet(painted.begin(), painted.end()), expected);
    // 6 columns (the last partly) by 12 rows (the last partly) in 380 x 280.
    EXPECT_EQ(expected.size(), 72u);
  }
}

TEST_F(GridPaint, APublicPaintDrawsEverythingAtOnce) {
  Form->PaintNow();
  Calls.clear();
  Grid->Paint();
  EXPECT_EQ(Calls.size(), 72u);
}

TEST_F(GridPaint, StatesAndCanvasFollowTheOriginal) {
  Grid->GetFont()->SetColor(clMaroon);
  PaintAll();  // not focused: the current cell shows the highlight
  const TDrawCall* fixed = Find(3, 0);
  ASSERT_TRUE(fixed);
  EXPECT_EQ(fixed->State, TGridDrawState{gdFixed});
  EXPECT_EQ(fixed->Brush, clBtnFace);
  EXPECT_EQ(fixed->FontColor, clMaroon);
  const TDrawCall* current = Find(1, 1);
  ASSERT_TRUE(current);
  EXPECT_EQ(current->State, TGridDrawState{gdSelected});
  EXPECT_EQ(current->Brush, clHighlight);
  EXPECT_EQ(current->FontColor, clHighlightText);
  const TDrawCall* plain = Find(2, 3);
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->State.Empty());
  EXPECT_EQ(plain->Brush, clWindow);
  EXPECT_EQ(plain->FontColor, clMaroon);

  Grid->SetFocus();
  PaintAll();  // focused: the current cell is drawn plain, with the focus rectangle
  current = Find(1, 1);
  EXPECT_EQ(current->State, (TGridDrawState{gdSelected, gdFocused}));
  EXPECT_EQ(current->Brush, clWindow);
  Grid->SetOptions(Grid->GetOptions() << goDrawFocusSelected);
  PaintAll();
  EXPECT_EQ(Find(1, 1)->Brush, clHighlight);

  Grid->SetSelection(TGridRect{1, 1, 3, 2});
  PaintAll();
  EXPECT_EQ(Find(2, 1)->State, TGridDrawState{gdSelected});
  EXPECT_EQ(Find(2, 1)->Brush, clHighlight);
  EXPECT_EQ(Find(3, 2)->State, (TGridDrawState{gdSelected, gdFocused}));
  EXPECT_TRUE(Find(4, 2)->State.Empty());
}

TEST_F(GridPaint, AFailingCellIsReportedAndTheNextStartsFresh) {
  std::vector<AnsiString> reported;
  Application->OnException = [&](TObject* Sender, Exception* E) {
    EXPECT_EQ(Sender, Grid);
    reported.push_back(E->GetMessage());
  };
  Extra = [this](int ACol, int ARow) {
    TCanvas* c = Grid->GetCanvas();
    if (ACol == 2 && ARow == 2) {
      c->GetBrush()->SetColor(clRed);
      c->GetFont()->SetSize(30);
      c->SaveState();  // left unbalanced on purpose
      throw std::runtime_error("cell 2,2 broke");
    }
    if (ACol == 3 && ARow == 2) {
      c->GetFont()->SetColor(clLime);
      c->GetPen()->SetWidth(7);
    }
  };
  PaintAll();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], "cell 2,2 broke");
  EXPECT_EQ(Calls.size(), 72u);  // the loop went on
  const TDrawCall* after = Find(3, 2);
  const TDrawCall* next = Find(4, 2);
  ASSERT_TRUE(after && next);
  EXPECT_EQ(after->Brush, clWindow);
  EXPECT_EQ(next->FontColor, Grid->GetFont()->GetColor());
  EXPECT_EQ(Grid->GetCanvas()->GetPen()->GetWidth(), 1);
  // The broken cell still got its background; its neighbours their lines.
  EXPECT_EQ(Pixel(Grid->CellRect(2, 2).Left + 5, Grid->CellRect(2, 2).Top + 5), ColorToRGB(clWindow));
}

// A handler of OnDrawCell may destroy the grid, or its form, in the middle
// of the paint loop, and may throw after doing so: the loop ends there, and
// neither the grid's canvas nor its state is touched again.
TEST_F(GridPaint, ACellsPaintMayDestroyTheGridOrItsForm) {
  for (const bool WholeForm : {false, true}) {
    for (const bool Throws : {false, true}) {
      SCOPED_TRACE(std::string(WholeForm ? "the form" : "the grid") + (Throws ? ", then throws" : ""));
      TearDown();
      SetUp();
      TControlRef form(Form);
      TControlRef grid(Grid);
      std::vector<TObject*> senders;
      Application->OnException = [&](TObject* Sender, Exception*) { senders.push_back(Sender); };
      Extra = [&](int ACol, int ARow) {
        if (ACol != 2 || ARow != 2) return;
        if (WholeForm) delete Form;
        else delete Grid;
        if (Throws) throw std::runtime_error("gone");
      };
      PaintAll();
      EXPECT_FALSE(grid);
      EXPECT_EQ(static_cast<bool>(form), !WholeForm);
      ASSERT_FALSE(Calls.empty());
      EXPECT_EQ(Calls.back().Col, 2) << "no cell after the one that destroyed it";
      EXPECT_EQ(Calls.back().Row, 2);
      // A grid that is gone is reported without a sender.
      EXPECT_EQ(senders, Throws ? std::vector<TObject*>{nullptr} : std::vector<TObject*>{});
      if (WholeForm) Form = nullptr;
    }
  }
}

// DrawCell paints with the canvas clipped to its cell: a fill far past the
// cell's edges colours the cell alone, and the clip is the whole grid's
// again after it.
TEST_F(GridPaint, ACellPaintsOnlyInsideItsRectangle) {
  TRect clipInCell;
  Extra = [&](int ACol, int ARow) {
    if (ACol != 2 || ARow != 2) return;
    TCanvas* c = Grid->GetCanvas();
    clipInCell = c->GetClipRect();
    TRect wide = Grid->CellRect(2, 2);
    InflateRect(wide, 40, 40);
    c->GetBrush()->SetColor(clRed);
    c->FillRect(wide);
  };
  PaintAll();
  const TRect r = Grid->CellRect(2, 2);
  EXPECT_EQ(clipInCell, r);
  EXPECT_EQ(Grid->GetCanvas()->GetClipRect(), TRect(0, 0, Grid->GetClientWidth(), Grid->GetClientHeight()));
  EXPECT_EQ(Pixel(r.Left, r.Top), clRed);
  EXPECT_EQ(Pixel(r.Right - 1, r.Bottom - 1), clRed);
  EXPECT_EQ(Pixel(r.Right, r.Top + 5), ColorToRGB(clSilver));  // the lines
  EXPECT_EQ(Pixel(r.Left + 5, r.Bottom), ColorToRGB(clSilver));
  EXPECT_EQ(Pixel(r.Right + 5, r.Top + 5), ColorToRGB(clWindow));  // the neighbours
  EXPECT_EQ(Pixel(r.Left - 5, r.Top + 5), ColorToRGB(clWindow));
  EXPECT_EQ(Pixel(r.Left + 5, r.Top - 5), ColorToRGB(clWindow));
  EXPECT_EQ(Pixel(r.Left + 5, r.Bottom + 5), ColorToRGB(clWindow));
}

TEST_F(GridPaint, AWidthChangedInsideThePaintIsPaintedAgain) {
  std::map<std::pair<int, int>, int> times;
  Extra = [&](int ACol, int ARow) {
    ++times[std::pair(ACol, ARow)];
    if (ACol == 1) Grid->SetColWidths(1, 120);  // as an auto-size does
  };
  Form->PaintNow();
  Calls.clear();
  times.clear();
  Grid->SetColWidths(1, 64);
  Grid->Paint();
  EXPECT_EQ(times[std::pair(0, 0)], 2);  // one more pass, then the layout held
  const TDrawCall* last = nullptr;
  for (const TDrawCall& d : Calls)
    if (d.Col == 2 && d.Row == 3) last = &d;
  ASSERT_TRUE(last);
  EXPECT_EQ(last->Rect.Left, 65 + 121);
  EXPECT_EQ(last->Rect, Grid->CellRect(2, 3));
}

TEST_F(GridPaint, ALayoutThatNeverSettlesStopsAfterThreePasses) {
  int width = 64;
  std::map<std::pair<int, int>, int> times;
  Extra = [&](int ACol, int ARow) {
    ++times[std::pair(ACol, ARow)];
    if (ACol == 1 && ARow == 0) Grid->SetColWidths(1, ++width);
  };
  Calls.clear();
  Grid->Paint();
  EXPECT_EQ(times[std::pair(0, 0)], 3);
}

TEST_F(GridPaint, PixelsOfFixedCellsLinesAndFocus) {
  Grid->SetFocus();
  Form->PaintNow();
  // Column 0 is 0..63, its line at 64; column 1 is 65..128, line at 129.
  // Row 0 is 0..23, its line at 24; row 1 is 25..48, line at 49.
  EXPECT_EQ(Pixel(30, 10), ColorToRGB(clBtnFace));       // fixed cell
  EXPECT_EQ(Pixel(65, 10), ColorToRGB(clBtnHighlight));  // its raised edge: light left
  EXPECT_EQ(Pixel(128, 10), ColorToRGB(clBtnShadow));    // and dark right
  EXPECT_EQ(Pixel(100, 30), ColorToRGB(clWindow));       // inside the current cell
  EXPECT_EQ(Pixel(64, 60), clBlack);                     // line of the fixed column
  EXPECT_EQ(Pixel(129, 10), clBlack);                    // line in the fixed row
  EXPECT_EQ(Pixel(129, 60), ColorToRGB(clSilver));       // line between scrolled cells
  EXPECT_EQ(Pixel(150, 49), ColorToRGB(clSilver));
  EXPECT_EQ(Pixel(10, 24), clBlack);
  // The focus rectangle inverts every other pixel of the current cell's edge.
  EXPECT_EQ(Pixel(65, 25), clBlack);
  EXPECT_EQ(Pixel(66, 25), ColorToRGB(clWindow));
  // Right of the last column and below the last row: the grid's colour.
  Grid->SetColCount(3);
  Grid->SetRowCount(3);
  Form->PaintNow();
  EXPECT_EQ(Pixel(300, 100), ColorToRGB(clWindow));
}

TEST_F(GridPaint, OptionsWithoutLinesLeaveTheGapInTheCellsColour) {
  Grid->SetOptions(TGridOptions{goVertLine, goFixedHorzLine, goRangeSelect});
  Grid->SetFixedColor(clTeal);
  Form->PaintNow();
  EXPECT_EQ(Pixel(129, 60), ColorToRGB(clSilver));
  EXPECT_EQ(Pixel(100, 49), ColorToRGB(clWindow));  // no goHorzLine
  EXPECT_EQ(Pixel(64, 60), clTeal);                 // no goFixedVertLine
  EXPECT_EQ(Pixel(30, 24), clBlack);
}

TEST_F(GridPaint, TheScrollBarsAreDrawnInTheFrame) {
  Form->PaintNow();
  const TRect bar = Grid->GetScrollBar(sbVertical).GetBounds();
  const TPoint o = Grid->GetFormOffset();
  // The up arrow's face and its black arrow head at the centre.
  const int cx = o.x + (bar.Left + bar.Right) / 2;
  EXPECT_EQ(Form->GetPixel(cx, o.y + bar.Top + 4), ColorToRGB(clBtnFace));
  EXPECT_EQ(Form->GetPixel(cx, o.y + bar.Top + 6), ColorToRGB(clBtnText));
}

}  // namespace

namespace {

// The track between the arrows and the thumb is the classic dither: button
// face where the form pixel's x + y is even, white where it is odd.
TEST_F(GridPaint, TheScrollBarTrackIsDitheredOnTheFormsPixelGrid) {
  Form->PaintNow();
  const TGridScrollBar& Bar = Grid->GetScrollBar(sbVertical);
  const TRect Track = Bar.PartRect(sbpPageDown);
  ASSERT_GT(Track.Height(), 4);
  const TPoint o = Grid->GetFormOffset();
  int Checked = 0;
  for (int y = Track.Top; y < Track.Bottom; ++y)
    for (int x = Track.Left; x < Track.Right; ++x) {
      const int fx = o.x + x, fy = o.y + y;
      EXPECT_EQ(Form->GetPixel(fx, fy), ColorToRGB((fx + fy) % 2 ? clBtnHighlight : clBtnFace))
          << fx << "," << fy;
      ++Checked;
    }
  EXPECT_GT(Checked, 100);
}

}  // namespace
