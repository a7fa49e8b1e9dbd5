// The draw grid's published properties with their declared defaults, and
// that a new draw grid has those values.
#include <gtest/gtest.h>

#include <string>

#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/grids/TDrawGrid.h"

namespace {

// A name the registry does not know yields "(missing)", so a lost registration shows up as a
// readable mismatch in the test output instead of a read through an empty result.
AnsiString Default(const char* Name) {
  const auto p = FindPublishedProperty("TDrawGrid", Name);
  return p ? p->Default : AnsiString("(missing)");
}

TEST(GridPublishedProperties, ANewDrawGridHoldsItsDeclaredDefaults) {
  TDrawGrid grid(nullptr);
  // The getters return numbers and the registry holds text, so each value is converted before
  // comparing. Both sides come from the library, which catches a constructor and a declaration
  // that drift apart.
  EXPECT_EQ(AnsiString(grid.GetColCount()), Default("ColCount"));
  EXPECT_EQ(AnsiString(grid.GetRowCount()), Default("RowCount"));
  EXPECT_EQ(AnsiString(grid.GetFixedCols()), Default("FixedCols"));
  EXPECT_EQ(AnsiString(grid.GetFixedRows()), Default("FixedRows"));
  EXPECT_EQ(AnsiString(grid.GetDefaultColWidth()), Default("DefaultColWidth"));
  EXPECT_EQ(AnsiString(grid.GetDefaultRowHeight()), Default("DefaultRowHeight"));
  EXPECT_EQ(AnsiString(grid.GetGridLineWidth()), Default("GridLineWidth"));
  // The checks above would still pass if constructor and declaration changed together; these
  // literals pin the actual numbers.
  EXPECT_EQ(Default("ColCount"), "5");
  EXPECT_EQ(Default("DefaultColWidth"), "64");
  EXPECT_EQ(Default("DefaultRowHeight"), "24");

  TGridOptions options;
  options << goFixedVertLine << goFixedHorzLine << goVertLine << goHorzLine << goRangeSelect;
  EXPECT_EQ(grid.GetOptions(), options);
  // The set is compared as one string, so the order of the names and the ", " between them matter
  // as well as the members.
  EXPECT_EQ(Default("Options"), "[goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect]");
  EXPECT_EQ(grid.GetFixedColor(), clBtnFace);
  EXPECT_EQ(Default("FixedColor"), "clBtnFace");
  EXPECT_EQ(grid.GetScrollBars(), ssBoth);
  EXPECT_EQ(Default("ScrollBars"), "ssBoth");
  EXPECT_EQ(grid.GetBorderStyle(), bsSingle);
  EXPECT_EQ(Default("BorderStyle"), "bsSingle");
  EXPECT_TRUE(grid.GetDefaultDrawing());
  EXPECT_EQ(Default("DefaultDrawing"), "true");
  EXPECT_EQ(grid.GetColor(), clWindow);
  EXPECT_EQ(Default("Color"), "clWindow");
  EXPECT_FALSE(grid.GetParentColor());
  EXPECT_EQ(Default("ParentColor"), "false");
  EXPECT_TRUE(grid.GetTabStop());
  EXPECT_EQ(Default("TabStop"), "true");
  // From the controls below the grid.
  EXPECT_EQ(Default("Visible"), "true");
  // "none" is registered text, distinct from the "(missing)" fallback, so these checks also prove
  // the property was found.
  EXPECT_EQ(Default("Hint"), "none");
  EXPECT_EQ(Default("OnDrawCell"), "none");
  EXPECT_EQ(Default("OnTopLeftChanged"), "none");
}

TEST(GridPublishedProperties, TheDrawGridReachesTControlThroughItsBases) {
  const char* chain[] = {"TDrawGrid",   "TCustomDrawGrid", "TCustomGrid", "TCustomControl",
                         "TWinControl", "TControl",        "TComponent"};
  // Stopping at i + 1 keeps chain[i + 1] in bounds: seven names give six pairs, the last being
  // TControl and TComponent.
  for (size_t i = 0; i + 1 < std::size(chain); ++i) EXPECT_EQ(PublishedBaseClass(chain[i]), chain[i + 1]);
}

}  // namespace
