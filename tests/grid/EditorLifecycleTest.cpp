// The in-place editor's life, driven as a user and a host drive it: where
// each style's editor lies and what it loads, the cell events of opening
// and removing it in order, the check box's held-back click, the guards
// under throwing handlers, teardown with an open editor, editors destroyed
// by someone else, GetKomponenteAt and ResizeAktivFeld.
#include "tests/grid/EditorGridFixture.h"

#include "drawgridse/platform/graphics/TFont.h"

namespace {

const TCellStyle EditingStyles[] = {stEdit, stComboBox, stEllipseEdit, stSpinEdit, stCheckBox};

// The styles whose editor takes the focus through its OnEnter (wired to
// EnterCell); the check box's OnEnter is not wired.
bool EntersTwice(TCellStyle Style) { return Style != stCheckBox; }

std::vector<std::string> Only(const std::vector<std::string>& Names, std::initializer_list<const char*> Keep) {
  std::vector<std::string> Out;
  for (const std::string& n : Names)
    for (const char* k : Keep)
      if (n == k) Out.push_back(n);
  return Out;
}

using EditorLifecycle = EditorGridFixture;

// --- Placement -------------------------------------------------------------------

TEST_F(EditorLifecycle, EachEditorLiesOverItsCellOnTheGridsParent) {
  Grid->SetColWidths(4, 150);
  ASSERT_GT(Grid->CellRect(4, 2).Right, Grid->GetClientWidth()) << "column 4 must reach past the client area";
  const int RowHeight = Grid->GetRowHeights(2);
  // The combo box changes its row's height, so it goes last.
  for (TCellStyle Style : EditingStyles) {
    for (int ACol : {1, 4}) {
      SCOPED_TRACE(std::string(StyleName(Style)) + " in column " + std::to_string(ACol));
      SetUpCell(ACol, 2, Style, "x");
      const TRect R = Grid->CellRect(ACol, 2);
      Grid->SetActiveCell(ACol, 2);
      TControl* E = Editor();
      ASSERT_NE(E, nullptr);
      ASSERT_EQ(OpenEditors(), 1);

      const bool Clipped = Style == stEdit || Style == stSpinEdit || Style == stCheckBox;
      const int Right = Clipped ? std::min(Grid->GetClientWidth(), R.Right) : R.Right;
      const int Shift = Style == stCheckBox ? 1 : 0;
      EXPECT_EQ(E->GetTop(), 30 + R.Top + 2);
      EXPECT_EQ(E->GetLeft(), 20 + R.Left + 2 + Shift);
      EXPECT_EQ(E->GetWidth(), Right - R.Left - Shift);
      if (Style == stComboBox) {
        // The box keeps its own height and the row takes it.
        EXPECT_EQ(Grid->GetRowHeights(2), E->GetHeight());
      } else {
        EXPECT_EQ(E->GetHeight(), R.Height());
        EXPECT_EQ(Grid->GetRowHeights(2), RowHeight) << "only a combo box changes a row height";
      }
      EXPECT_EQ(E->GetParent(), Form);
      EXPECT_EQ(E->GetOwner(), Grid);
      EXPECT_TRUE(E->GetVisible());
      EXPECT_EQ(Focused(), FocusTarget(E));
      Grid->DeleteZellenKomponente();
      EXPECT_EQ(OpenEditors(), 0);
    }
  }
}

TEST_F(EditorLifecycle, WithoutABorderTheEditorLiesAtTheCellItself) {
  Grid->SetBorderStyle(bsNone);
  SetUpCell(1, 2, stEdit, "x");
  const TRect R = Grid->CellRect(1, 2);
  Grid->SetActiveCell(1, 2);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  EXPECT_EQ(Grid->GetEdit()->GetTop(), 30 + R.Top);
  EXPECT_EQ(Grid->GetEdit()->GetLeft(), 20 + R.Left);
  // The editor covers the cell exactly: its form position is the cell's.
  EXPECT_EQ(Grid->GetEdit()->GetFormOffset().x, ToForm(R.Left, R.Top).x);
  EXPECT_EQ(Grid->GetEdit()->GetFormOffset().y, ToForm(R.Left, R.Top).y);
}

// --- Loading -----------------------------------------------------------------------

TEST_F(EditorLifecycle, TheEditLoadsTheCellAndSelectsItsText) {
  TCell* C = SetUpCell(1, 2, stEdit, "hello");
  C->Font->SetSize(14);
  C->Font->SetColor(clRed);
  C->Hint = "tip";
  C->ShowHint = true;
  C->ReadOnly = true;
  C->MaxLength = 7;
  Grid->SetColorCell(clYellow);
  Grid->SetActiveCell(1, 2);

  TDrawGridSEEdit* E = Grid->GetEdit();
  ASSERT_NE(E, nullptr);
  EXPECT_EQ(E->GetText(), "hello");
  EXPECT_EQ(E->GetFont()->GetSize(), 14);
  EXPECT_EQ(E->GetFont()->GetColor(), clRed);
  EXPECT_EQ(E->GetColor(), clYellow);
  EXPECT_EQ(E->GetHint(), "tip");
  EXPECT_TRUE(E->GetShowHint());
  EXPECT_TRUE(E->GetReadOnly());
  EXPECT_EQ(E->GetMaxLength(), 7);
  // SetActiveCell paints the cell as selected: the whole text is selected.
  EXPECT_EQ(E->GetSelStart(), 0);
  EXPECT_EQ(E->GetSelLength(), 5);
  // Read-only: typing changes nothing.
  Type("zz");
  EXPECT_EQ(E->GetText(), "hello");
}

TEST_F(EditorLifecycle, TheComboBoxTakesItsItemsFromTheSourceInForce) {
  struct TCase {
    const char* Name;
    int Strings;
    int Werte;
    int Pointers;
    int Shown;     // the items the box shows
    int DropDown;  // its drop-down count
    const char* First;
  };
  const TCase Cases[] = {
      {"25 strings", 25, 0, 0, 25, 20, "s0"},
      {"3 strings", 3, 0, 0, 3, 3, "s0"},
      {"value list over strings", 3, 4, 0, 4, 4, "w0"},
      {"pointer list over strings", 3, 0, 2, 2, 2, "p0"},
      {"value list over pointer list", 0, 22, 2, 22, 20, "w0"},
  };
  static int Targets[2];
  for (const TCase& K : Cases) {
    SCOPED_TRACE(K.Name);
    TCell* C = SetUpCell(1, 2, stComboBox, "");
    C->Items->Clear();
    C->WertList.clear();
    C->PointerList.clear();
    for (int i = 0; i < K.Strings; ++i) C->Items->Add(AnsiString("s") + i);
    for (int i = 0; i < K.Werte; ++i) C->AddObject(AnsiString("w") + i, 100 + i);
    for (int i = 0; i < K.Pointers; ++i) C->AddObject(AnsiString("p") + i, static_cast<void*>(&Targets[i]));
    C->ItemIndex = 1;
    C->ComboStyle = csDropDown;
    C->Sorted = false;
    Grid->SetColorCell(clAqua);
    Grid->SetActiveCell(1, 2);

    TDrawGridSEComboBox* Box = Grid->GetComboBox();
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->GetItems()->GetCount(), K.Shown);
    EXPECT_EQ(Box->GetDropDownCount(), K.DropDown);
    EXPECT_EQ(Box->GetItems()->Get(0), K.First);
    EXPECT_EQ(Box->GetItemIndex(), 1);
    EXPECT_EQ(Box->GetStyle(), csDropDown);
    EXPECT_EQ(Box->GetColor(), clAqua);
    Grid->DeleteZellenKomponente();
  }
}

