// The layout of one axis on its own: fixed cells first, then the scrolled
// ones from First, each followed by its line.
#include <gtest/gtest.h>

#include "drawgridse/platform/grids/TGridAxis.h"

namespace {

// Sizes 30, 50, 70, 40, 40, ... (index 0 and 1 fixed), lines of 1 pixel.
TGridAxis MakeAxis() {
  TGridAxis a(10, 2, 40);
  a.SetSize(0, 30);
  a.SetSize(1, 50);
  a.SetSize(2, 70);
  return a;
}

TEST(GridAxis, CellStartWalksFixedThenFromFirst) {
  const TGridAxis a = MakeAxis();
  EXPECT_EQ(a.FixedExtent(1), 82);
  struct Case {
    int Index, First, Expected;
  } cases[] = {
      {0, 2, 0},   {1, 2, 31},  {2, 2, 82}, {3, 2, 153}, {4, 2, 194}, {2, 3, -1},  // scrolled out
      {3, 3, 82},  {4, 3, 123}, {9, 3, -1},  // starts beyond the extent of 250
      {-1, 2, -1}, {10, 2, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(a.CellStart(c.Index, c.First, 250, 1), c.Expected) << c.Index << " from " << c.First;
}

TEST(GridAxis, CellAtCountsALineToTheCellBeforeIt) {
  const TGridAxis a = MakeAxis();
  struct Case {
    int Pos, Expected;
  } cases[] = {
      {0, 0}, {29, 0}, {30, 0}, {31, 1}, {81, 1}, {82, 3}, {122, 3}, {123, 4}, {249, 7}, {250, -1}, {-1, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(a.CellAt(c.Pos, 3, 250, 1), c.Expected) << c.Pos;
}

TEST(GridAxis, VisibleCellsAndLimitsOfTheView) {
  const TGridAxis a = MakeAxis();
  // From 3 on: 82..122, 123..163, 164..204, 205..245 end within 250; 246.. does not.
  EXPECT_EQ(a.LastFullyVisible(3, 250, 1), 6);
  EXPECT_EQ(a.LastPartlyVisible(3, 250, 1), 7);
  EXPECT_EQ(a.UsedExtent(3, 250, 1), 250);
  EXPECT_EQ(a.UsedExtent(3, 2000, 1), 82 + 7 * 41);
  // Room 168 after the fixed cells: the last four cells (4 x 40 + 3 lines = 163) fit.
  EXPECT_EQ(a.MaxFirst(250, 1), 6);
  // Everything fits: the first scrollable cell.
  EXPECT_EQ(a.MaxFirst(5000, 1), 2);
  // Not even the last cell fits: it is the first shown.
  EXPECT_EQ(a.MaxFirst(100, 1), 9);
}

TEST(GridAxis, FirstToShowMovesTheLeastNeeded) {
  const TGridAxis a = MakeAxis();
  EXPECT_EQ(a.FirstToShow(5, 3, 250, 1), 3);  // already fully in view
  EXPECT_EQ(a.FirstToShow(2, 4, 250, 1), 2);  // before the view: it becomes the first
  EXPECT_EQ(a.FirstToShow(8, 3, 250, 1), 5);  // below: it becomes the last fully shown
  EXPECT_EQ(a.FirstToShow(9, 2, 250, 1), 6);
}

TEST(GridAxis, SizesStayDefaultUntilOneDiffersAndResetWithTheDefault) {
  TGridAxis a(1000000, 1, 20);
  EXPECT_FALSE(a.HasCustomSizes());
  a.SetSize(5, 20);
  EXPECT_FALSE(a.HasCustomSizes());
  a.SetSize(5, 33);
  EXPECT_EQ(a.GetSize(5), 33);
  EXPECT_EQ(a.GetSize(6), 20);
  a.SetCount(10);
  a.SetCount(20);
  EXPECT_EQ(a.GetSize(15), 20);
  EXPECT_EQ(a.GetSize(5), 33);
  a.SetDefaultSize(25);
  EXPECT_FALSE(a.HasCustomSizes());
  EXPECT_EQ(a.GetSize(5), 25);
  EXPECT_EQ(a.GetSize(-1), 25);
}

}  // namespace
