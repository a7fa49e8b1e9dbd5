#pragma once
// The base of the grid's fixtures: a headless form of 800 x 600 with a
// TDrawGridSE on it, the exceptions the application reports, and the helpers
// every grid test drives the grid with (the toolkit's input path) or reads
// it by. Each helper name has one meaning for every fixture built on this
// one; a fixture adds what only its tests need and places the grid where
// they expect it (PlaceGrid).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/controls/TestInput.h"
#include "drawgridse/platform/core/Messages.h"

class DrawGridSEFixture : public ::testing::Test {
protected:
  // The form, not yet shown, and the application's error reports; no grid
  // yet (PlaceGrid). Key states, posted messages and beeps left by an
  // earlier test are gone.
  void SetUp() override {
    ResetAsyncKeyStates();
    ClearPostedMessages();
    ClearMessageBeepLog();
    Form = MakeForm();
    Form->SetBounds(0, 0, 800, 600);
    Application->OnException = TExceptionEvent([this](TObject*, Exception* E) {
      Reported.push_back(E->GetMessage().ToStdString());
      if (auto* G = dynamic_cast<TDrawGridSE::E_DrawGridSE*>(E)) ReportedNumbers.push_back(G->GetErrorNo());
    });
  }
  void TearDown() override {
    Application->OnException = nullptr;
    delete Form;
    Form = nullptr;
    ResetAsyncKeyStates();
    ClearPostedMessages();
  }

  // A fixture that needs a form or a grid of its own makes it here.
  virtual TForm* MakeForm() { return new TForm(nullptr); }
  virtual TDrawGridSE* MakeGrid(TComponent* Owner) { return new TDrawGridSE(Owner); }

  // The grid made, on the form at Bounds (form coordinates), with its counts.
  void PlaceGrid(const TRect& Bounds, int Cols, int Rows) {
    Grid = MakeGrid(Form);
    Grid->SetParent(Form);
    Grid->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
    Grid->SetColCount(Cols);
    Grid->SetRowCount(Rows);
  }

  // --- Cells ----------------------------------------------------------------
  TCell* Cell(int ACol, int ARow) {
    TCell* C = Grid->GetCell(ACol, ARow);
    EXPECT_NE(C, nullptr) << ACol << "," << ARow;
    return C;
  }
  // The cell back to its defaults (TCell::Clear), then Style and Text.
  TCell* SetUpCell(int ACol, int ARow, TCellStyle Style, const char* Text) {
    TCell* C = Cell(ACol, ARow);
    C->Clear();
    C->Style = Style;
    C->Text = Text;
    return C;
  }
  // Style and Text only; everything else the cell holds stays.
  TCell* StyleCell(int ACol, int ARow, TCellStyle Style, const char* Text) {
    TCell* C = Cell(ACol, ARow);
    C->Style = Style;
    C->Text = Text;
    return C;
  }
  // Every cell of the grid gets Style.
  void AllStyle(TCellStyle Style) {
    for (int r = 0; r < Grid->GetRowCount(); ++r)
      for (int c = 0; c < Grid->GetColCount(); ++c) Cell(c, r)->Style = Style;
  }

  // --- The current cell -------------------------------------------------------
  // Makes a cell current without asking SelectCell and without opening it.
  void MakeCurrent(int ACol, int ARow) { Grid->SetSelection(TGridRect{ACol, ARow, ACol, ARow}); }
  TGridCoord Current() const { return TGridCoord{Grid->GetCol(), Grid->GetRow()}; }

  // --- Geometry ---------------------------------------------------------------
  // Form coordinates of a point of the grid's client area.
  TPoint ToForm(int X, int Y) const {
    const TPoint o = Grid->GetClientFormOffset();
    return TPoint(o.x + X, o.y + Y);
  }
  // The cell's rectangle in form coordinates.
  TRect FormRect(int ACol, int ARow) const {
    const TRect r = Grid->CellRect(ACol, ARow);
    const TPoint o = Grid->GetClientFormOffset();
    return TRect(r.Left + o.x, r.Top + o.y, r.Right + o.x, r.Bottom + o.y);
  }

  // --- Input ------------------------------------------------------------------
  void Press(Word Key, TShiftState Shift = TShiftState()) { TestInput::PressKey(Form, Key, Shift); }
  void Type(const char* Text) { TestInput::TypeText(Form, Text); }
  // Ctrl+A selects the whole text; typing replaces it.
  void Retype(const char* Text) {
    Press('A', TShiftState() << ssCtrl);
    Type(Text);
  }
  // The mouse at a point of the grid's client area.
  void MoveTo(int X, int Y, TShiftState Shift = TShiftState()) {
    const TPoint p = ToForm(X, Y);
    TestInput::MouseMove(Form, p.x, p.y, Shift);
  }
  void PressAt(int X, int Y, TMouseButton Button = mbLeft) {
    const TPoint p = ToForm(X, Y);
    TestInput::MouseDown(Form, p.x, p.y, Button);
  }
  void ReleaseAt(int X, int Y, TMouseButton Button = mbLeft) {
    const TPoint p = ToForm(X, Y);
    TestInput::MouseUp(Form, p.x, p.y, Button);
  }
  // A click 10 pixels right of the cell's left edge, halfway down.
  void ClickCell(int ACol, int ARow) {
    const TRect r = Grid->CellRect(ACol, ARow);
    ASSERT_FALSE(r.IsEmpty()) << "cell " << ACol << "," << ARow << " is not in view";
    const TPoint p = ToForm(r.Left + 10, r.Top + r.Height() / 2);
    TestInput::Click(Form, p.x, p.y);
  }
  // A click a few pixels inside the cell's top-left corner (clear of the
  // border zone of the column on its left).
  void ClickCellCorner(int ACol, int ARow) {
    const TRect r = Grid->CellRect(ACol, ARow);
    ASSERT_FALSE(r.IsEmpty()) << "cell " << ACol << "," << ARow << " is not in view";
    const TPoint p = ToForm(r.Left + 8, r.Top + 4);
    TestInput::Click(Form, p.x, p.y);
  }
  void ClickControl(TControl* C, int DX, int DY) {
    const TPoint p = C->GetFormOffset();
    TestInput::Click(Form, p.x + DX, p.y + DY);
  }

  // --- Reading back -------------------------------------------------------------
  void Paint() { Form->PaintNow(); }
  // The control that holds the focus now.
  TWinControl* Focused() const { return Application->GetFocusedControl(); }

  TForm* Form = nullptr;
  TDrawGridSE* Grid = nullptr;
  // What the application reported, and the error numbers of the grid's own.
  std::vector<std::string> Reported;
  std::vector<int> ReportedNumbers;
};