TEST_F(EditorLifecycle, TheComboBoxSortsWhenTheCellSaysSo) {
  TCell* C = SetUpCell(1, 2, stComboBox, "");
  for (const char* s : {"pear", "apple", "fig"}) C->Items->Add(s);
  C->ItemIndex = 0;
  C->Sorted = true;
  Grid->SetActiveCell(1, 2);
  TDrawGridSEComboBox* Box = Grid->GetComboBox();
  ASSERT_NE(Box, nullptr);
  EXPECT_TRUE(Box->GetSorted());
  EXPECT_EQ(Box->GetItems()->Get(0), "apple");
  // The selection follows its item into the sorted order.
  EXPECT_EQ(Box->GetText(), "pear");
}

TEST_F(EditorLifecycle, TheEllipsisEditLoadsTheCell) {
  TCell* C = SetUpCell(1, 2, stEllipseEdit, "path");
  C->ReadOnly = true;
  C->Hint = "choose";
  C->ShowHint = true;
  Grid->SetColorCell(clLime);
  Grid->SetActiveCell(1, 2);
  TEditBtn* E = Grid->GetEditBtn();
  ASSERT_NE(E, nullptr);
  EXPECT_EQ(E->GetText(), "path");
  EXPECT_TRUE(E->GetReadOnly());
  EXPECT_EQ(E->GetColor(), clLime);
  EXPECT_EQ(E->GetHint(), "choose");
  EXPECT_TRUE(E->GetShowHint());
  EXPECT_EQ(Focused(), E->GetEdit());
}

TEST_F(EditorLifecycle, TheSpinEditLoadsEitherMode) {
  TCell* C = SetUpCell(1, 2, stSpinEdit, "7");
  C->Min = -5;
  C->Max = 50;
  C->Position = 7;
  C->Increment = 3;
  C->Thousands = false;
  C->Wrap = true;
  Grid->SetActiveCell(1, 2);
  TRaSpinEdit* S = Grid->GetSpinEdit();
  ASSERT_NE(S, nullptr);
  EXPECT_FALSE(S->GetCommaShow());
  EXPECT_EQ(S->GetMin(), -5);
  EXPECT_EQ(S->GetMax(), 50);
  EXPECT_EQ(S->GetPosition(), 7);
  EXPECT_EQ(S->GetText(), "7");
  EXPECT_EQ(S->GetIncrement(), 3);
  EXPECT_FALSE(S->GetThousands());
  EXPECT_TRUE(S->GetWrap());
  Grid->DeleteZellenKomponente();

  C = SetUpCell(2, 2, stSpinEdit, "2.500");
  C->CommaShow = true;
  C->CommaMin = 1.0;
  C->CommaMax = 9.0;
  C->CommaPostDecimalMax = 3;
  C->CommaPosition = 2.5;
  Grid->SetActiveCell(2, 2);
  S = Grid->GetSpinEdit();
  ASSERT_NE(S, nullptr);
  EXPECT_TRUE(S->GetCommaShow());
  EXPECT_EQ(S->CommaMin, 1.0);
  EXPECT_EQ(S->CommaMax, 9.0);
  EXPECT_EQ(S->CommaPostDecimalMax, 3);
  EXPECT_EQ(S->CommaPosition, 2.5);
  EXPECT_EQ(S->GetText(), "2.500");
  // The up arrow steps the decimal value by one unit of the last decimal.
  ClickControl(S->GetUpDown(), S->GetUpDown()->GetWidth() / 2, 3);
  EXPECT_EQ(S->GetText(), "2.501");
}

