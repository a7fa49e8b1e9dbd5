// A host handler that does something to the grid while the grid is in the
// middle of a user's or the host's own deed (a click's removal of the old
// editor, a count change, the load of an editor): the grid ends its deed
// in a state it could have reached without the handler. The current cell
// lies inside the grid, the editor lies shown over the current cell, and no
// value the host or the user set is lost.
#include <algorithm>
#include <functional>
#include <string>

#include "tests/grid/EditorGridFixture.h"

namespace {

// The exception a host handler raises.
class THostFault : public Exception {
public:
  THostFault() : Exception("the host's handler failed") {}
};

class HostDeed : public EditorGridFixture {
protected:
  // OnDeleteCellComponent does Deed once, the first time it fires.
  void OnFirstRemoval(std::function<void()> Deed) {
    Grid->OnDeleteCellComponent = TDeleteCellComponentEvent([this, Deed](TDrawGridSE*, TCell&, int, int) {
      if (Done) return;
      Done = true;
      Deed();
    });
  }
  void AllStyle(TCellStyle Style) {
    for (int r = 0; r < Grid->GetRowCount(); ++r)
      for (int c = 0; c < Grid->GetColCount(); ++c) SetUpCell(c, r, Style, "");
  }
  void ExpectCurrentInsideTheGrid() {
    const int Col = Grid->GetCol();
    const int Row = Grid->GetRow();
    if (Col < 0 && Row < 0) return;  // no current cell
    EXPECT_TRUE(Col >= 0 && Row >= 0 && Col < Grid->GetColCount() && Row < Grid->GetRowCount())
        << "current (" << Col << "," << Row << ") in a grid of " << Grid->GetColCount() << "x"
        << Grid->GetRowCount();
  }
  // E lies shown over the current cell, where its activation lays it.
  void ExpectShownOverTheCurrentCell(TControl* E) {
    ASSERT_NE(E, nullptr);
    const TRect R = Grid->CellRect(Grid->GetCol(), Grid->GetRow());
    ASSERT_FALSE(R.IsEmpty());
    EXPECT_TRUE(E->GetVisible());
    EXPECT_EQ(E->GetLeft(), 20 + R.Left + 2);
    EXPECT_EQ(E->GetTop(), 30 + R.Top + 2);
    EXPECT_EQ(E->GetWidth(), std::min(R.Right, Grid->GetClientWidth()) - R.Left);
  }
  // No editor, or one shown over the current cell that is its own.
  void ExpectNoEditorButTheCurrentCells() {
    EXPECT_LE(OpenEditors(), 1);
    if (!Editor()) return;
    int ACol = 0;
    int ARow = 0;
    Grid->GetActiveCell(ACol, ARow);
    EXPECT_EQ(ACol, Grid->GetCol());
    EXPECT_EQ(ARow, Grid->GetRow());
    ExpectShownOverTheCurrentCell(Editor());
  }
  // Every record named by its index; the texts of the store, record by
  // record.
  void NameEveryRecord() {
    for (int r = 0; r < Grid->GetRowCount(); ++r)
      for (int c = 0; c < Grid->GetColCount(); ++c)
        SetUpCell(c, r, stEdit, ("r" + std::to_string(Grid->GetIndex(c, r))).c_str());
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> Out;
    for (const TCell& C : Grid->GetCells()) Out.push_back(C.Text.ToStdString());
    return Out;
  }
  bool Done = false;
};

// --- A click whose removal runs a host handler --------------------------------

// The click asks SelectCell for a cell that the handler of the removal it
// starts takes away: the click makes no cell current that is not there.
TEST_F(HostDeed, AClickWhoseRemovalShrinksTheGridLeavesTheCurrentCellInsideIt) {
  const struct {
    const char* Name;
    std::function<void(TDrawGridSE*)> Deed;
  } Cases[] = {
      {"fewer rows", [](TDrawGridSE* G) { G->SetRowCount(3); }},
      {"fewer columns", [](TDrawGridSE* G) { G->SetColCount(2); }},
      {"cleared", [](TDrawGridSE* G) { G->Clear(); }},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    Grid->SetColCount(kCols);
    Grid->SetRowCount(kRows);
    AllStyle(stEdit);
    Grid->SetActiveCell(1, 1);
    Done = false;
    OnFirstRemoval([&] { C.Deed(Grid); });
    ClickCell(3, 5);
    EXPECT_TRUE(Done);
    ExpectCurrentInsideTheGrid();
    EXPECT_TRUE(Reported.empty()) << Reported.front();
    Reported.clear();
    // The host's next move goes where it asks, with no index error.
    Grid->SetCol(Grid->GetFixedCols());
    EXPECT_TRUE(Reported.empty()) << Reported.front();
    Grid->DeleteZellenKomponente();
  }
}

// A handler that changes ColCount moves the records under the click (and
// sets its cells again, as a host does then), but the cell clicked is
// still there: it becomes current and opens.
TEST_F(HostDeed, AClickWhoseRemovalChangesTheColumnsStillOpensTheCellClicked) {
  AllStyle(stEdit);
  OnFirstRemoval([this] {
    Grid->SetColCount(kCols + 1);
    AllStyle(stEdit);
  });
  ClickCell(2, 3);
  EXPECT_TRUE(Done);
  EXPECT_EQ(Grid->GetCol(), 2);
  EXPECT_EQ(Grid->GetRow(), 3);
  ExpectShownOverTheCurrentCell(Grid->GetEdit());
}

// --- The host's SetActiveCell whose removal runs a host handler ----------------

// The handler activates a cell of its own inside the host's SetActiveCell:
// the host's call wins, also when its cell opens no editor (a read-only
// text); no editor stays open over a cell that is not current.
TEST_F(HostDeed, SetActiveCellWinsOverTheOneItsRemovalHandlerMakes) {
  const struct {
    const char* Name;
    TCellStyle Target;
  } Cases[] = {{"an edit cell", stEdit}, {"a read-only text", stReadOnlyText}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    SetUpCell(4, 6, stCheckBox, "");
    SetUpCell(1, 2, C.Target, "target");
    Done = false;
    OnFirstRemoval([this] { Grid->SetActiveCell(4, 6); });
    Grid->SetActiveCell(1, 2);
    EXPECT_TRUE(Done);
    EXPECT_EQ(Grid->GetCol(), 1);
    EXPECT_EQ(Grid->GetRow(), 2);
    if (C.Target == stEdit) ExpectShownOverTheCurrentCell(Grid->GetEdit());
    else EXPECT_EQ(OpenEditors(), 0);
    ExpectNoEditorButTheCurrentCells();
    Grid->OnDeleteCellComponent = nullptr;
    Grid->DeleteZellenKomponente();
  }
}

// --- A count change that runs a host handler's SetActiveCell --------------------

// The handler of the count change's removal opens an editor (here for a
// cell the count change takes away, or moves): the count change removes
// it too, its value into its own cell, before the records move; the value
// typed into the editor open before stays in its cell.
TEST_F(HostDeed, ACountChangeRemovesTheEditorItsRemovalHandlerOpens) {
  const struct {
    const char* Name;
    bool Rows;
  } Cases[] = {{"rows to 3", true}, {"a column more", false}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    SetUpCell(1, 1, stEdit, "old");
    SetUpCell(2, 5, stEdit, "other");
    ClickCell(1, 1);
    Retype("typed");
    const unsigned TypedRecord = Grid->GetIndex(1, 1);
    Done = false;
    OnFirstRemoval([this] { Grid->SetActiveCell(2, 5); });
    if (C.Rows) Grid->SetRowCount(3);
    else Grid->SetColCount(kCols + 1);
    EXPECT_TRUE(Done);
    ExpectCurrentInsideTheGrid();
    EXPECT_EQ(OpenEditors(), 0);
    EXPECT_EQ(Grid->GetCells()[TypedRecord].Text, "typed");
    EXPECT_TRUE(Reported.empty()) << Reported.front();
    TearDown();
    SetUp();
  }
}

// OnTopLeftChanged runs inside the inherited count change. Before the count
// changes (RowCount 1 takes the fixed row: the view starts again) a cell
// it activates may be taken away by the count: its editor goes. After the
// count changed and before the store follows (fewer columns pull the view
// left), no cell of the new count is there yet: SetActiveCell does nothing,
// and no record takes another's text.
TEST_F(HostDeed, AViewHandlersSetActiveCellInACountChangeLeavesNoEditorBehind) {
  const struct {
    const char* Name;
    std::function<void(TDrawGridSE*)> Prepare;
    std::function<void(TDrawGridSE*)> Count;
    int Col, Row;
  } Cases[] = {
      {"the fixed row goes", [](TDrawGridSE*) {}, [](TDrawGridSE* G) { G->SetRowCount(1); }, 2, 5},
      {"the view moves left",
       [](TDrawGridSE* G) {
         G->SetColCount(12);
         G->SetLeftCol(8);
       },
       [](TDrawGridSE* G) { G->SetColCount(4); }, 1, 2},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    C.Prepare(Grid);
    NameEveryRecord();
    const std::vector<std::string> Before = Texts();
    const int LeftBefore = Grid->GetLeftCol();
    const int TopBefore = Grid->GetTopRow();
    bool Fired = false;
    Grid->OnTopLeftChanged = TNotifyEvent([&](TObject*) {
      if (Fired) return;
      Fired = true;
      Grid->SetActiveCell(C.Col, C.Row);
    });
    C.Count(Grid);
    EXPECT_TRUE(Fired) << "the view stayed at (" << LeftBefore << "," << TopBefore << ")";
    Grid->OnTopLeftChanged = nullptr;
    ExpectCurrentInsideTheGrid();
    ExpectNoEditorButTheCurrentCells();
    Grid->DeleteZellenKomponente();
    // Fewer rows or columns keep every record that stays by its index.
    std::vector<std::string> After = Texts();
    ASSERT_LE(After.size(), Before.size());
    EXPECT_EQ(After, std::vector<std::string>(Before.begin(), Before.begin() + After.size()));
    EXPECT_TRUE(Reported.empty()) << Reported.front();
    TearDown();
    SetUp();
  }
}

// --- A count change whose removal runs a host handler that raises -------------

// The count stays, and so does every cell: a combo cell whose text is not
// its item's keeps it (a store that moved to new memory would take the
// text again from the item).
TEST_F(HostDeed, ACountChangeEndedByARaisingRemovalHandlerMovesNoCell) {
  const struct {
    const char* Name;
    bool Rows;
  } Cases[] = {{"RowCount", true}, {"ColCount", false}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    TCell* Combo = SetUpCell(1, 1, stComboBox, "");
    Combo->Items->Add("x");
    Combo->Items->Add("y");
    Combo->ItemIndex = 1;
    Combo->Text = "typed";
    Grid->OnDeleteCellComponent =
        TDeleteCellComponentEvent([](TDrawGridSE*, TCell&, int, int) { throw THostFault(); });
    if (C.Rows) EXPECT_THROW(Grid->SetRowCount(kRows * 20), THostFault);
    else EXPECT_THROW(Grid->SetColCount(kCols * 20), THostFault);
    Grid->OnDeleteCellComponent = nullptr;
    EXPECT_EQ(Grid->GetColCount(), kCols);
    EXPECT_EQ(Grid->GetRowCount(), kRows);
    EXPECT_EQ(Cell(1, 1)->Text, "typed");
    EXPECT_TRUE(Grid->GetStoreReady());
  }
}

// --- The editor over a cell without pixels ------------------------------------

// The current cell's column is shut (here by the host; a user's drag that
// shuts it may come while its activation is still waiting, and the editor
// opens during the drag): the editor is hidden, and still lies where its
// cell is, no wider than it (not as wide as the column was), until the
// column opens again.
TEST_F(HostDeed, AnEditorWhoseColumnIsShutLiesHiddenAtItsCell) {
  for (TCellStyle Style : {stEdit, stEllipseEdit, stSpinEdit, stCheckBox, stComboBox}) {
    SCOPED_TRACE(StyleName(Style));
    SetUpCell(2, 3, Style, "1");
    Grid->SetActiveCell(2, 3);
    TControl* E = Editor();
    ASSERT_NE(E, nullptr);
    Grid->SetColWidths(2, 0);
    ASSERT_EQ(Editor(), E);
    EXPECT_FALSE(E->GetVisible());
    const TRect Shut = Grid->CellRect(2, 3);
    const int Shift = Style == stCheckBox ? 1 : 0;
    EXPECT_EQ(E->GetLeft(), 20 + Shut.Left + 2 + Shift);
    EXPECT_EQ(E->GetTop(), 30 + Shut.Top + 2);
    EXPECT_EQ(E->GetWidth(), 0);
    Grid->SetColWidths(2, kColWidth);
    EXPECT_TRUE(E->GetVisible());
    EXPECT_EQ(E->GetWidth(), kColWidth - Shift);
    Grid->DeleteZellenKomponente();
  }
}

// --- The load of an editor runs a host handler that raises --------------------

// The spin edit reports a change while its position is loaded; a host
// handler that raises there still gets the editor loaded whole (shown over
// its cell, focused, entered), and its exception reaches the application.
TEST_F(HostDeed, AChangeHandlerThatRaisesWhileTheSpinEditLoadsLeavesItOpenOverItsCell) {
  TCell* S = SetUpCell(2, 3, stSpinEdit, "7");
  S->Min = 0;
  S->Max = 50;
  S->Position = 7;
  Grid->OnSpinEditChange = TCellEvent([](TObject*, TCell&, int, int) { throw THostFault(); });
  Log.clear();
  ClickCell(2, 3);
  TRaSpinEdit* Spin = Grid->GetSpinEdit();
  ExpectShownOverTheCurrentCell(Spin);
  EXPECT_EQ(Spin->GetText(), "7");
  EXPECT_EQ(Focused(), Spin->GetEdit());
  EXPECT_GE(Count("enter"), 1);
  ASSERT_EQ(Reported.size(), 1u);
  EXPECT_EQ(Reported.front(), "the host's handler failed");
  // Its value goes into its cell as any editor's does.
  Grid->OnSpinEditChange = nullptr;
  Retype("12");
  Grid->DeleteZellenKomponente();
  EXPECT_EQ(Cell(2, 3)->Position, 12);
}

// --- The end of an edit runs a host handler ------------------------------------

// The host commits a decimal spin edit that holds no number: leaving it
// shows the last value again, which reports a change, and the host's handler
// of it changes ColCount, whose removal takes the spin edit away while it
// is being left. Nothing touches it afterwards (the sanitizers see it).
TEST_F(HostDeed, ASpinEditTakenAwayByTheChangeItsExitReportsIsLeftAlone) {
  TCell* S = SetUpCell(2, 3, stSpinEdit, "1.50");
  S->CommaShow = true;
  S->CommaPostDecimalMax = 2;
  S->CommaMin = 0;
  S->CommaMax = 10;
  S->CommaPosition = 1.5;
  ClickCell(2, 3);
  ASSERT_NE(Grid->GetSpinEdit(), nullptr);
  Retype("abc");
  int Exits = 0;
  Grid->GetSpinEdit()->OnExit = TNotifyEvent([&](TObject*) { ++Exits; });
  Grid->OnSpinEditChange = TCellEvent([this](TObject*, TCell&, int, int) {
    if (Done) return;
    Done = true;
    Grid->SetColCount(kCols + 1);
  });
  Grid->DeleteZellenKomponente();
  EXPECT_TRUE(Done);
  EXPECT_EQ(Grid->GetSpinEdit(), nullptr);
  EXPECT_EQ(Exits, 0);
  EXPECT_TRUE(Reported.empty()) << Reported.front();
}

}  // namespace
