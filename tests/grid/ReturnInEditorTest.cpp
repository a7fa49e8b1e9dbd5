// Return in an in-place editor: the editor hands the focus to its parent,
// the grid's form, which is the active form and so leaves the focus where it
// is. The user sees no change: the editor keeps its caret or focus mark, the
// keys typed next go on into it, and Tab then leaves the cell as usual with
// everything that was entered stored.
#include <functional>

#include "tests/grid/EditorGridFixture.h"

namespace {

constexpr int kCol = 2;
constexpr int kRow = 3;

struct TReturnCase {
  const char* Name;
  TCellStyle Style;
  std::function<void(TCell&)> Prepare;
  const char* Before;  // typed over the whole text before Return
  const char* After;   // typed after Return; empty: AfterKey instead
  Word AfterKey;
  std::function<std::string(const TCell&)> Value;
  std::string Stored;
};

void PrintTo(const TReturnCase& C, std::ostream* Out) { *Out << C.Name; }

const TReturnCase Cases[] = {
    {"Edit", stEdit, [](TCell& C) { C.Text = "old"; }, "ne", "w", 0,
     [](const TCell& C) { return C.Text.ToStdString(); }, "new"},
    {"EllipseEdit", stEllipseEdit, [](TCell& C) { C.Text = "old"; }, "ne", "w", 0,
     [](const TCell& C) { return C.Text.ToStdString(); }, "new"},
    {"SpinEdit", stSpinEdit,
     [](TCell& C) {
       C.Position = 5;
       C.Text = "5";
     },
     "4", "2", 0, [](const TCell& C) { return std::to_string(C.Position); }, "42"},
    {"ComboBox", stComboBox,
     [](TCell& C) {
       for (const char* s : {"a", "b", "c"}) C.Items->Add(s);
       C.ItemIndex = 0;
       C.Text = "a";
     },
     "", "", VK_DOWN, [](const TCell& C) { return C.Text.ToStdString() + "#" + std::to_string(C.ItemIndex); },
     "b#1"},
    {"CheckBox", stCheckBox, [](TCell& C) { C.Text = "tick"; }, "", "", VK_SPACE,
     [](const TCell& C) { return std::string(C.Checked ? "checked" : "unchecked"); }, "checked"},
};

class ReturnInEditor : public EditorGridFixture, public ::testing::WithParamInterface<TReturnCase> {};

TEST_P(ReturnInEditor, KeepsTheFocusSoThatNothingTypedNextIsLost) {
  const TReturnCase& R = GetParam();
  R.Prepare(*SetUpCell(kCol, kRow, R.Style, ""));
  ClickCell(kCol, kRow);
  TControl* E = Editor();
  ASSERT_NE(E, nullptr);
  TWinControl* Target = FocusTarget(E);
  ASSERT_EQ(Focused(), Target);
  if (*R.Before) Retype(R.Before);

  Press(VK_RETURN);
  EXPECT_EQ(Focused(), Target) << "Return took the focus away from the editor";
  EXPECT_EQ(Editor(), E);
  if (*R.After) Type(R.After);
  else Press(R.AfterKey);

  Press(VK_TAB);
  EXPECT_EQ(Grid->GetCol(), kCol + 1) << "the first Tab did not leave the cell";
  EXPECT_EQ(R.Value(*Cell(kCol, kRow)), R.Stored);
  EXPECT_TRUE(Reported.empty()) << Reported.front();
}

// The editor's own key report, whichever kind it is.
TKeyEvent* CellKeyReport(TControl* E) {
  if (auto* X = dynamic_cast<TDrawGridSEEdit*>(E)) return &X->OnCellKey;
  if (auto* X = dynamic_cast<TDrawGridSEComboBox*>(E)) return &X->OnCellKey;
  if (auto* X = dynamic_cast<TEditBtn*>(E)) return &X->OnCellKey;
  if (auto* X = dynamic_cast<TRaSpinEdit*>(E)) return &X->OnCellKey;
  if (auto* X = dynamic_cast<TDrawGridSECheckBox*>(E)) return &X->OnCellKey;
  return nullptr;
}

// A host that acts on Return itself, in a handler chained after the grid's
// on the editor's key report, and takes the editor away there without
// taking the key (it leaves Key as it is): the editor is gone when the
// report returns, and nothing of its own handling of Return may follow.
TEST_P(ReturnInEditor, AHostThatRemovesTheEditorOnReturnLeavesNothingBehind) {
  const TReturnCase& R = GetParam();
  const struct {
    const char* Name;
    std::function<void(TDrawGridSE*)> Deed;
  } Deeds[] = {
      {"commit", [](TDrawGridSE* G) { G->DeleteZellenKomponente(); }},
      {"fewer rows", [](TDrawGridSE* G) { G->SetRowCount(kRow); }},
      {"cleared", [](TDrawGridSE* G) { G->Clear(); }},
  };
  for (const auto& D : Deeds) {
    SCOPED_TRACE(D.Name);
    Grid->SetColCount(kCols);
    Grid->SetRowCount(kRows);
    R.Prepare(*SetUpCell(kCol, kRow, R.Style, ""));
    ClickCell(kCol, kRow);
    TControl* E = Editor();
    ASSERT_NE(E, nullptr);
    TKeyEvent* Report = CellKeyReport(E);
    ASSERT_NE(Report, nullptr);
    const TKeyEvent GridsOwn = *Report;
    bool Done = false;
    *Report = TKeyEvent([&, GridsOwn](TObject* Sender, Word& Key, TShiftState Shift) {
      GridsOwn(Sender, Key, Shift);
      if (Key != VK_RETURN) return;
      Done = true;
      D.Deed(Grid);
    });
    Log.clear();

    Press(VK_RETURN);
    EXPECT_TRUE(Done);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Count("exit"), 1);
    EXPECT_TRUE(Reported.empty()) << Reported.front();
    Reported.clear();
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, ReturnInEditor, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TReturnCase>& Info) {
                           return std::string(Info.param.Name);
                         });


}  // namespace
