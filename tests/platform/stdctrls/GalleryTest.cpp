// The gallery of the standard controls in their states, written as a PNG:
// every cell is a small form of its own (only one control of a form can
// have the focus), painted through the real paint pass and copied into one
// picture. Always written to the build directory; with DGSE_UPDATE_DOCS set,
// also to docs/stdctrls.png.
#include <cairo.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "StdCtrlsTestSupport.h"
#include "drawgridse/platform/stdctrls/TButton.h"
#include "drawgridse/platform/stdctrls/TCheckBox.h"
#include "drawgridse/platform/stdctrls/TComboBox.h"
#include "drawgridse/platform/stdctrls/TEdit.h"
#include "drawgridse/platform/stdctrls/TUpDown.h"

namespace {

// Paints a grid of control states and writes it out as one picture. Rows() returns the data: each
// row has a caption, a height and four closures, one per column of kColumns. The single test sizes
// the picture from those heights, then for each closure shows a fresh form, lets the closure build
// and drive the control, paints the form and copies its surface into place. A sampled pixel count
// catches blank cells; the looks themselves are not compared with a reference.
constexpr int kLabelWidth = 110;
constexpr int kHeaderHeight = 26;
constexpr int kCellWidth = 170;
// Taken off the width of a cell's form (170 - 8 = 162) and added below each row, so it is the gap
// in both directions.
constexpr int kCellPad = 8;

// Indexed together with TRow::Cells, so the order here must match the order of the four closures
// in each row.
const char* const kColumns[] = {"normal", "focused", "disabled", "special"};

// Indexes follow the order of adding: SetItemIndex(1) picks Banana, SetItemIndex(3) picks Date.
void Fruits(TComboBox* Combo) {
  for (const char* s : {"Apple", "Banana", "Cherry", "Date", "Elderberry"}) Combo->GetItems()->Add(s);
}

// One cell: builds the control on Form and puts it in its state; a
// non-empty Note names the special state.
struct TCell {
  std::function<void(TForm* Form)> Build;
};

struct TRow {
  const char* Name;
  int Height;
  TCell Cells[4];
  const char* Special;
};

// The form is both owner and parent: as owner it frees the control when the cell is deleted, as
// parent it shows it.
template <class T>
T* On(TForm* Form, int Left, int Top, int Width, int Height) {
  T* c = new T(Form);
  c->SetParent(Form);
  c->SetBounds(Left, Top, Width, Height);
  return c;
}

std::vector<TRow> Rows() {
  return {
      {"TEdit",
       37,
       {{[](TForm* f) { On<TEdit>(f, 0, 0, 150, 21)->SetText("Some text"); }},
        {[](TForm* f) {
          auto* e = On<TEdit>(f, 0, 0, 150, 21);
          e->SetText("Some text");
          e->SetFocus();
          e->SetSelStart(5);
          e->SetSelLength(4);
        }},
        {[](TForm* f) {
          auto* e = On<TEdit>(f, 0, 0, 150, 21);
          e->SetText("Some text");
          e->SetEnabled(false);
        }},
        {[](TForm* f) {
          auto* e = On<TEdit>(f, 0, 0, 150, 21);
          e->SetText("A text longer than the box, scrolled");
          e->SetFocus();
          e->SetSelStart(40);
        }}},
       "long, scrolled"},
      {"TComboBox",
       37,
       {{[](TForm* f) {
          auto* c = On<TComboBox>(f, 0, 0, 150, 21);
          Fruits(c);
          c->SetItemIndex(1);
        }},
        {[](TForm* f) {
          auto* c = On<TComboBox>(f, 0, 0, 150, 21);
          Fruits(c);
          c->SetItemIndex(2);
          c->SetFocus();
        }},
        {[](TForm* f) {
          auto* c = On<TComboBox>(f, 0, 0, 150, 21);
          Fruits(c);
          c->SetItemIndex(1);
          c->SetEnabled(false);
        }},
        {[](TForm* f) {
          auto* c = On<TComboBox>(f, 0, 0, 150, 21);
          Fruits(c);
          c->SetStyle(csDropDownList);
          c->SetItemIndex(3);
          c->SetFocus();
        }}},
       "drop-down list"},
      {"dropped down",
       105,
       {{[](TForm* f) {
          auto* c = On<TComboBox>(f, 0, 0, 150, 21);
          Fruits(c);
          c->SetItemIndex(0);
          c->SetFocus();
          c->SetDroppedDown(true);
        }},
        {[](TForm* f) {
          auto* c = On<TComboBox>(f, 0, 0, 150, 21);
          Fruits(c);
          c->SetStyle(csDropDownList);
          c->SetItemIndex(1);
          c->SetFocus();
          c->SetDroppedDown(true);
          // Y is 67, below the 21-pixel box, so the pointer is over the open list; the move has to
          // follow SetDroppedDown, as before it there is no list to point at.
          TestInput::MouseMove(f, 60, 21 + 1 + 3 * 13 + 6);
        }},
        {[](TForm* f) {
          auto* c = On<TComboBox>(f, 0, 0, 150, 21);
          for (int i = 1; i <= 12; ++i) c->GetItems()->Add(AnsiString("Item ") + i);
          c->SetDropDownCount(6);
          // Index 9 is "Item 10". With six rows for twelve items it is not among the first six, so
          // the list has to be scrolled to show it.
          c->SetItemIndex(9);
          c->SetFocus();
          c->SetDroppedDown(true);
        }},
        {[](TForm* f) {
          auto* c = On<TComboBox>(f, 0, 0, 150, 96);
          c->SetStyle(csSimple);
          Fruits(c);
          // Asked for again because On() set the bounds while the combo still had its first style,
          // csDropDown; here csSimple is in force.
          c->SetHeight(96);
          c->SetItemIndex(2);
        }}},
       "simple"},
      {"TCheckBox",
       30,
       {{[](TForm* f) { On<TCheckBox>(f, 0, 0, 150, 17)->SetCaption("Unchecked"); }},
        {[](TForm* f) {
          auto* b = On<TCheckBox>(f, 0, 0, 150, 17);
          b->SetCaption("Checked");
          b->SetChecked(true);
          b->SetFocus();
        }},
        {[](TForm* f) {
          auto* b = On<TCheckBox>(f, 0, 0, 150, 17);
          b->SetCaption("Disabled");
          b->SetChecked(true);
          b->SetEnabled(false);
        }},
        {[](TForm* f) {
          auto* b = On<TCheckBox>(f, 0, 0, 150, 17);
          b->SetCaption("Grayed");
          b->SetAllowGrayed(true);
          b->SetState(cbGrayed);
        }}},
       "grayed"},
      {"TButton",
       40,
       {{[](TForm* f) { On<TButton>(f, 0, 0, 75, 25)->SetCaption("Button"); }},
        {[](TForm* f) {
          auto* b = On<TButton>(f, 0, 0, 75, 25);
          b->SetCaption("Focused");
          b->SetFocus();
        }},
        {[](TForm* f) {
          auto* b = On<TButton>(f, 0, 0, 75, 25);
          b->SetCaption("Disabled");
          b->SetEnabled(false);
        }},
        {[](TForm* f) {
          auto* b = On<TButton>(f, 0, 0, 75, 25);
          b->SetCaption("Pushed");
          TestInput::MouseDown(f, 30, 12);
        }}},
       "pushed"},
      {"TUpDown",
       40,
       {{[](TForm* f) {
          auto* e = On<TEdit>(f, 0, 0, 60, 21);
          auto* u = On<TUpDown>(f, 0, 0, 15, 21);
          u->SetMax(10000);
          u->SetAssociate(e);
          u->SetPosition(1234);
        }},
        {[](TForm* f) {
          auto* e = On<TEdit>(f, 0, 0, 60, 21);
          auto* u = On<TUpDown>(f, 0, 0, 15, 21);
          u->SetAssociate(e);
          e->SetFocus();
          // SetAssociate has moved the up-down to the edit's right side, x 60 to 75, so 67, 5 hits
          // the upper arrow: the cell shows it pushed and the position stepped from 0 to 1.
          TestInput::MouseDown(f, 67, 5);
        }},
        {[](TForm* f) {
          auto* e = On<TEdit>(f, 0, 0, 60, 21);
          auto* u = On<TUpDown>(f, 0, 0, 15, 21);
          u->SetAssociate(e);
          u->SetPosition(7);
          e->SetEnabled(false);
          u->SetEnabled(false);
        }},
        {[](TForm* f) {
          auto* u = On<TUpDown>(f, 0, 0, 30, 16);
          u->SetOrientation(udHorizontal);
          auto* v = On<TUpDown>(f, 40, 0, 15, 30);
          v->SetPosition(1);
        }}},
       "horizontal, alone"},
  };
}

class GalleryTest : public StdCtrlsTest {};

TEST_F(GalleryTest, WritesTheStandardControlsInTheirStates) {
  const std::vector<TRow> rows = Rows();
  int height = kHeaderHeight;
  for (const TRow& r : rows) height += r.Height + kCellPad;
  const int width = kLabelWidth + 4 * kCellWidth;
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  TCanvas canvas(picture);
  canvas.GetBrush()->SetColor(clBtnFace);
  canvas.FillRect(TRect(0, 0, width, height));
  canvas.GetBrush()->SetStyle(bsClear);
  canvas.GetFont()->SetStyle(TFontStyles() << fsBold);
  for (int c = 0; c < 4; ++c) canvas.TextOut(kLabelWidth + c * kCellWidth, 6, kColumns[c]);

  cairo_t* cr = cairo_create(picture);
  int top = kHeaderHeight;
  for (const TRow& row : rows) {
    canvas.GetFont()->SetStyle(TFontStyles() << fsBold);
    canvas.TextOut(8, top + 4, row.Name);
    canvas.GetFont()->SetStyle(TFontStyles());
    canvas.GetFont()->SetColor(clGrayText);
    canvas.TextOut(8, top + 18, row.Special);
    canvas.GetFont()->SetColor(clWindowText);
    for (int c = 0; c < 4; ++c) {
      auto* cell = new TForm(Application);
      cell->SetBounds(0, 0, kCellWidth - kCellPad, row.Height);
      cell->Show();
      row.Cells[c].Build(cell);
      cell->ProcessPaint();
      cairo_surface_t* s = cell->GetSurface();
      cairo_surface_flush(s);
      // Puts the cell's top left corner at its place, x 450 for the third column (110 + 2 * 170).
      // cairo_paint covers the whole picture, but outside the source nothing is drawn, so the
      // earlier cells stay.
      cairo_set_source_surface(cr, s, kLabelWidth + c * kCellWidth, top);
      cairo_paint(cr);
      // What was drawn differs from the bare form somewhere.
      TCanvas reader(s);
      // Every second pixel is sampled in both directions, 81 by 19 points for a row 37 high; more
      // than 20 of them must differ from the form's colour.
      int painted = 0;
      for (int y = 0; y < row.Height; y += 2)
        for (int x = 0; x < kCellWidth - kCellPad; x += 2)
          painted += reader.GetPixels(x, y) != ColorToRGB(clBtnFace);
      EXPECT_GT(painted, 20) << row.Name << " / " << kColumns[c];
      // Releases the left button, which the pushed button and the focused up-down still hold,
      // before their form is destroyed, so that the next cell starts with it up.
      Application->InputMouseButton(cell, mbLeft, false, false, 0, 0);
      delete cell;
      Application->ProcessMessages();
    }
    top += row.Height + kCellPad;
  }
  cairo_destroy(cr);
  cairo_surface_flush(picture);
  const std::string built = std::string(DGSE_BINARY_DIR) + "/stdctrls.png";
  EXPECT_EQ(cairo_surface_write_to_png(picture, built.c_str()), CAIRO_STATUS_SUCCESS);
  // Being set is enough: the value is not looked at, so 0 also writes the file.
  if (std::getenv("DGSE_UPDATE_DOCS")) {
    const std::string docs = std::string(DGSE_SOURCE_DIR) + "/docs/stdctrls.png";
    EXPECT_EQ(cairo_surface_write_to_png(picture, docs.c_str()), CAIRO_STATUS_SUCCESS);
  }
  // The canvas lives until the end of the test, so it has to let go of the surface before the
  // surface is destroyed.
  canvas.SetSurface(nullptr);
  cairo_surface_destroy(picture);
}

}  // namespace
