#pragma once
// A TDrawGridSE on a shown headless form for the in-place editor tests:
// 5 columns by 8 rows at (20, 30) of the form, every cell a read-only text
// until a test styles it, helpers that find the open editor, and a log of
// every cell event the grid fires with what its stored cell held then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/platform/core/TStringList.h"
#include "tests/grid/DrawGridSEFixture.h"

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

class EditorGridFixture : public DrawGridSEFixture {
protected:
  static constexpr int kCols = 5;
  static constexpr int kRows = 8;
  static constexpr int kColWidth = 90;

  void SetUp() override {
    DrawGridSEFixture::SetUp();
    Form->Show();
    PlaceGrid(TRect(20, 30, 520, 250), kCols, kRows);
    Grid->SetDefaultColWidth(kColWidth);
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) Grid->GetCell(c, r)->Style = stReadOnlyText;
    RecordAll();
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

  // --- Events ----------------------------------------------------------------
  // Every cell event of the grid goes into Log.
  void RecordAll() {
    auto cell = [this](const char* Name) {
      return TCellEvent(
          [this, Name](TObject* Sender, TCell& Z, int C, int R) { Record(Name, Sender, &Z, C, R); });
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

  std::vector<TCellEventRecord> Log;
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
