// What the grid does with its cells while a user works with them (painting,
// fitting columns, opening each kind of editor, writing its value back) only
// reads their fonts and item lists: a cell that never had a font or list of
// its own keeps sharing the default ones, so a large grid stays small
// however it is used.
#include <utility>

#include "EditorGridFixture.h"

namespace {

class CellSharing : public EditorGridFixture {};

TEST_F(CellSharing, WorkingWithTheGridGivesNoCellAFontOrListOfItsOwn) {
  Grid->SetAutoSize(true);
  SetUpCell(1, 1, stEdit, "edit");
  TCell* Combo = SetUpCell(2, 1, stComboBox, "");
  Combo->AddObject("one", 1);
  Combo->AddObject("two", 2);
  Combo->ItemIndex = 0;
  SetUpCell(3, 1, stEllipseEdit, "ellipsis");
  SetUpCell(4, 1, stSpinEdit, "3");
  SetUpCell(1, 2, stCheckBox, "check");
  SetUpCell(2, 2, stGroupTitle, "group");
  SetUpCell(3, 2, stText, "text");
  SetUpCell(4, 2, stEdit, "in its own font")->ParentFont = false;
  SetUpCell(1, 3, stEdit, "disabled")->Enabled = false;
  Form->PaintNow();

  const struct { int Col, Row; } Visits[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {4, 2}};
  for (const auto& V : Visits) {
    ClickCell(V.Col, V.Row);
    Form->PaintNow();
    ASSERT_NE(Editor(), nullptr) << V.Col << "," << V.Row;
    if (V.Col != 2 && !(V.Col == 1 && V.Row == 2)) Type("9");
    Press(VK_TAB);
    Form->PaintNow();
  }
  Grid->DeleteZellenKomponente();
  Form->PaintNow();
  EXPECT_EQ(Grid->GetCell(1, 1)->Text, "9");  // the click selected the text, typing replaced it

  const TCell Fresh;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      const TCell& Cell = std::as_const(*Grid->GetCell(c, r));
      EXPECT_EQ(Cell.Font, Fresh.Font) << c << "," << r;
      EXPECT_EQ(Cell.Items, Fresh.Items) << c << "," << r;
    }
  EXPECT_TRUE(Reported.empty());
}

}  // namespace