TEST_F(EditorLifecycle, TheCheckBoxLoadsTheCell) {
  TCell* C = SetUpCell(1, 2, stCheckBox, "Agree");
  C->Checked = true;
  C->Font->SetSize(13);
  Grid->SetColorCell(clSilver);
  Grid->SetActiveCell(1, 2);
  TDrawGridSECheckBox* B = Grid->GetCheckBox();
  ASSERT_NE(B, nullptr);
  EXPECT_EQ(B->GetCaption(), "Agree");
  EXPECT_TRUE(B->GetChecked());
  EXPECT_EQ(B->GetFont()->GetSize(), 13);
  EXPECT_EQ(B->GetColor(), clSilver);
  EXPECT_EQ(Focused(), B);
}

// Every editor starts from the grid's font; the edit and the check box then
// take the cell's font over it, the others keep the grid's. Each takes
// ColorCell and the cell's hint.
TEST_F(EditorLifecycle, EveryEditorTakesTheFontColourAndHintItsStyleLoads) {
  Grid->GetFont()->SetSize(15);
  Grid->SetColorCell(clYellow);
  for (TCellStyle Style : EditingStyles) {
    SCOPED_TRACE(StyleName(Style));
    TCell* C = SetUpCell(1, 2, Style, "1");
    C->Font->SetSize(11);
    C->Hint = "tip";
    C->ShowHint = true;
    Grid->SetActiveCell(1, 2);
    TControl* E = Editor();
    ASSERT_NE(E, nullptr);
    const bool CellFont = Style == stEdit || Style == stCheckBox;
    EXPECT_EQ(E->GetFont()->GetSize(), CellFont ? 11 : 15);
    EXPECT_EQ(E->GetColor(), clYellow);
    EXPECT_EQ(E->GetHint(), "tip");
    EXPECT_TRUE(E->GetShowHint());
    Grid->DeleteZellenKomponente();
  }
}

// A disabled cell opens only through SetActiveCell; its editor does not
// take the focus, and a disabled check box hands it to the grid.
TEST_F(EditorLifecycle, ADisabledCellsEditorTakesNoFocus) {
  for (TCellStyle Style : EditingStyles) {
    SCOPED_TRACE(StyleName(Style));
    SetUpCell(1, 2, Style, "x")->Enabled = false;
    Grid->SetActiveCell(1, 2);
    TControl* E = Editor();
    ASSERT_NE(E, nullptr);
    EXPECT_FALSE(E->GetEnabled());
    EXPECT_EQ(Focused(), Grid);
    Grid->DeleteZellenKomponente();
  }
}

// --- Wiring ----------------------------------------------------------------------

// Each editor event goes to its grid handler (the change and click handlers
// through their virtual slots), and nothing else is wired: not the edit's
// Up/Down report, not the check box's OnEnter, not any other editor's
// OnMouseDown.
TEST_F(EditorLifecycle, EachEditorIsWiredToItsGridHandlersOnly) {
  TDrawGridSE* G = Grid;
  const TNotifyEvent Exit(G, &TDrawGridSE::ExitCell);
  const TNotifyEvent Enter(G, &TDrawGridSE::EnterCell);
  const TKeyEvent Tab(G, &TDrawGridSE::TabDown);

  SetUpCell(1, 2, stEdit, "x");
  Grid->SetActiveCell(1, 2);
  TDrawGridSEEdit* Edit = Grid->GetEdit();
  ASSERT_NE(Edit, nullptr);
  EXPECT_TRUE(Edit->OnDestroy == Exit);
  EXPECT_TRUE(Edit->OnEnter == Enter);
  EXPECT_TRUE(Edit->OnChange == TNotifyEvent(G, &TDrawGridSE::EditChange));
  EXPECT_TRUE(Edit->OnTabDown == Tab);
  EXPECT_FALSE(Edit->OnArrrowUpDown.Assigned());
  EXPECT_FALSE(Edit->OnMouseDown.Assigned());
  EXPECT_FALSE(Edit->OnClick.Assigned());
  // Up and Down in the edit move nothing and report nothing.
  Log.clear();
  Press(VK_DOWN);
  Press(VK_UP);
  EXPECT_EQ(Grid->GetRow(), 2);
  EXPECT_EQ(Grid->GetEdit(), Edit);
  EXPECT_TRUE(Log.empty()) << Log.front().Name;
  Grid->DeleteZellenKomponente();

  SetUpCell(1, 2, stComboBox, "");
  Grid->SetActiveCell(1, 2);
  TDrawGridSEComboBox* Combo = Grid->GetComboBox();
  ASSERT_NE(Combo, nullptr);
  EXPECT_TRUE(Combo->OnDestroy == Exit);
  EXPECT_TRUE(Combo->OnEnter == Enter);
  EXPECT_TRUE(Combo->OnChange == TNotifyEvent(G, &TDrawGridSE::ComboBoxChange));
  EXPECT_TRUE(Combo->OnTabDown == Tab);
  EXPECT_FALSE(Combo->OnMouseDown.Assigned());
  EXPECT_FALSE(Combo->OnClick.Assigned());
  Grid->DeleteZellenKomponente();

  SetUpCell(1, 2, stEllipseEdit, "");
  Grid->SetActiveCell(1, 2);
  TEditBtn* EditBtn = Grid->GetEditBtn();
  ASSERT_NE(EditBtn, nullptr);
  EXPECT_TRUE(EditBtn->OnDestroy == Exit);
  EXPECT_TRUE(EditBtn->OnEnter == Enter);
  EXPECT_TRUE(EditBtn->OnChange == TNotifyEvent(G, &TDrawGridSE::EllipseEditChange));
  EXPECT_TRUE(EditBtn->OnClick == TNotifyEvent(G, &TDrawGridSE::EllipseClick));
  EXPECT_TRUE(EditBtn->OnTabDown == Tab);
  EXPECT_FALSE(EditBtn->OnMouseDown.Assigned());
  Grid->DeleteZellenKomponente();

  SetUpCell(1, 2, stSpinEdit, "0");
  Grid->SetActiveCell(1, 2);
  TRaSpinEdit* Spin = Grid->GetSpinEdit();
  ASSERT_NE(Spin, nullptr);
  EXPECT_TRUE(Spin->OnDestroy == Exit);
  EXPECT_TRUE(Spin->OnEnter == Enter);
  EXPECT_TRUE(Spin->OnChange == TNotifyEvent(G, &TDrawGridSE::SpinEditChange));
  EXPECT_TRUE(Spin->OnOverflow == TSpinValueEvent(G, &TDrawGridSE::SpinEditOverflow));
  EXPECT_TRUE(Spin->OnUnderflow == TSpinValueEvent(G, &TDrawGridSE::SpinEditUnderflow));
  EXPECT_TRUE(Spin->OnTabDown == Tab);
  EXPECT_FALSE(Spin->OnMouseDown.Assigned());
  EXPECT_FALSE(Spin->OnClick.Assigned());
  Grid->DeleteZellenKomponente();

  SetUpCell(1, 2, stCheckBox, "");
  Grid->SetActiveCell(1, 2);
  TDrawGridSECheckBox* Box = Grid->GetCheckBox();
  ASSERT_NE(Box, nullptr);
  EXPECT_TRUE(Box->OnDestroy == Exit);
  EXPECT_TRUE(Box->OnClick == TNotifyEvent(G, &TDrawGridSE::CheckBoxClick));
  EXPECT_TRUE(Box->OnMouseDown == TMouseEvent(G, &TDrawGridSE::MausDown));
  EXPECT_TRUE(Box->OnTabDown == Tab);
  EXPECT_FALSE(Box->OnEnter.Assigned());
  Grid->DeleteZellenKomponente();
}

