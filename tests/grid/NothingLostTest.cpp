// Nothing typed into an editor is lost: for every editing style and every
// way of leaving the cell, a value entered by real input is in the stored
// cell before anything else sees the cell (OnExitCell, the first event of
// the removal) and stays there. While the editor is open the stored cell
// keeps its old value, so a host that reads its cells then commits the
// editor first with DeleteZellenKomponente. Also the spin edit's integer
// write-back: saturated to 16 bits, and within Min..Max whichever way the
// cell is left.
#include <climits>
#include <functional>
#include <iterator>
#include <vector>

#include "drawgridse/platform/stdctrls/TButton.h"
#include "tests/grid/EditorGridFixture.h"

namespace {

// The edited cell, with read-only cells around it.
constexpr int kCol = 2;
constexpr int kRow = 3;

// One editing style: how its cell starts, what the user does in the editor,
// and how the stored cell reads before and after.
struct TStyleCase {
  const char* Name;
  TCellStyle Style;
  std::function<void(TCell&)> Prepare;
  const char* Input;  // typed over the whole text; empty: Action instead
  Word Key;           // a key pressed when Input is empty
  std::function<std::string(const TCell&)> Value;
  std::string Old;
  std::string New;
};

std::string Number(double V) {
  char Buf[32];
  std::snprintf(Buf, sizeof Buf, "%g", V);
  return Buf;
}

const TStyleCase StyleCases[] = {
    {"Edit", stEdit, [](TCell& C) { C.Text = "old"; }, "new", 0,
     [](const TCell& C) { return C.Text.ToStdString(); }, "old", "new"},
    {"ComboBox", stComboBox,
     [](TCell& C) {
       for (const char* s : {"a", "b", "c"}) C.Items->Add(s);
       C.ItemIndex = 0;
       C.Text = "a";
     },
     "", VK_DOWN, [](const TCell& C) { return C.Text.ToStdString() + "#" + std::to_string(C.ItemIndex); }, "a#0",
     "b#1"},
    {"EllipseEdit", stEllipseEdit, [](TCell& C) { C.Text = "old"; }, "new", 0,
     [](const TCell& C) { return C.Text.ToStdString(); }, "old", "new"},
    {"SpinEdit", stSpinEdit,
     [](TCell& C) {
       C.Position = 5;
       C.Text = "5";
     },
     "42", 0, [](const TCell& C) { return std::to_string(C.Position) + "/" + C.Text.ToStdString(); }, "5/5",
     "42/42"},
    {"DecimalSpinEdit", stSpinEdit,
     [](TCell& C) {
       C.CommaShow = true;
       C.CommaPostDecimalMax = 2;
       C.CommaPosition = 1.5;
       C.Text = "1.50";
     },
     "12.25", 0, [](const TCell& C) { return Number(C.CommaPosition) + "/" + C.Text.ToStdString(); }, "1.5/1.50",
     "12.25/12.25"},
    {"CheckBox", stCheckBox, [](TCell& C) { C.Text = "tick"; }, "", VK_SPACE,
     [](const TCell& C) { return std::string(C.Checked ? "checked" : "unchecked"); }, "unchecked", "checked"},
};

enum TWayOfLeaving {
  wlClick,
  wlTab,
  wlShiftTab,
  wlSetActiveCell,
  wlRowCount,
  wlColCount,
  wlClear,
  wlBorderDrag,
  wlHostCommit
};

struct TWayCase {
  const char* Name;
  TWayOfLeaving Way;
};

const TWayCase WayCases[] = {
    {"ClickAnotherCell", wlClick},
    {"Tab", wlTab},
    {"ShiftTab", wlShiftTab},
    {"SetActiveCell", wlSetActiveCell},
    {"SetRowCount", wlRowCount},
    {"SetColCount", wlColCount},
    {"Clear", wlClear},
    {"ColumnBorderDrag", wlBorderDrag},
};

void PrintTo(const TStyleCase& S, std::ostream* Out) { *Out << S.Name; }
void PrintTo(const TWayCase& W, std::ostream* Out) { *Out << W.Name; }

// The edited cell left in each of the ways, or committed by the host.
class LeavingFixture : public EditorGridFixture {
protected:
  void Leave(TWayOfLeaving Way) {
    switch (Way) {
      case wlClick: ClickCell(kCol + 1, kRow + 1); break;
      case wlTab: Press(VK_TAB); break;
      case wlShiftTab: Press(VK_TAB, TShiftState() << ssShift); break;
      case wlSetActiveCell: Grid->SetActiveCell(kCol + 1, kRow + 1); break;
      case wlRowCount: Grid->SetRowCount(kRows + 1); break;
      case wlColCount: Grid->SetColCount(kCols + 1); break;
      case wlClear: Grid->Clear(); break;
      case wlBorderDrag: DragFirstColumnBorder(); break;
      case wlHostCommit: Grid->DeleteZellenKomponente(); break;
    }
  }
  // Row 0 is the only row with a border zone; the drag widens column 0.
  void DragFirstColumnBorder() {
    const TRect R = Grid->CellRect(0, 0);
    const TPoint At = ToForm(R.Right, R.Top + R.Height() / 2);
    TestInput::MouseMove(Form, At.x, At.y);
    ASSERT_TRUE(Grid->GetOverColBorder());
    TestInput::MouseDown(Form, At.x, At.y);
    EXPECT_TRUE(Grid->GetColSizing());
    TestInput::MouseMove(Form, At.x + 20, At.y);
    TestInput::MouseUp(Form, At.x + 20, At.y);
    EXPECT_FALSE(Grid->GetColSizing());
    EXPECT_EQ(Grid->GetColWidths(0), R.Width() + 20);
  }
};

class NothingLost : public LeavingFixture,
                    public ::testing::WithParamInterface<std::tuple<TStyleCase, TWayCase>> {
protected:
  void Enter(const TStyleCase& S) {
    if (*S.Input) Retype(S.Input);
    else Press(S.Key);
  }
};

TEST_P(NothingLost, TheEnteredValueIsStoredBeforeAnyoneSeesTheCell) {
  const TStyleCase& S = std::get<0>(GetParam());
  const TWayCase& W = std::get<1>(GetParam());
  TCell* C = SetUpCell(kCol, kRow, S.Style, "");
  S.Prepare(*C);
  const unsigned Index = Grid->GetIndex(kCol, kRow);

  ClickCell(kCol, kRow);
  TControl* E = Editor();
  ASSERT_NE(E, nullptr);
  Enter(S);
  ASSERT_EQ(S.Value(*Cell(kCol, kRow)), S.Old) << "the stored cell keeps its value while the editor is open";
  Log.clear();

  Leave(W.Way);

  const TCellEventRecord* Exit = First("exit");
  ASSERT_NE(Exit, nullptr);
  EXPECT_EQ(Count("exit"), 1);
  EXPECT_EQ(Exit->Sender, E);
  EXPECT_EQ(Exit->Col, kCol);
  EXPECT_EQ(Exit->Row, kRow);
  TCell Seen;
  Seen.Text = Exit->Text.c_str();
  Seen.ItemIndex = Exit->ItemIndex;
  Seen.Checked = Exit->Checked;
  Seen.Position = static_cast<short>(Exit->Position);
  Seen.CommaPosition = Exit->CommaPosition;
  EXPECT_EQ(S.Value(Seen), S.New) << "what OnExitCell saw";
  // Clear drops the cell with the counts; every other way keeps it, at its
  // place in the store (a new column count moves it to another position).
  if (W.Way != wlClear) {
    ASSERT_LT(Index, Grid->GetCells().size());
    EXPECT_EQ(S.Value(Grid->GetCells()[Index]), S.New) << "the stored cell afterwards";
  }
  EXPECT_FALSE(Grid->GetDeletingEditor());
  EXPECT_TRUE(Reported.empty()) << Reported.front();
}

INSTANTIATE_TEST_SUITE_P(StyleByWay, NothingLost,
                         ::testing::Combine(::testing::ValuesIn(StyleCases), ::testing::ValuesIn(WayCases)),
                         [](const ::testing::TestParamInfo<NothingLost::ParamType>& Info) {
                           return std::string(std::get<0>(Info.param).Name) + "_" + std::get<1>(Info.param).Name;
                         });

// --- The host's commit step ----------------------------------------------------

using HostCommit = EditorGridFixture;

// A Save button on the host's form: the open editor still holds the new
// value, so the handler commits it before it reads the cells.
TEST_F(HostCommit, ASaveButtonCommitsTheOpenEditorBeforeReadingTheCells) {
  SetUpCell(kCol, kRow, stEdit, "old");
  auto* Save = new TButton(Form);
  Save->SetParent(Form);
  Save->SetBounds(600, 300, 80, 24);
  std::vector<std::string> Read;
  Save->OnClick = TNotifyEvent([&](TObject*) {
    Read.push_back(Grid->GetCell(kCol, kRow)->Text.ToStdString());
    Grid->DeleteZellenKomponente();
    Read.push_back(Grid->GetCell(kCol, kRow)->Text.ToStdString());
  });
  ClickCell(kCol, kRow);
  Retype("typed");
  ClickControl(Save, 40, 12);
  EXPECT_EQ(Read, (std::vector<std::string>{"old", "typed"}));
  EXPECT_EQ(OpenEditors(), 0);
}

// --- The spin edit's integer write-back -------------------------------------------

struct TSpinCase {
  const char* Typed;
  short Max;
  int Position;  // stored afterwards; the text is its decimal form
};

using SpinWriteBack = EditorGridFixture;

TEST_F(SpinWriteBack, TheSpinEditWritesBackASaturatedPosition) {
  const TSpinCase Cases[] = {
      {"42", 32767, 42},         {"70000", 32767, 32767},  // not its low 16 bits (4464)
      {"65586", 32767, 32767},                             // not 50
      {"-70000", 32767, -32768}, {"12a", 32767, 12},       // no integer: the control's own position
      {"1,234", 32767, 1234},                              // with separators: the position the control read
      {"150", 100, 100},                                   // leaving the control brought it back to Max
  };
  for (const TSpinCase& K : Cases) {
    SCOPED_TRACE(K.Typed);
    TCell* C = SetUpCell(kCol, kRow, stSpinEdit, "5");
    C->Min = -32768;
    C->Max = K.Max;
    C->Position = 5;
    Grid->SetActiveCell(kCol, kRow);
    ASSERT_NE(Grid->GetSpinEdit(), nullptr);
    Retype(K.Typed);
    Grid->SetActiveCell(kCol + 1, kRow);
    EXPECT_EQ(Cell(kCol, kRow)->Position, K.Position);
    EXPECT_EQ(Cell(kCol, kRow)->Text, AnsiString(K.Position));
  }
}

// --- A count the store cannot take ------------------------------------------------

using RefusedCount = EditorGridFixture;

// The refusal comes before the editor is removed: what the user typed is
// still in the open editor, and the next way of leaving stores it.
TEST_F(RefusedCount, LeavesTheOpenEditorWithItsTypedValue) {
  SetUpCell(kCol, kRow, stEdit, "old");
  ClickCell(kCol, kRow);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  Retype("typed");
  Log.clear();
  EXPECT_THROW(Grid->SetRowCount(INT_MAX), TDrawGridSE::E_DrawGridSE);
  EXPECT_THROW(Grid->SetColCount(INT_MAX), TDrawGridSE::E_DrawGridSE);
  EXPECT_TRUE(Log.empty()) << "no cell event: " << Log.front().Name;
  ASSERT_NE(Grid->GetEdit(), nullptr);
  EXPECT_EQ(Grid->GetEdit()->GetText(), "typed");
  EXPECT_EQ(Cell(kCol, kRow)->Text, "old");
  EXPECT_EQ(Grid->GetRowCount(), kRows);
  Press(VK_TAB);
  EXPECT_EQ(Cell(kCol, kRow)->Text, "typed");
}

// --- One bounded value on every way of leaving -------------------------------------

// A number typed into an integer spin cell beyond its bounds: the stored
// position is brought within Min..Max, and the bound it passed reported once,
// whichever way the cell is left, the host's commit step included.
struct TBoundCase {
  const char* Name;
  const char* Typed;
  short Min;
  short Max;
  int Stored;  // the position stored; the text is its decimal form
  const char* Report;
};

const TBoundCase BoundCases[] = {
    {"AboveMax", "150", 0, 100, 100, "overflow"},
    {"Beyond16Bits", "70000", 0, 100, 100, "overflow"},
    {"BeyondInt", "99999999999", 0, 100, 100, "overflow"},
    {"FarBelowMin", "-99999999999", -10, 10, -10, "underflow"},
    {"NoNumberAboveMax", "12a", 0, 10, 10, "overflow"},  // the position it had, 12
};

// Every way of leaving, and the host's commit as well.
const std::vector<TWayCase> SpinWayCases = [] {
  std::vector<TWayCase> Ways(std::begin(WayCases), std::end(WayCases));
  Ways.push_back({"HostCommit", wlHostCommit});
  return Ways;
}();

void PrintTo(const TBoundCase& B, std::ostream* Out) { *Out << B.Name; }

class SpinBoundOnLeaving : public LeavingFixture,
                           public ::testing::WithParamInterface<std::tuple<TBoundCase, TWayCase>> {};

TEST_P(SpinBoundOnLeaving, TheStoredPositionLiesWithinTheBounds) {
  const TBoundCase& B = std::get<0>(GetParam());
  const TWayCase& W = std::get<1>(GetParam());
  TCell* C = SetUpCell(kCol, kRow, stSpinEdit, "5");
  C->Min = B.Min;
  C->Max = B.Max;
  C->Position = 5;
  const unsigned Index = Grid->GetIndex(kCol, kRow);
  Grid->SetActiveCell(kCol, kRow);
  ASSERT_NE(Grid->GetSpinEdit(), nullptr);
  Retype(B.Typed);
  Log.clear();

  Leave(W.Way);

  const TCellEventRecord* Exit = First("exit");
  ASSERT_NE(Exit, nullptr);
  EXPECT_EQ(Exit->Position, B.Stored) << "what OnExitCell saw";
  EXPECT_EQ(Exit->Text, std::to_string(B.Stored));
  if (W.Way != wlClear) {
    ASSERT_LT(Index, Grid->GetCells().size());
    EXPECT_EQ(Grid->GetCells()[Index].Position, B.Stored) << "the stored cell afterwards";
    EXPECT_EQ(Grid->GetCells()[Index].Text, AnsiString(B.Stored));
  }
  EXPECT_EQ(Count(B.Report), 1) << "the bound passed, reported once";
  EXPECT_EQ(Count("overflow") + Count("underflow"), 1);
  EXPECT_TRUE(Reported.empty()) << Reported.front();
}

INSTANTIATE_TEST_SUITE_P(ValueByWay, SpinBoundOnLeaving,
                         ::testing::Combine(::testing::ValuesIn(BoundCases), ::testing::ValuesIn(SpinWayCases)),
                         [](const ::testing::TestParamInfo<SpinBoundOnLeaving::ParamType>& Info) {
                           return std::string(std::get<0>(Info.param).Name) + "_" + std::get<1>(Info.param).Name;
                         });

}  // namespace
