// The in-place editor belongs to the cell it was opened for: at most one
// editor exists, only the current cell opens one, whatever order clicks,
// paints, held-back updates and store changes come in; the editor follows
// its cell through every change of the geometry; and its value goes into
// its own cell only.
#include <algorithm>

#include "tests/grid/EditorGridFixture.h"

namespace {

class EditorCell : public EditorGridFixture {
protected:
  // The open editor lies over the current cell and belongs to it.
  void ExpectOnlyTheCurrentCellsEditor(const char* Step) {
    SCOPED_TRACE(Step);
    EXPECT_LE(OpenEditors(), 1);
    if (!Editor()) return;
    int ACol = 0;
    int ARow = 0;
    Grid->GetActiveCell(ACol, ARow);
    EXPECT_EQ(ACol, Grid->GetCol());
    EXPECT_EQ(ARow, Grid->GetRow());
    ExpectOver(Editor(), ACol, ARow);
  }
  // Where the activation lays an editor over the cell: the combo box and
  // the ellipsis edit keep the cell's whole width, the others end at the
  // client width; the check box starts a pixel further right.
  void ExpectOver(TControl* E, int ACol, int ARow) {
    const TRect R = Grid->CellRect(ACol, ARow);
    const int Shift = dynamic_cast<TDrawGridSECheckBox*>(E) ? 1 : 0;
    const bool Whole = dynamic_cast<TDrawGridSEComboBox*>(E) || dynamic_cast<TEditBtn*>(E);
    const int Right = Whole ? R.Right : std::min(R.Right, Grid->GetClientWidth());
    EXPECT_EQ(E->GetLeft(), 20 + R.Left + 2 + Shift);
    EXPECT_EQ(E->GetTop(), 30 + R.Top + 2);
    EXPECT_EQ(E->GetWidth(), Right - R.Left - Shift);
  }
  // The events of a removal, in order.
  std::vector<std::string> Removal() const {
    std::vector<std::string> Out;
    for (const std::string& n : Names())
      if (n == "exit" || n == "delete") Out.push_back(n);
    return Out;
  }
  // A left press on the border right of ACol in row 0, dragged to the
  // column's left edge: the column is 0 pixels wide.
  void DragColumnToNothing(int ACol) {
    const TRect R = Grid->CellRect(ACol, 0);
    const TPoint From = ToForm(R.Right, 5);
    const TPoint To = ToForm(R.Left, 5);
    TestInput::MouseMove(Form, From.x, From.y);
    TestInput::MouseDown(Form, From.x, From.y);
    TestInput::MouseMove(Form, To.x, To.y);
    TestInput::MouseUp(Form, To.x, To.y);
  }
  TCell* Cell(int ACol, int ARow) { return EditorGridFixture::Cell(ACol, ARow); }
};

// --- Only the current cell opens an editor ---------------------------------------

// A column dragged to nothing still has its grid line, and a click there
// makes a cell of that column current; the cell has no pixels, so its
// activation paint never comes. With AutoSize on, the column gets its width
// back once Tab reaches it in the next row, and the cell left behind must
// not open a second editor then.
TEST_F(EditorCell, ACellWhosePaintNeverCameOpensNoSecondEditor) {
  const TCellStyle Styles[] = {stEdit, stComboBox, stEllipseEdit, stSpinEdit, stCheckBox};
  for (int r = 1; r <= 2; ++r)
    for (int c = 0; c < kCols; ++c) SetUpCell(c, r, Styles[(c + r) % 5], "some text here");
  Form->PaintNow();
  DragColumnToNothing(1);
  ASSERT_EQ(Grid->GetColWidths(1), 0);
  Grid->SetAutoSize(true);

  const TPoint Line = ToForm(Grid->CellRect(0, 1).Right + 1, Grid->CellRect(0, 1).Top + 5);
  TestInput::DblClick(Form, Line.x, Line.y);
  ASSERT_EQ(Grid->GetCol(), 1) << "the press must land on the column without pixels";
  ExpectOnlyTheCurrentCellsEditor("double-click");
  for (int i = 0; i < 5; ++i) {
    Press(VK_TAB);
    ExpectOnlyTheCurrentCellsEditor(("Tab " + std::to_string(i + 1)).c_str());
  }
  ASSERT_EQ(Grid->GetRow(), 2);
  ASSERT_GT(Grid->GetColWidths(1), 0);
  Grid->DeleteZellenKomponente();
  EXPECT_EQ(OpenEditors(), 0);
}

// While the host holds the updates, the user clicks another cell and then
// back: only the cell clicked last opens, with its own value, and Tab
// stores into each cell what belongs to it.
TEST_F(EditorCell, ClicksWhileUpdatesAreHeldOpenOnlyTheCellClickedLast) {
  SetUpCell(1, 1, stEdit, "one");
  SetUpCell(2, 1, stEdit, "two");
  ClickCell(1, 1);
  Retype("typed");
  Grid->BeginUpdate();
  ClickCell(2, 1);
  ClickCell(1, 1);
  Grid->EndUpdate();
  Log.clear();
  Grid->Invalidate();
  Form->PaintNow();

  ASSERT_NE(Grid->GetEdit(), nullptr);
  EXPECT_EQ(Grid->GetEdit()->GetText(), "typed");
  ExpectOnlyTheCurrentCellsEditor("after EndUpdate");
  for (const TCellEventRecord& e : Log) {
    if (e.Name != "enter") continue;
    EXPECT_EQ(e.Col, 1) << "a cell left behind reported as entered";
  }
  Press(VK_TAB);
  EXPECT_EQ(Cell(1, 1)->Text, "typed");
  EXPECT_EQ(Cell(2, 1)->Text, "two");
}

// A check-box cell is clicked while the host holds the updates, and the
// host drops a column: the store keeps records by index, so the clicked
// record now lies at another position. When the user then clicks an edit
// cell, only that cell's editor opens, and the host's commit leaves none.
TEST_F(EditorCell, ARecordMovedByAColumnChangeTakesNoRequestAlong) {
  SetUpCell(3, 2, stCheckBox, "box");
  Grid->BeginUpdate();
  ClickCell(3, 2);
  Grid->SetColCount(kCols - 1);
  // With a stride of 5, index 2 * 6 + 3 is (0, 3).
  ASSERT_EQ(Cell(0, 3)->Style, stCheckBox);
  SetUpCell(1, 1, stEdit, "one");
  ClickCell(1, 1);
  Grid->EndUpdate();
  Grid->Invalidate();
  Form->PaintNow();

  EXPECT_EQ(Grid->GetCheckBox(), nullptr) << "the check box opened over a cell that is not current";
  ASSERT_NE(Grid->GetEdit(), nullptr);
  ExpectOnlyTheCurrentCellsEditor("after EndUpdate");
  Grid->DeleteZellenKomponente();
  EXPECT_EQ(OpenEditors(), 0);
  EXPECT_FALSE(Cell(0, 3)->Activate);
}

// --- The editor follows its cell ----------------------------------------------------

// With AutoSize on, the column of the cell that opens is fitted in the very
// paint that opens its editor, and a column before it is fitted later on
// when its text grows: the editor keeps to its cell.
TEST_F(EditorCell, TheEditorFollowsItsCellWhenColumnsAreFitted) {
  Grid->SetAutoSize(true);
  Form->PaintNow();
  SetUpCell(3, 2, stEdit, "a text that needs a wider column than ninety");
  Grid->SetActiveCell(3, 2);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  ASSERT_GT(Grid->GetColWidths(3), kColWidth) << "the column must be fitted by the activation";
  ExpectOnlyTheCurrentCellsEditor("opened");

  TCell Wide;
  Wide.Style = stReadOnlyText;
  Wide.Text = "a long text";
  Grid->SetCell(1, 5, &Wide);
  const int Left = Grid->CellRect(3, 2).Left;
  Form->PaintNow();
  ASSERT_GT(Grid->CellRect(3, 2).Left, Left) << "fitting column 1 must move the cell";
  ExpectOnlyTheCurrentCellsEditor("column 1 fitted");
  EXPECT_TRUE(Grid->GetEdit()->GetVisible());

  // Typing goes into the editor of the cell the user sees.
  Retype("new");
  Press(VK_TAB);
  EXPECT_EQ(Cell(3, 2)->Text, "new");
}

// Widths and heights set by the host move the cell, push it out of view
// or leave it without pixels, and bring it back: the editor keeps to it,
// hidden while the cell shows nothing.
TEST_F(EditorCell, TheEditorFollowsItsCellThroughWidthsAndHeights) {
  for (TCellStyle Style : {stEdit, stEllipseEdit, stSpinEdit, stCheckBox, stComboBox}) {
    SCOPED_TRACE(StyleName(Style));
    SetUpCell(2, 3, Style, "1");
    Grid->SetActiveCell(2, 3);
    TControl* E = Editor();
    ASSERT_NE(E, nullptr);

    Grid->SetColWidths(0, 40);
    ExpectOver(E, 2, 3);
    Grid->SetRowHeights(1, 40);
    ExpectOver(E, 2, 3);
    EXPECT_TRUE(E->GetVisible());

    Grid->SetColWidths(1, 600);
    ASSERT_TRUE(Grid->CellRect(2, 3).IsEmpty());
    EXPECT_FALSE(E->GetVisible()) << "the cell is out of view";
    Grid->SetColWidths(1, kColWidth);
    EXPECT_TRUE(E->GetVisible());
    ExpectOver(E, 2, 3);

    Grid->SetRowHeights(3, 0);
    EXPECT_FALSE(E->GetVisible()) << "the row has no pixels";
    Grid->SetRowHeights(3, Grid->GetDefaultRowHeight());
    EXPECT_TRUE(E->GetVisible());
    ExpectOver(E, 2, 3);

    Grid->DeleteZellenKomponente();
    Grid->SetColWidths(0, kColWidth);
    Grid->SetRowHeights(1, Grid->GetDefaultRowHeight());
  }
}

// A change of the fixed counts puts the current cell at the first
// scrollable cell: an editor of another cell is committed into its own
// cell and goes; one whose cell is that first cell stays over it.
TEST_F(EditorCell, TheFixedCountsCommitAnEditorWhoseCellIsNoLongerCurrent) {
  SetUpCell(2, 3, stEdit, "old");
  Grid->SetActiveCell(2, 3);
  Retype("typed");
  Log.clear();
  Grid->SetFixedRows(2);
  ASSERT_EQ(Grid->GetCol(), 1);
  ASSERT_EQ(Grid->GetRow(), 2);
  EXPECT_EQ(OpenEditors(), 0);
  EXPECT_EQ(Cell(2, 3)->Text, "typed");
  EXPECT_EQ(Cell(1, 2)->Text, "");
  ASSERT_NE(First("delete"), nullptr);
  EXPECT_EQ(First("delete")->Col, 2);
  EXPECT_EQ(First("delete")->Row, 3);

  SetUpCell(0, 2, stEdit, "stays");
  Grid->SetActiveCell(0, 2);
  Grid->SetLeftCol(2);
  Grid->SetFixedCols(0);  // the first scrollable cell is (0, 2) now
  ASSERT_EQ(Grid->GetCol(), 0);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  ExpectOver(Grid->GetEdit(), 0, 2);
  EXPECT_TRUE(Grid->GetEdit()->GetVisible());
}

// --- The value goes into the editor's own cell ----------------------------------

// The current cell moves away from the open editor without removing it (the
// host sets Selection), or the editor's cell changes under it: the value
// goes into its own cell while that is there in the editor's style, and
// nowhere else; the removal's events name that cell.
TEST_F(EditorCell, TheValueGoesOnlyIntoTheCellTheEditorWasOpenedFor) {
  enum TChange { chSelection, chRestyled, chRowsGone, chColumnsChanged };
  const struct {
    const char* Name;
    TChange Change;
    int StoredCol, StoredRow;  // where the value lands; -1: nowhere
  } Cases[] = {
      {"the host moves the current cell", chSelection, 1, 1},
      {"the cell is parked as plain text", chRestyled, -1, -1},
      {"the cell's row is gone", chRowsGone, -1, -1},
      // (1, 1) is index 7: with a stride of 7 the record lies at (0, 1).
      {"the columns change while no cell is current", chColumnsChanged, 0, 1},
  };
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Name);
    SetUpCell(1, 1, stEdit, "old");
    SetUpCell(3, 1, stEdit, "other");
    ClickCell(1, 1);
    Retype("typed");
    switch (c.Change) {
      case chSelection: Grid->SetSelection(TGridRect{3, 1, 3, 1}); break;
      case chRestyled: Cell(1, 1)->Style = stText; break;
      case chRowsGone:
      case chColumnsChanged:
        Grid->SetSelection(TGridRect{-1, -1, -1, -1});
        if (c.Change == chRowsGone) Grid->SetRowCount(1);
        else Grid->SetColCount(kCols + 1);
        ASSERT_NE(Grid->GetEdit(), nullptr) << "no current cell: the removal waits";
        Grid->SetSelection(TGridRect{0, 0, 0, 0});
        break;
    }
    Log.clear();
    Grid->DeleteZellenKomponente();
    EXPECT_EQ(OpenEditors(), 0);
    for (int r = 0; r < Grid->GetRowCount(); ++r)
      for (int col = 0; col < Grid->GetColCount(); ++col)
        EXPECT_EQ(Cell(col, r)->Text == "typed", col == c.StoredCol && r == c.StoredRow) << col << "," << r;
    if (c.StoredCol >= 0 || c.Change == chRestyled) {
      const int Col = c.StoredCol >= 0 ? c.StoredCol : 1;
      const int Row = c.StoredRow >= 0 ? c.StoredRow : 1;
      EXPECT_EQ(Removal(), (std::vector<std::string>{"exit", "delete"}));
      for (const TCellEventRecord& e : Log) {
        if (e.Name != "exit" && e.Name != "delete") continue;
        EXPECT_EQ(e.Col, Col) << e.Name;
        EXPECT_EQ(e.Row, Row) << e.Name;
        EXPECT_EQ(e.Cell, Grid->GetCell(Col, Row)) << e.Name;
      }
    } else {
      EXPECT_TRUE(Removal().empty()) << "no cell to name";
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