// A press on the check box reaches the host's OnMouseDown through the grid;
// a press on any other editor does not.
TEST_F(EditorLifecycle, OnlyTheCheckBoxPassesItsMousePressToTheHost) {
  int Presses = 0;
  Grid->OnMouseDown = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int, int) { ++Presses; });
  for (TCellStyle Style : EditingStyles) {
    SCOPED_TRACE(StyleName(Style));
    SetUpCell(1, 2, Style, "1");
    Grid->SetActiveCell(1, 2);
    TControl* E = Editor();
    ASSERT_NE(E, nullptr);
    Presses = 0;
    ClickControl(E, 4, E->GetHeight() / 2);
    EXPECT_EQ(Presses, Style == stCheckBox ? 1 : 0);
    Grid->DeleteZellenKomponente();
  }
}

// --- Events in order ---------------------------------------------------------------

TEST_F(EditorLifecycle, OpeningAndLeavingFireTheCellEventsInOrder) {
  for (TCellStyle Style : EditingStyles) {
    SCOPED_TRACE(StyleName(Style));
    SetUpCell(1, 2, Style, "1");
    Log.clear();
    Grid->SetActiveCell(1, 2);
    TControl* E = Editor();
    ASSERT_NE(E, nullptr);
    // The removal that SetActiveCell starts reports the cell left even
    // when it had no editor.
    const std::vector<std::string> Opened = EntersTwice(Style)
                                                ? std::vector<std::string>{"delete", "enter", "enter"}
                                                : std::vector<std::string>{"delete", "enter", "enterCheckBox"};
    EXPECT_EQ(Only(Names(), {"enter", "enterCheckBox", "exit", "delete"}), Opened);
    for (const TCellEventRecord& e : Log) {
      if (e.Name != "enter" && e.Name != "enterCheckBox") continue;
      EXPECT_EQ(e.Sender, E) << e.Name;
      EXPECT_EQ(e.Cell, Grid->GetCell(1, 2)) << e.Name;
      EXPECT_EQ(e.Col, 1);
      EXPECT_EQ(e.Row, 2);
    }

    Log.clear();
    Grid->SetActiveCell(0, 2);  // a read-only cell: no editor of its own
    std::erase_if(Log, [](const TCellEventRecord& e) { return e.Name.find("Change") != std::string::npos; });
    ASSERT_EQ(Names(), (std::vector<std::string>{"exit", "delete", "enter"}));
    EXPECT_EQ(Log[0].Sender, E);
    EXPECT_EQ(Log[0].Cell, Grid->GetCell(1, 2));
    EXPECT_EQ(Log[0].Col, 1);
    EXPECT_EQ(Log[0].Row, 2);
    EXPECT_EQ(Log[1].Cell, Grid->GetCell(1, 2));
    EXPECT_EQ(Log[1].Col, 1);
    EXPECT_EQ(Log[1].Row, 2);
    EXPECT_EQ(Log[2].Sender, nullptr);
    EXPECT_EQ(Log[2].Col, 0);
    EXPECT_EQ(OpenEditors(), 0);
  }
}

TEST_F(EditorLifecycle, ClickingAnEditCellOpensItsEditorAtTheNextPaint) {
  SetUpCell(2, 3, stEdit, "abc");
  Log.clear();
  ClickCell(2, 3);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  EXPECT_EQ(Grid->GetCol(), 2);
  EXPECT_EQ(Grid->GetRow(), 3);
  EXPECT_EQ(Focused(), Grid->GetEdit());
  EXPECT_EQ(Grid->GetEdit()->GetText(), "abc");
  EXPECT_EQ(Count("enter"), 2);
  EXPECT_FALSE(Cell(2, 3)->Activate);
  EXPECT_TRUE(Reported.empty()) << Reported.front();
}

