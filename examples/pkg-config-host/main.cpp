// check_boxes: a host built the plain way, with pkg-config and the static
// archives on the command line, no linker options of its own. It shows a
// grid with a check-box cell in each of the four states, paints the form
// headless and checks that each cell shows its bitmap: the library
// registers its bitmaps itself, so a check box never paints empty.
//
// Ends with 0 when all four show, 1 (naming the first that does not)
// otherwise. An argument names a PNG file to write the form to.
#include <iostream>
#include <string>

#include <drawgridse/grid/DrawGridSE.h>
#include <drawgridse/platform/controls/TApplication.h>
#include <drawgridse/platform/core/DrawGridSEVersion.h>
#include <drawgridse/platform/graphics/Resources.h>
#include <drawgridse/platform/graphics/TBitmap.h>
#include <drawgridse/using.h>

namespace {

struct TCheckBoxCase {
  bool Checked;
  bool Enabled;
  const char* Bitmap;
};

const TCheckBoxCase kCases[] = {
    {true, true, "CHKBOXCHECK"},
    {false, true, "CHKBOXUNCHECK"},
    {true, false, "CHKBOXCHECKGRAY"},
    {false, false, "CHKBOXUNCHECKGRAY"},
};

// Whether the bitmap lies anywhere inside Area of the form.
bool ShowsBitmap(TForm* Form, const TRect& Area, TBitmap& Bitmap) {
  TCanvas* b = Bitmap.GetCanvas();
  for (int y = Area.Top; y + Bitmap.GetHeight() <= Area.Bottom; ++y)
    for (int x = Area.Left; x + Bitmap.GetWidth() <= Area.Right; ++x) {
      bool same = true;
      for (int by = 0; same && by < Bitmap.GetHeight(); ++by)
        for (int bx = 0; same && bx < Bitmap.GetWidth(); ++bx)
          same = Form->GetPixel(x + bx, y + by) == b->GetPixels(bx, by);
      if (same) return true;
    }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::cout << "check_boxes with DrawGridSE " << DrawGridSEVersion() << std::endl;
  Application->Initialize();
  std::string reported;
  Application->OnException = [&reported](TObject*, Exception* E) { reported = E->GetMessage().ToStdString(); };

  TForm* form = new TForm(nullptr);
  form->SetBounds(0, 0, 360, 80);
  TDrawGridSE* grid = new TDrawGridSE(form);
  grid->SetParent(form);
  grid->SetBounds(4, 4, 350, 30);
  grid->SetColCount(4);
  grid->SetRowCount(1);
  grid->SetFixedCols(0);
  grid->SetFixedRows(0);
  for (int col = 0; col < 4; ++col) {
    TCell cell;
    cell.Style = stCheckBox;
    cell.Checked = kCases[col].Checked;
    cell.Enabled = kCases[col].Enabled;
    cell.Text = kCases[col].Checked ? "yes" : "no";
    grid->SetCell(col, 0, &cell);
  }
  form->Show();
  form->PaintNow();
  if (argc > 1) form->SavePng(argv[1]);

  int result = 0;
  if (!reported.empty()) {
    std::cerr << "check_boxes: painting reported: " << reported << "\n";
    result = 1;
  }
  const TPoint origin = grid->GetClientFormOffset();
  for (int col = 0; result == 0 && col < 4; ++col) {
    TRect area = grid->CellRect(col, 0);
    area = TRect(origin.x + area.Left, origin.y + area.Top, origin.x + area.Right, origin.y + area.Bottom);
    TBitmap bitmap;
    bitmap.LoadFromResourceName(HInstance, kCases[col].Bitmap);
    if (!ShowsBitmap(form, area, bitmap)) {
      std::cerr << "check_boxes: cell " << col << " does not show " << kCases[col].Bitmap << "\n";
      result = 1;
    }
  }
  if (result == 0) std::cout << "all four check boxes painted" << std::endl;
  delete form;
  Application->SetBackend(nullptr);
  return result;
}
