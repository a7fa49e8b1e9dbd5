// A grid built in code and not yet placed on a form: the host fills and
// activates cells before the form exists.
#include <gtest/gtest.h>

#include "drawgridse/grid/DrawGridSE.h"

namespace {

struct TCase {
  TCellStyle Style;
  bool WantsEditor;
  const char* TextAfterLeaving;  // the editor's value written back
};

class NoForm : public ::testing::TestWithParam<TCase> {};

TEST_P(NoForm, SetActiveCellOpensTheStylesEditorAndFiresOnEnterCell) {
  TDrawGridSE* Grid = new TDrawGridSE(nullptr);
  Grid->SetColCount(4);
  Grid->SetRowCount(3);
  TCell Cell;
  Cell.Style = GetParam().Style;
  Cell.Text = "value";
  Grid->SetCell(1, 1, &Cell);
  int Entered = 0;
  Grid->OnEnterCell = [&](TObject*, TCell& Zelle, int ACol, int ARow) {
    ++Entered;
    EXPECT_EQ(&Zelle, Grid->GetCell(1, 1));
    EXPECT_EQ(ACol, 1);
    EXPECT_EQ(ARow, 1);
  };

  ASSERT_NO_THROW(Grid->SetActiveCell(1, 1));

  const bool HasEditor = Grid->GetEdit() || Grid->GetComboBox() || Grid->GetEditBtn() || Grid->GetSpinEdit() ||
                         Grid->GetCheckBox();
  EXPECT_EQ(HasEditor, GetParam().WantsEditor);
  EXPECT_GE(Entered, 1);
  Grid->DeleteZellenKomponente();
  EXPECT_EQ(Grid->GetCell(1, 1)->Text, GetParam().TextAfterLeaving);
  delete Grid;
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, NoForm,
                         // A combo cell without items takes the combo box's empty
                         // text; an integer spin cell the text of its position.
                         ::testing::Values(TCase{stReadOnlyText, false, "value"}, TCase{stEdit, true, "value"},
                                           TCase{stComboBox, true, ""}, TCase{stEllipseEdit, true, "value"},
                                           TCase{stSpinEdit, true, "0"}, TCase{stCheckBox, true, "value"},
                                           TCase{stText, false, "value"}, TCase{stGroupTitle, false, "value"}));

TEST(NoFormCanvas, MeasuresTextAndCutsItLikeOnAForm) {
  TDrawGridSE* Grid = new TDrawGridSE(nullptr);
  TCell Cell;
  const AnsiString Cut = Grid->ModifyText("a text far too long for a narrow cell", 40, &Cell);
  EXPECT_TRUE(Cell.TextCut);
  EXPECT_EQ(Cut.SubString(Cut.Length() - 2, 3), "...");
  EXPECT_LT(Grid->GetCanvas()->TextWidth(Cut), 41);
  EXPECT_GT(Grid->GetCanvas()->TextWidth("W"), 0);
  delete Grid;
}

}  // namespace