// --- The check box's click -----------------------------------------------------

// Records the grid's own handlers as they run, and can make one raise.
class TProbeGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  void CheckBoxClick(TObject* Sender) override {
    Calls.push_back("CheckBoxClick");
    if (ThrowInCheckBoxClick) throw Exception("check box handler failed");
    TDrawGridSE::CheckBoxClick(Sender);
  }
  std::vector<std::string> Calls;
  bool ThrowInCheckBoxClick = false;
};

class EditorCheckBox : public EditorGridFixture {
protected:
  TDrawGridSE* MakeGrid(TComponent* Owner) override { return Probe = new TProbeGrid(Owner); }
  TProbeGrid* Probe = nullptr;
};

TEST_F(EditorCheckBox, LoadingACheckedCellReachesTheGridsHandlerButNotTheHosts) {
  SetUpCell(1, 2, stCheckBox, "on")->Checked = true;
  Grid->SetActiveCell(1, 2);
  ASSERT_NE(Grid->GetCheckBox(), nullptr);
  EXPECT_EQ(Probe->Calls, std::vector<std::string>{"CheckBoxClick"});
  EXPECT_EQ(Count("checkBoxClick"), 0);

  // The host's handler is back for the user's clicks.
  Press(VK_SPACE);
  ASSERT_EQ(Count("checkBoxClick"), 1);
  const TCellEventRecord* Click = First("checkBoxClick");
  EXPECT_EQ(Click->Sender, Grid->GetCheckBox());
  EXPECT_TRUE(Click->Checked) << "the stored cell keeps its value while the box is open";
  EXPECT_FALSE(Grid->GetCheckBox()->GetChecked());
}

TEST_F(EditorCheckBox, TheEnterEventTogglesTheBoxWithoutTheHostsClick) {
  SetUpCell(1, 2, stCheckBox, "on");
  Grid->OnEnterCellCheckBoxStyle = TCellEvent([this](TObject* Sender, TCell&, int, int) {
    auto* Box = dynamic_cast<TDrawGridSECheckBox*>(Sender);
    ASSERT_NE(Box, nullptr);
    EXPECT_FALSE(Grid->OnCheckBoxClick.Assigned());
    Box->SetChecked(!Box->GetChecked());
  });
  Grid->SetActiveCell(1, 2);
  ASSERT_NE(Grid->GetCheckBox(), nullptr);
  EXPECT_TRUE(Grid->GetCheckBox()->GetChecked());
  EXPECT_EQ(Count("checkBoxClick"), 0);
  Press(VK_SPACE);
  EXPECT_EQ(Count("checkBoxClick"), 1);
}

// The host's click handler comes back even when the call it was held back
// for raises: from the host's own enter event or from the grid's handler.
TEST_F(EditorCheckBox, TheHostsClickHandlerComesBackWhenAHandlerThrows) {
  SetUpCell(1, 2, stCheckBox, "on");
  Grid->OnEnterCellCheckBoxStyle = TCellEvent([](TObject*, TCell&, int, int) { throw Exception("host failed"); });
  EXPECT_THROW(Grid->SetActiveCell(1, 2), Exception);
  EXPECT_TRUE(Grid->OnCheckBoxClick.Assigned());
  Grid->OnEnterCellCheckBoxStyle = nullptr;

  SetUpCell(2, 2, stCheckBox, "on")->Checked = true;
  Probe->ThrowInCheckBoxClick = true;
  EXPECT_THROW(Grid->SetActiveCell(2, 2), Exception);
  EXPECT_TRUE(Grid->OnCheckBoxClick.Assigned());

  // The failed paints left their cells' activation requests behind.
  Cell(1, 2)->Activate = false;
  Cell(2, 2)->Activate = false;
  Probe->ThrowInCheckBoxClick = false;
  Grid->SetActiveCell(1, 2);
  Log.clear();
  Press(VK_SPACE);
  EXPECT_EQ(Count("checkBoxClick"), 1);
}

// An activation that finds the check box still open builds a new one; the
// old box goes through ExitCell, and its state is not read.
TEST_F(EditorCheckBox, ReactivatingAnOpenCheckBoxBuildsANewOne) {
  SetUpCell(1, 2, stCheckBox, "on");
  Grid->SetActiveCell(1, 2);
  Press(VK_SPACE);
  ASSERT_TRUE(Grid->GetCheckBox()->GetChecked());
  Log.clear();
  Cell(1, 2)->Activate = true;
  Form->PaintNow();
  EXPECT_EQ(Only(Names(), {"exit", "delete", "enter", "enterCheckBox"}),
            (std::vector<std::string>{"exit", "delete", "enter", "enterCheckBox"}));
  ASSERT_NE(Grid->GetCheckBox(), nullptr);
  EXPECT_FALSE(Grid->GetCheckBox()->GetChecked());
  EXPECT_FALSE(Cell(1, 2)->Checked);
  EXPECT_EQ(OpenEditors(), 1);
  EXPECT_TRUE(Reported.empty()) << Reported.front();
}

// --- Guards under throwing handlers ----------------------------------------------

