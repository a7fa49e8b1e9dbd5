// The host's side in a few lines: a form with a grid, counts, cells of
// several styles stored by copy, a handler, and a stored cell read back.
// The part between the marker comments is the README's example.
#include <gtest/gtest.h>

#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/core/TStringList.h"

namespace {

TEST(HostExample, BuildsAFormWithAFilledGrid) {
  // README-EXAMPLE-BEGIN
  dgse::TForm* Form = new dgse::TForm(nullptr);
  Form->SetBounds(100, 100, 640, 400);

  dgse::TDrawGridSE* Grid = new dgse::TDrawGridSE(Form);  // the form owns the grid
  Grid->SetParent(Form);
  Grid->SetBounds(8, 8, 620, 380);
  Grid->SetColCount(5);
  Grid->SetRowCount(10);

  dgse::TCell Title;  // a heading on the fixed colour
  Title.Style = dgse::stText;
  Title.Text = "Name";
  Grid->SetCell(1, 0, &Title);

  dgse::TCell Name;  // editable text
  Name.Style = dgse::stEdit;
  Name.Text = "Ada";
  Name.MaxLength = 20;
  Grid->SetCell(1, 1, &Name);

  dgse::TCell Colour;  // a choice from a list
  Colour.Style = dgse::stComboBox;
  Colour.Items->Add("red");
  Colour.Items->Add("green");
  Colour.ItemIndex = 1;
  Grid->SetCell(2, 1, &Colour);

  dgse::TCell Count;  // a number with up-down arrows
  Count.Style = dgse::stSpinEdit;
  Count.Min = 0;
  Count.Max = 10;
  Count.Position = 3;
  Count.Text = "3";
  Grid->SetCell(3, 1, &Count);

  dgse::TCell Done;  // a check box captioned with the text
  Done.Style = dgse::stCheckBox;
  Done.Text = "done";
  Done.Checked = true;
  Grid->SetCell(4, 1, &Done);

  dgse::AnsiString LastChange;
  Grid->OnEditChange = [&LastChange](dgse::TObject* Sender, dgse::TCell& Zelle, int ACol, int ARow) {
    // Sender is the editor with the new text; Zelle still holds the old one
    // until the cell is left.
    if (auto* Editor = dynamic_cast<dgse::TControl*>(Sender))
      LastChange = dgse::AnsiString(ACol) + "," + ARow + ": " + Zelle.Text + " -> " + Editor->GetText();
  };

  dgse::TCell* Stored = Grid->GetCell(2, 1);  // the grid's own cell, not a copy
  // Stored->Text is "green": a combo cell takes its text from its item.
  // README-EXAMPLE-END

  ASSERT_NE(Stored, nullptr);
  EXPECT_EQ(Stored->Text, "green");
  EXPECT_EQ(Grid->GetCell(1, 1)->Text, "Ada");
  EXPECT_EQ(Grid->GetCell(1, 1)->MaxLength, 20);
  EXPECT_TRUE(Grid->GetCell(4, 1)->Checked);
  EXPECT_EQ(Grid->GetCell(3, 1)->Position, 3);
  EXPECT_NE(Stored->Items, Colour.Items);  // copied, never shared
  EXPECT_TRUE(Grid->OnEditChange.Assigned());
  EXPECT_TRUE(LastChange.IsEmpty());  // no editor has been opened
  delete Form;
}

}  // namespace
