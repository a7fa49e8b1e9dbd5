#pragma once
// A TDrawGridSE on a shown headless form for the in-place editor tests:
// 5 columns by 8 rows at (20, 30) of the form, helpers that open and drive
// the editors the way a user does (the toolkit's input path), and a log of
// every cell event the grid fires with what its stored cell held then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/controls/TestInput.h"
#include "drawgridse/platform/core/Messages.h"
#include "drawgridse/platform/core/TStringList.h"

// One fired cell event: its name, Sender, the position and, for the events
// that carry one, the stored cell (its address and the values it held).
struct TCellEventRecord {
  std::string Name;
  TObject* Sender = nullptr;
  int Col = -1;
  int Row = -1;
  const TCell* Cell = nullptr;
  std::string Text;
  int ItemIndex = 0;
  bool Checked = false;
  int Position = 0;
  double CommaPosition = 0.0;
  double NewValue = 0.0;
};

class EditorGridFixture : public ::testing::Test {
protected:
  static constexpr int kCols = 5;
  static constexpr int kRows = 8;
  static constexpr int kColWidth = 90;

  void SetUp() override {
    ResetAsyncKeyStates();
    ClearPostedMessages();
    ClearMessageBeepLog();
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 800, 600);
    Form->Show();
    Application->OnException = TExceptionEvent([this](TObject*, Exception* E) {
      Reported.push_back(E->GetMessage().ToStdString());
    });
    Grid = MakeGrid();
    Grid->SetParent(Form);
    Grid->SetBounds(20, 30, 500, 220);
    Grid->SetColCount(kCols);
    Grid->SetRowCount(kRows);
    Grid->SetDefaultColWidth(kColWidth);
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) Grid->GetCell(c, r)->Style = stReadOnlyText;
    RecordAll();
  }
  void TearDown() override {
    Application->OnException = nullptr;
    delete Form;
    Form = nullptr;
    ResetAsyncKeyStates();
    ClearPostedMessages();
  }

  // A test that needs a derived grid overrides this.
  virtual TDrawGridSE* MakeGrid() { return new TDrawGridSE(Form); }

  // --- Cells ----------------------------------------------------------------
  TCell* Cell(int ACol, int ARow) {
    TCell* C = Grid->GetCell(ACol, ARow);
    EXPECT_NE(C, nullptr) << ACol << "," << ARow;
    return C;
  }
  // The cell back to its defaults, with Style and Text.
  TCell* SetUpCell(int ACol, int ARow, TCellStyle Style, const char* Text) {
    TCell* C = Cell(ACol, ARow);
    C->Clear();
    C->Style = Style;
    C->Text = Text;
    return C;
  }

  // --- Editors --------------------------------------------------------------
  // The open editor, whichever kind it is.
  TControl* Editor() const {
    if (Grid->GetEdit()) return Grid->GetEdit();
    if (Grid->GetComboBox()) return Grid->GetComboBox();
    if (Grid->GetEditBtn()) return Grid->GetEditBtn();
    if (Grid->GetSpinEdit()) return Grid->GetSpinEdit();
    return Grid->GetCheckBox();
  }
  int OpenEditors() const {
    return (Grid->GetEdit() != nullptr) + (Grid->GetComboBox() != nullptr) + (Grid->GetEditBtn() != nullptr) +
           (Grid->GetSpinEdit() != nullptr) + (Grid->GetCheckBox() != nullptr);
  }
  // The control that holds the focus while Editor is open: the edit part of
  // the two composites, else the editor itself.
  static TWinControl* FocusTarget(TControl* Editor) {
    if (auto* E = dynamic_cast<TEditBtn*>(Editor)) return E->GetEdit();
    if (auto* S = dynamic_cast<TRaSpinEdit*>(Editor)) return S->GetEdit();
    return dynamic_cast<TWinControl*>(Editor);
  }
  TWinControl* Focused() const { return Application->GetFocusedControl(); }

  // --- Input ----------------------------------------------------------------
  void Press(Word Key, TShiftState Shift = TShiftState()) { TestInput::PressKey(Form, Key, Shift); }
  void Type(const char* Text) { TestInput::TypeText(Form, Text); }
  // Ctrl+A selects the whole text; typing replaces it.
  void Retype(const char* Text) {
    Press('A', TShiftState() << ssCtrl);
    Type(Text);
  }
  // Form coordinates of a point of the grid's client area.
  TPoint ToForm(int X, int Y) const {
    const TPoint o = Grid->GetClientFormOffset();
    return TPoint(o.x + X, o.y + Y);
  }
  void ClickCell(int ACol, int ARow) {
    const TRect r = Grid->CellRect(ACol, ARow);
    ASSERT_FALSE(r.IsEmpty()) << "cell " << ACol << "," << ARow << " is not in view";
    const TPoint p = ToForm(r.Left + 10, r.Top + r.Height() / 2);
    TestInput::Click(Form, p.x, p.y);
  }
  void ClickControl(TControl* C, int DX, int DY) {
    const TPoint p = C->GetFormOffset();
    TestInput::Click(Form, p.x + DX, p.y + DY);
  }

  // --- Events ----------------------------------------------------------------
  // Every cell event of the grid goes into Log.
  void RecordAll() {
    auto cell = [this](const char* Name) {
      return TCellEvent([this, Name](TObject* Sender, TCell& Z, int C, int R) { Record(Name, Sender, &Z, C, R); });
    };
    Grid->OnEnterCell = cell("enter");
    Grid->OnEnterCellCheckBoxStyle = cell("enterCheckBox");
    Grid->OnEditChange = cell("editChange");
    Grid->OnComboBoxChange = cell("comboChange");
    Grid->OnEllipseEditChange = cell("ellipseChange");
    Grid->OnSpinEditChange = cell("spinChange");
    Grid->OnCheckBoxClick = cell("checkBoxClick");
    Grid->OnEllipseClick = cell("ellipseClick");
    Grid->OnExitCell = TGridCellEvent([this](TDrawGridSE* G, TObject* Sender, TCell& Z, int C, int R) {
      EXPECT_EQ(G, Grid);
      Record("exit", Sender, &Z, C, R);
    });
    Grid->OnDeleteCellComponent = TDeleteCellComponentEvent([this](TDrawGridSE* G, TCell& Z, int C, int R) {
      EXPECT_EQ(G, Grid);
      Record("delete", nullptr, &Z, C, R);
    });
    auto bound = [this](const char* Name) {
      return TSpinEditBoundEvent([this, Name](TDrawGridSE* G, TObject* Sender, TCell& Z, int C, int R, double V) {
        EXPECT_EQ(G, Grid);
        Record(Name, Sender, &Z, C, R).NewValue = V;
      });
    };
    Grid->OnSpinEditOverflow = bound("overflow");
    Grid->OnSpinEditUnderflow = bound("underflow");
  }
  TCellEventRecord& Record(const char* Name, TObject* Sender, const TCell* Z, int C, int R) {
    TCellEventRecord e;
    e.Name = Name;
    e.Sender = Sender;
    e.Col = C;
    e.Row = R;
    e.Cell = Z;
    if (Z) {
      e.Text = Z->Text.ToStdString();
      e.ItemIndex = Z->ItemIndex;
      e.Checked = Z->Checked;
      e.Position = Z->Position;
      e.CommaPosition = Z->CommaPosition;
    }
    Log.push_back(e);
    return Log.back();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> n;
    for (const auto& e : Log) n.push_back(e.Name);
    return n;
  }
  int Count(const std::string& Name) const {
    int n = 0;
    for (const auto& e : Log) n += e.Name == Name;
    return n;
  }
  const TCellEventRecord* First(const std::string& Name) const {
    for (const auto& e : Log)
      if (e.Name == Name) return &e;
    return nullptr;
  }

  TForm* Form = nullptr;
  TDrawGridSE* Grid = nullptr;
  std::vector<TCellEventRecord> Log;
  std::vector<std::string> Reported;
};

inline const char* StyleName(TCellStyle Style) {
  switch (Style) {
    case stEdit: return "edit";
    case stComboBox: return "combo";
    case stEllipseEdit: return "ellipsis";
    case stSpinEdit: return "spin";
    case stCheckBox: return "checkbox";
    default: return "other";
  }
}