// The host's OnExitCell runs inside the editor's destruction, which must
// finish: the exception is shown by the application, the editor is gone and
// later removals work.
TEST_F(EditorLifecycle, AThrowingExitHandlerNeitherKeepsTheEditorNorBlocksRemovals) {
  SetUpCell(1, 2, stEdit, "old");
  SetUpCell(2, 2, stEdit, "second");
  Grid->SetActiveCell(1, 2);
  Retype("new");
  const TGridCellEvent Recorder = Grid->OnExitCell;
  Grid->OnExitCell =
      TGridCellEvent([](TDrawGridSE*, TObject*, TCell&, int, int) { throw Exception("exit failed"); });
  Log.clear();
  Grid->SetActiveCell(2, 2);

  EXPECT_EQ(Reported, std::vector<std::string>{"exit failed"});
  EXPECT_FALSE(Grid->GetDeletingEditor());
  EXPECT_EQ(Cell(1, 2)->Text, "new");
  EXPECT_EQ(Count("delete"), 1);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  EXPECT_EQ(Grid->GetEdit()->GetText(), "second");

  Grid->OnExitCell = Recorder;
  Retype("again");
  Log.clear();
  Grid->DeleteZellenKomponente();
  EXPECT_EQ(Names(), (std::vector<std::string>{"exit", "delete"}));
  EXPECT_EQ(Cell(2, 2)->Text, "again");
  EXPECT_EQ(OpenEditors(), 0);
}

// Outside an editor's destruction nothing has to be protected: a direct
// call's failing OnExitCell reaches the caller and the editor stays open.
TEST_F(EditorLifecycle, ADirectExitCellLetsTheHostsExceptionThrough) {
  SetUpCell(1, 2, stEdit, "x");
  Grid->SetActiveCell(1, 2);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  Grid->OnExitCell =
      TGridCellEvent([](TDrawGridSE*, TObject*, TCell&, int, int) { throw Exception("exit failed"); });
  EXPECT_THROW(Grid->ExitCell(Grid), Exception);
  EXPECT_TRUE(Reported.empty()) << Reported.front();
  EXPECT_NE(Grid->GetEdit(), nullptr);
  EXPECT_FALSE(Grid->GetDeletingEditor());
}

// A decimal spin edit finishes its entry at removal, and a host handler of
// the bound it reports there may raise: the removal stops with the editor
// still open and whole, and the guard does not keep later removals out.
TEST_F(EditorLifecycle, AThrowingBoundHandlerDuringRemovalLeavesTheGridUsable) {
  TCell* C = SetUpCell(1, 2, stSpinEdit, "1.00");
  C->CommaShow = true;
  C->CommaPostDecimalMax = 2;
  C->CommaPosition = 1.0;
  C->CommaMax = 10.0;
  Grid->SetActiveCell(1, 2);
  ASSERT_NE(Grid->GetSpinEdit(), nullptr);
  Retype("50");
  bool Throw = true;
  Grid->OnSpinEditOverflow = TSpinEditBoundEvent([&](TDrawGridSE*, TObject*, TCell&, int, int, double) {
    if (Throw) throw Exception("bound handler failed");
  });

  EXPECT_THROW(Grid->DeleteZellenKomponente(), Exception);
  EXPECT_FALSE(Grid->GetDeletingEditor());
  ASSERT_NE(Grid->GetSpinEdit(), nullptr);
  EXPECT_FALSE(Grid->GetSpinEdit()->Deleting());

  Throw = false;
  Log.clear();
  Grid->DeleteZellenKomponente();
  EXPECT_EQ(OpenEditors(), 0);
  EXPECT_EQ(Cell(1, 2)->CommaPosition, 10.0);
  EXPECT_EQ(Count("exit"), 1);
  EXPECT_EQ(Count("delete"), 1);
}

// --- Teardown and editors destroyed elsewhere --------------------------------------

TEST_F(EditorLifecycle, DestroyingTheFormWithAnOpenEditorHandsNoCellToTheHost) {
  for (TCellStyle Style : EditingStyles) {
    SCOPED_TRACE(StyleName(Style));
    SetUpCell(1, 2, Style, "1");
    Grid->SetActiveCell(1, 2);
    ASSERT_NE(Editor(), nullptr);
    Type("2");
    Log.clear();
    delete Form;  // the owner of the grid, and the editors' parent
    EXPECT_TRUE(Log.empty()) << Log.front().Name;
    SetUp();
  }
}

TEST_F(EditorLifecycle, DestroyingTheGridWithAnOpenEditorTakesTheEditorAlong) {
  for (TCellStyle Style : EditingStyles) {
    SCOPED_TRACE(StyleName(Style));
    SetUpCell(1, 2, Style, "1");
    const int Before = Form->GetControlCount();
    Grid->SetActiveCell(1, 2);
    ASSERT_GT(Form->GetControlCount(), Before);
    Log.clear();
    delete Grid;
    EXPECT_TRUE(Log.empty()) << Log.front().Name;
    EXPECT_EQ(Form->GetControlCount(), Before - 1) << "the grid and all of its editor's parts are gone";
    TearDown();
    SetUp();
  }
}

TEST_F(EditorLifecycle, AnEditorDestroyedByTheHostIsForgotten) {
  for (TCellStyle Style : EditingStyles) {
    SCOPED_TRACE(StyleName(Style));
    SetUpCell(1, 2, Style, "1");
    SetUpCell(2, 2, stEdit, "next");
    Grid->SetActiveCell(1, 2);
    TControl* E = Editor();
    ASSERT_NE(E, nullptr);
    Log.clear();
    delete E;
    // The grid hears of it and reads nothing from an editor in its
    // destruction.
    EXPECT_EQ(Names(), (std::vector<std::string>{"exit", "delete"}));
    EXPECT_EQ(Log[0].Sender, E);
    EXPECT_EQ(OpenEditors(), 0);
    EXPECT_EQ(Grid->GetKomponenteAt(Grid->CellRect(1, 2).Left + 5, Grid->CellRect(1, 2).Top + 5), nullptr);
    EXPECT_FALSE(Grid->GetDeletingEditor());

    // Everything that would touch the member goes on working.
    Grid->ResizeAktivFeld();
    Grid->GitterBewegung(Grid);
    Grid->SetActiveCell(2, 2);
    ASSERT_NE(Grid->GetEdit(), nullptr);
    EXPECT_EQ(Grid->GetEdit()->GetText(), "next");
    Grid->DeleteZellenKomponente();
  }
}

