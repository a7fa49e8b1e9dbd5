#pragma once
// A TDrawGridSE on a headless form for the navigation, mouse and hint tests:
// 5 columns by 20 rows in a view of about 8 rows, helpers that drive it the
// way a user does (through the toolkit's input path) and a log of the cell
// events it reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/controls/TestInput.h"

// One report of a cell event: which event, for which position.
struct TCellReport {
  std::string Event;
  int Col;
  int Row;
  bool operator==(const TCellReport&) const = default;
};

inline std::ostream& operator<<(std::ostream& Out, const TCellReport& R) {
  return Out << R.Event << "(" << R.Col << "," << R.Row << ")";
}

// A form that keeps every key-down message that reaches it.
class TKeyLogForm : public TForm {
public:
  using TForm::TForm;
  void Dispatch(void* Message) override {
    const TMessage& M = *static_cast<TMessage*>(Message);
    if (M.Msg == WM_KEYDOWN) KeyDowns.push_back(M);
    TForm::Dispatch(Message);
  }
  std::vector<TMessage> KeyDowns;
};

inline void PrintTo(const TGridCoord& C, std::ostream* Out) { *Out << "(" << C.X << "," << C.Y << ")"; }

class GridInputFixture : public ::testing::Test {
protected:
  static constexpr int kCols = 5;
  static constexpr int kRows = 20;

  void SetUp() override {
    Form = new TKeyLogForm(nullptr);
    Form->SetBounds(0, 0, 800, 600);
    Grid = MakeGrid(Form);
    Grid->SetParent(Form);
    Grid->SetBounds(20, 30, 500, 200);
    Grid->SetColCount(kCols);
    Grid->SetRowCount(kRows);
    Application->OnException = TExceptionEvent([this](TObject*, Exception* E) {
      Reported.push_back(E->GetMessage().ToStdString());
    });
    Grid->OnEnterCell = TCellEvent([this](TObject*, TCell&, int ACol, int ARow) {
      Log.push_back({"enter", ACol, ARow});
    });
    Grid->OnDeleteCellComponent = TDeleteCellComponentEvent([this](TDrawGridSE*, TCell&, int ACol, int ARow) {
      Log.push_back({"delete", ACol, ARow});
    });
  }
  void TearDown() override {
    Application->OnException = nullptr;
    delete Form;
  }

  // A fixture that needs a derived grid makes it here.
  virtual TDrawGridSE* MakeGrid(TComponent* Owner) { return new TDrawGridSE(Owner); }

  TCell* Cell(int ACol, int ARow) {
    TCell* C = Grid->GetCell(ACol, ARow);
    EXPECT_NE(C, nullptr) << ACol << "," << ARow;
    return C;
  }
  // Every cell of the grid gets Style.
  void AllStyle(TCellStyle Style) {
    for (int r = 0; r < Grid->GetRowCount(); ++r)
      for (int c = 0; c < Grid->GetColCount(); ++c) Cell(c, r)->Style = Style;
  }
  // Makes a cell current without asking SelectCell and without opening it.
  void MakeCurrent(int ACol, int ARow) { Grid->SetSelection(TGridRect{ACol, ARow, ACol, ARow}); }
  TGridCoord Current() const { return TGridCoord{Grid->GetCol(), Grid->GetRow()}; }
  // The positions of the cells that got OnEnterCell, in order.
  std::vector<TGridCoord> Entered() const {
    std::vector<TGridCoord> Out;
    for (const TCellReport& R : Log)
      if (R.Event == "enter") Out.push_back({R.Col, R.Row});
    return Out;
  }
  // Whether any cell still waits for its activation paint.
  bool AnyActivatePending() const {
    for (const TCell& C : Grid->GetCells())
      if (C.Activate) return true;
    return false;
  }

  // Form coordinates of a point in the grid's client area.
  TPoint ToForm(int X, int Y) const {
    const TPoint o = Grid->GetClientFormOffset();
    return TPoint(o.x + X, o.y + Y);
  }
  void MoveTo(int X, int Y, TShiftState Shift = TShiftState()) {
    const TPoint p = ToForm(X, Y);
    TestInput::MouseMove(Form, p.x, p.y, Shift);
  }
  void Press(int X, int Y, TMouseButton Button = mbLeft) {
    const TPoint p = ToForm(X, Y);
    TestInput::MouseDown(Form, p.x, p.y, Button);
  }
  void Release(int X, int Y, TMouseButton Button = mbLeft) {
    const TPoint p = ToForm(X, Y);
    TestInput::MouseUp(Form, p.x, p.y, Button);
  }
  // A click a few pixels inside the cell's top-left corner (clear of the
  // border zone of the column on its left).
  void ClickCell(int ACol, int ARow) {
    const TRect r = Grid->CellRect(ACol, ARow);
    ASSERT_FALSE(r.IsEmpty()) << "cell " << ACol << "," << ARow << " is not in view";
    const TPoint p = ToForm(r.Left + 8, r.Top + 4);
    TestInput::Click(Form, p.x, p.y);
  }
  void Key(Word VKey, TShiftState Shift = TShiftState()) { TestInput::PressKey(Form, VKey, Shift); }
  void Paint() { Form->PaintNow(); }

  // The control that holds the focus now.
  TWinControl* FocusedControl() const { return Application->GetFocusedControl(); }

  TKeyLogForm* Form = nullptr;
  TDrawGridSE* Grid = nullptr;
  std::vector<TCellReport> Log;
  std::vector<std::string> Reported;
};
