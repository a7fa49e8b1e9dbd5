#pragma once
// What both X11-header hosts do with the grid, by qualified names only, so
// that it compiles beside Xlib's macros: an edit cell typed into through the
// input path, and a checked check-box cell painted from its bitmap. The
// including file brings GoogleTest first.
#include "drawgridse/drawgridse.h"

namespace X11HostCheck {

inline void TypeAndPaint() {
  dgse::Application->Initialize();
  auto* Form = new dgse::TForm(nullptr);
  Form->SetBounds(0, 0, 300, 120);
  auto* Grid = new dgse::TDrawGridSE(Form);
  Grid->SetParent(Form);
  Grid->SetBounds(0, 0, 300, 120);
  Grid->SetColCount(3);
  Grid->SetRowCount(3);
  dgse::TCell Name;
  Name.Style = dgse::stEdit;
  Grid->SetCell(1, 1, &Name);
  dgse::TCell Done;
  Done.Style = dgse::stCheckBox;
  Done.Checked = true;
  Grid->SetCell(2, 1, &Done);
  Form->Show();

  const dgse::TRect R = Grid->CellRect(1, 1);
  dgse::TestInput::Click(Form, R.Left + 5, R.Top + 5);
  dgse::TestInput::TypeText(Form, "Ada");
  Grid->DeleteZellenKomponente();
  EXPECT_EQ(Grid->GetCell(1, 1)->Text, "Ada");

  // The checked box's dark tick lies somewhere in the check cell.
  Form->PaintNow();
  const dgse::TRect C = Grid->CellRect(2, 1);
  bool Dark = false;
  for (int Y = C.Top; Y < C.Bottom; ++Y)
    for (int X = C.Left; X < C.Right; ++X)
      if (dgse::ColorToRGB(Form->GetPixel(X, Y)) == dgse::ColorToRGB(dgse::clBlack)) Dark = true;
  EXPECT_TRUE(Dark);
  delete Form;
}

}  // namespace X11HostCheck