// --- No current cell -------------------------------------------------------------

TEST_F(EditorLifecycle, WithoutACurrentCellTheCellEventsStayQuietAndTheEditorStays) {
  SetUpCell(1, 2, stEdit, "x");
  Grid->SetActiveCell(1, 2);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  Grid->SetSelection(TGridRect{-1, -1, -1, -1});
  ASSERT_LT(Grid->GetCol(), 0);
  Log.clear();
  Grid->EnterCell(Grid->GetEdit());
  Grid->EnterCellCheckBoxStyle(Grid->GetEdit());
  Grid->ExitCell(Grid->GetEdit());
  Grid->DeleteZellenKomponente();
  EXPECT_TRUE(Log.empty()) << Log.front().Name;
  EXPECT_NE(Grid->GetEdit(), nullptr);
}

// --- Never two editors -------------------------------------------------------------

class OneEditor : public EditorGridFixture {
protected:
  TControl* EditorOf(TCellStyle Style) const {
    switch (Style) {
      case stEdit: return Grid->GetEdit();
      case stComboBox: return Grid->GetComboBox();
      case stEllipseEdit: return Grid->GetEditBtn();
      case stSpinEdit: return Grid->GetSpinEdit();
      case stCheckBox: return Grid->GetCheckBox();
      default: return nullptr;
    }
  }
  // What the user does to change the open editor's value.
  void ChangeValue(TCellStyle Style) {
    if (Style == stComboBox) Press(VK_DOWN);
    else if (Style == stCheckBox) Press(VK_SPACE);
    else Retype("7");
  }
  static std::string Value(const TCell& C) {
    return C.Text.ToStdString() + "#" + std::to_string(C.ItemIndex) + "#" + std::to_string(C.Checked) + "#" +
           std::to_string(C.Position);
  }
};

// A host that restyles the open cell and has it activated again gets the
// new style's editor alone: the old one goes first, through the removal
// (OnExitCell with it as Sender, then OnDeleteCellComponent, both for its
// cell), and its value goes nowhere, since the cell no longer has the
// style it was opened in.
TEST_F(OneEditor, ARestyledCellsActivationRemovesTheOldEditorFirst) {
  const std::pair<TCellStyle, TCellStyle> Cases[] = {
      {stEdit, stComboBox},        {stComboBox, stEdit}, {stSpinEdit, stEllipseEdit},
      {stEllipseEdit, stSpinEdit}, {stCheckBox, stEdit}, {stEdit, stCheckBox},
  };
  for (const auto& [Opened, Restyled] : Cases) {
    SCOPED_TRACE(std::string(StyleName(Opened)) + " then " + StyleName(Restyled));
    TCell* C = SetUpCell(1, 2, Opened, "1");
    for (const char* s : {"a", "b", "c"}) C->Items->Add(s);
    C->ItemIndex = 1;
    Grid->SetActiveCell(1, 2);
    TControl* Old = EditorOf(Opened);
    ASSERT_NE(Old, nullptr);
    ChangeValue(Opened);
    const std::string Before = Value(*Cell(1, 2));

    Log.clear();
    Cell(1, 2)->Style = Restyled;
    Cell(1, 2)->Activate = true;
    Form->PaintNow();
    EXPECT_EQ(OpenEditors(), 1);
    EXPECT_NE(EditorOf(Restyled), nullptr);
    const std::vector<std::string> Events = Only(Names(), {"exit", "delete", "enter"});
    ASSERT_GE(Events.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(Events.begin(), Events.begin() + 3),
              (std::vector<std::string>{"exit", "delete", "enter"}));
    EXPECT_EQ(First("exit")->Sender, Old);
    EXPECT_EQ(First("delete")->Col, 1);
    EXPECT_EQ(First("delete")->Row, 2);
    EXPECT_EQ(Value(*Cell(1, 2)), Before) << "the old editor's value went into the restyled cell";
    Grid->DeleteZellenKomponente();
    EXPECT_EQ(OpenEditors(), 0);
  }
}

// The open editor is going (its host destroys it) and the host's
// OnExitCell moves on to another cell: nothing opens beside the editor in
// its destruction, nor is that editor loaded again.
TEST_F(OneEditor, NoEditorOpensWhileTheOldOneIsGoing) {
  SetUpCell(1, 2, stEdit, "1");
  SetUpCell(2, 2, stEdit, "2");
  Grid->SetActiveCell(1, 2);
  TDrawGridSEEdit* Edit = Grid->GetEdit();
  ASSERT_NE(Edit, nullptr);
  int Most = 0;
  Grid->OnExitCell = TGridCellEvent([&](TDrawGridSE*, TObject*, TCell&, int, int) {
    Grid->OnExitCell = nullptr;
    Grid->SetActiveCell(2, 2);
    Most = std::max(Most, OpenEditors());
  });
  Log.clear();
  delete Edit;
  EXPECT_EQ(Most, 1);
  EXPECT_EQ(OpenEditors(), 0);
  EXPECT_EQ(Grid->GetCol(), 2);
  for (const TCellEventRecord& e : Log)
    EXPECT_NE(e.Sender, Edit) << e.Name << ": the going edit was loaded again";
  EXPECT_EQ(Cell(1, 2)->Text, "1");
  EXPECT_EQ(Cell(2, 2)->Text, "2");
}

