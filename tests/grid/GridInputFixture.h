#pragma once
// A TDrawGridSE on a headless form for the navigation, mouse and hint tests:
// 5 columns by 20 rows in a view of about 8 rows, a log of the cell events
// it reports and of the key-downs that reach the form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/grid/DrawGridSEFixture.h"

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

class GridInputFixture : public DrawGridSEFixture {
protected:
  static constexpr int kCols = 5;
  static constexpr int kRows = 20;

  void SetUp() override {
    DrawGridSEFixture::SetUp();
    PlaceGrid(TRect(20, 30, 520, 230), kCols, kRows);
    Grid->OnEnterCell = TCellEvent([this](TObject*, TCell&, int ACol, int ARow) {
      CellReports.push_back({"enter", ACol, ARow});
    });
    Grid->OnDeleteCellComponent = TDeleteCellComponentEvent([this](TDrawGridSE*, TCell&, int ACol, int ARow) {
      CellReports.push_back({"delete", ACol, ARow});
    });
  }

  TForm* MakeForm() override { return KeyLog = new TKeyLogForm(nullptr); }

  // The positions of the cells that got OnEnterCell, in order.
  std::vector<TGridCoord> Entered() const {
    std::vector<TGridCoord> Out;
    for (const TCellReport& R : CellReports)
      if (R.Event == "enter") Out.push_back({R.Col, R.Row});
    return Out;
  }
  // Whether any cell still waits for its activation paint.
  bool AnyActivatePending() const {
    for (const TCell& C : Grid->GetCells())
      if (C.Activate) return true;
    return false;
  }

  // The form, as the key-down log it is.
  TKeyLogForm* KeyLog = nullptr;
  std::vector<TCellReport> CellReports;
};