// A store that has no cell at the current position (a derived grid's
// GetCell refusing it): the editor goes, and no event fires.
class TCelllessGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  TCell* GetCell(const int ACol, const int ARow) override {
    return NoCells ? nullptr : TDrawGridSE::GetCell(ACol, ARow);
  }
  void Notification(TComponent* AComponent, TOperation Operation) override {
    if (Operation == opRemove) Removed.push_back(AComponent);
    TDrawGridSE::Notification(AComponent, Operation);
  }
  bool NoCells = false;
  std::vector<TComponent*> Removed;
};

class CelllessRemoval : public EditorGridFixture {
protected:
  TDrawGridSE* MakeGrid(TComponent* Owner) override { return Cellless = new TCelllessGrid(Owner); }
  TCelllessGrid* Cellless = nullptr;
};

TEST_F(CelllessRemoval, WithoutAStoredCellEveryEditorGoesQuietly) {
  for (TCellStyle Style : {stComboBox, stCheckBox}) {
    SCOPED_TRACE(StyleName(Style));
    SetUpCell(1, 2, Style, "1");
    Grid->SetActiveCell(1, 2);
    TComponent* E = Editor();
    ASSERT_NE(E, nullptr);
    Cellless->NoCells = true;
    Cellless->Removed.clear();
    Log.clear();
    Grid->DeleteZellenKomponente();
    Cellless->NoCells = false;
    EXPECT_TRUE(Log.empty()) << Log.front().Name;
    EXPECT_EQ(OpenEditors(), 0);
    EXPECT_FALSE(Grid->GetDeletingEditor());
    EXPECT_EQ(std::count(Cellless->Removed.begin(), Cellless->Removed.end(), E), 1);
  }
}

// --- GetKomponenteAt and ResizeAktivFeld -----------------------------------------

// The point is in the grid's client coordinates; edges do not count.
TEST_F(EditorLifecycle, GetKomponenteAtFindsTheEditorUnderAGridPoint) {
  for (TBorderStyle Border : {bsSingle, bsNone}) {
    for (TCellStyle Style : {stEdit, stCheckBox}) {
      SCOPED_TRACE(std::string(StyleName(Style)) + (Border == bsSingle ? " with border" : " without border"));
      Grid->SetBorderStyle(Border);
      SetUpCell(1, 2, Style, "x");
      EXPECT_EQ(Grid->GetKomponenteAt(100, 60), nullptr);
      Grid->SetActiveCell(1, 2);
      TControl* E = Editor();
      ASSERT_NE(E, nullptr);
      const TRect R = Grid->CellRect(1, 2);
      const int L = R.Left + (Style == stCheckBox ? 1 : 0);
      const int Mid = R.Top + R.Height() / 2;
      EXPECT_EQ(Grid->GetKomponenteAt(L + 1, Mid), E);
      EXPECT_EQ(Grid->GetKomponenteAt(L, Mid), nullptr) << "left edge";
      EXPECT_EQ(Grid->GetKomponenteAt(L + 5, R.Top), nullptr) << "top edge";
      EXPECT_EQ(Grid->GetKomponenteAt(L + 5, R.Top + 1), E);
      EXPECT_EQ(Grid->GetKomponenteAt(L + E->GetWidth() - 1, Mid), E);
      EXPECT_EQ(Grid->GetKomponenteAt(L + E->GetWidth(), Mid), nullptr) << "right edge";
      Grid->DeleteZellenKomponente();
    }
  }
}

TEST_F(EditorLifecycle, ResizeAktivFeldLaysTheEditorOverTheCellAgain) {
  Grid->SetColWidths(4, 150);
  for (TCellStyle Style : EditingStyles) {
    SCOPED_TRACE(StyleName(Style));
    SetUpCell(4, 2, Style, "1");
    Grid->SetActiveCell(4, 2);
    TControl* E = Editor();
    ASSERT_NE(E, nullptr);
    const int OpenedHeight = E->GetHeight();
    Grid->SetLeft(40);
    Grid->SetTop(50);
    Grid->SetRowHeights(2, Grid->GetRowHeights(2) + 6);
    Grid->ResizeAktivFeld();

    const TRect R = Grid->CellRect(4, 2);
    const int Shift = Style == stCheckBox ? 1 : 0;
    const int Width = Style == stEdit ? std::min(Grid->GetClientWidth(), R.Right) - R.Left : R.Width();
    EXPECT_EQ(E->GetTop(), 50 + R.Top + 2);
    EXPECT_EQ(E->GetLeft(), 40 + R.Left + 2 + Shift);
    EXPECT_EQ(E->GetWidth(), Width) << "only the edit keeps to the client width here";
    if (Style == stEdit || Style == stComboBox) EXPECT_EQ(E->GetHeight(), OpenedHeight) << "not set";
    else EXPECT_EQ(E->GetHeight(), R.Height());
    Grid->DeleteZellenKomponente();
    Grid->SetBounds(20, 30, 500, 220);
  }
}

TEST_F(EditorLifecycle, ResizeAktivFeldWithoutAnEditorChangesNothing) {
  const int Before = Form->GetControlCount();
  Grid->ResizeAktivFeld();
  Grid->SetSelection(TGridRect{-1, -1, -1, -1});
  Grid->ResizeAktivFeld();
  EXPECT_EQ(Form->GetControlCount(), Before);
  EXPECT_EQ(OpenEditors(), 0);
}

}  // namespace
