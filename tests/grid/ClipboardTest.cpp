// The grid's clipboard keys, pressed as a user presses them: Ctrl+C copies
// the current cell or the selected range as tab-separated lines, each cell
// by its shown value; Ctrl+V puts such text into the cells by their styles,
// with a change event for each changed cell and a report for each value
// that cannot go in; Ctrl+X copies and clears. In the classic model only
// with ClipboardKeys.
#include <functional>

#include "drawgridse/grid/TTabularText.h"
#include "drawgridse/platform/controls/TClipboard.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "tests/grid/EditorGridFixture.h"

namespace {

struct TRejection {
  int Col;
  int Row;
  std::string Value;
  TPasteRejection Reason;
  bool operator==(const TRejection&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const TRejection& R) {
  return Out << "(" << R.Col << "," << R.Row << ") \"" << R.Value << "\" reason " << R.Reason;
}

const TShiftState Ctrl = TShiftState() << ssCtrl;

class ClipboardKeys : public EditorGridFixture {
protected:
  void SetUp() override {
    EditorGridFixture::SetUp();
    SavedFormat = FormatSettings();
    FormatSettings().DecimalSeparator = '.';
    FormatSettings().ThousandSeparator = ',';
    Clipboard()->Clear();
    Grid->SetKeyboardModel(kmSpreadsheet);
    Grid->OnPasteRejected = TPasteRejectedEvent([this](TDrawGridSE* G, TCell& Zelle, int ACol, int ARow,
                                                       const AnsiString& Value, TPasteRejection Reason) {
      EXPECT_EQ(G, Grid);
      EXPECT_EQ(&Zelle, ACol < kCols && ARow < kRows ? Cell(ACol, ARow) : &Grid->GetNoCell());
      Rejected.push_back({ACol, ARow, Value.ToStdString(), Reason});
    });
  }
  void TearDown() override {
    EditorGridFixture::TearDown();
    FormatSettings() = SavedFormat;
    Clipboard()->Clear();
  }

  // Row 1 from column 1: one cell of each editing style, then the others.
  void FillRowOfStyles() {
    SetUpCell(1, 1, stEdit, "text");
    TCell* Combo = SetUpCell(2, 1, stComboBox, "");
    Combo->AddObject("low", 1);
    Combo->AddObject("high", 2);
    Combo->ItemIndex = 1;
    TCell* Spin = SetUpCell(3, 1, stSpinEdit, "1,234.50");
    Spin->CommaShow = true;
    Spin->CommaMax = 5000;
    Spin->CommaPostDecimalMax = 2;
    Spin->CommaPosition = 1234.5;
    SetUpCell(4, 1, stCheckBox, "box")->Checked = true;
  }
  std::string ClipboardText() const { return Clipboard()->GetAsText().ToStdString(); }
  // The form's pixels over a cell, as painted now.
  std::vector<TColor> CellPixels(int ACol, int ARow) {
    Form->PaintNow();
    const TRect R = Grid->CellRect(ACol, ARow);
    const TPoint O = Grid->GetClientFormOffset();
    std::vector<TColor> Out;
    for (int y = R.Top; y < R.Bottom; ++y)
      for (int x = R.Left; x < R.Right; ++x) Out.push_back(Form->GetPixel(O.x + x, O.y + y));
    return Out;
  }

  TFormatSettings SavedFormat;
  std::vector<TRejection> Rejected;
};

// --- Copy ----------------------------------------------------------------------------

// The range a Shift+click spans (goRangeSelect), each style by its shown
// value: the text, the combo item's text, the number as shown, 1 or 0.
TEST_F(ClipboardKeys, CopyGivesTheRangeAsTabSeparatedShownValues) {
  Grid->SetOptions(Grid->GetOptions() << goRangeSelect);
  FillRowOfStyles();
  SetUpCell(1, 2, stReadOnlyText, "read only");
  SetUpCell(2, 2, stText, "plain");
  SetUpCell(3, 2, stGroupTitle, "title");
  TCell* Spin = SetUpCell(4, 2, stSpinEdit, "7");
  Spin->Position = 7;
  ClickCell(1, 1);
  const TRect R = Grid->CellRect(4, 2);
  const TPoint P = ToForm(R.Left + 10, R.Top + 5);
  TestInput::Click(Form, P.x, P.y, mbLeft, TShiftState() << ssShift);
  ASSERT_EQ(Grid->GetSelection(), (TGridRect{1, 1, 4, 2}));
  Press('C', Ctrl);
  EXPECT_EQ(ClipboardText(), "text\thigh\t1,234.50\t1\r\nread only\tplain\ttitle\t7");
  // Without goRangeSelect only the current cell: the press that began the
  // range (Shift+click moves the range's other corner).
  Grid->SetOptions(Grid->GetOptions() >> goRangeSelect);
  ASSERT_EQ(Grid->GetCol(), 1);
  Press('C', Ctrl);
  EXPECT_EQ(ClipboardText(), "text");
}

// The open editor's value is what the user sees, and what a copy takes; a
// selection of part of the editor's text is the editor's own to copy.
TEST_F(ClipboardKeys, CopyTakesTheEditorsValueOrTheEditorsSelection) {
  SetUpCell(1, 1, stEdit, "stored");
  ClickCell(1, 1);
  Retype("typed");
  Press('C', Ctrl);
  EXPECT_EQ(ClipboardText(), "typed");
  EXPECT_EQ(Cell(1, 1)->Text, "stored") << "copying commits nothing";
  Press(VK_LEFT, TShiftState() << ssShift);
  Press(VK_LEFT, TShiftState() << ssShift);
  Press('C', Ctrl);
  EXPECT_EQ(ClipboardText(), "ed");
  // The whole text selected, as the edit opens, is the cell.
  SetUpCell(2, 1, stEdit, "whole");
  SetUpCell(2, 2, stEdit, "");
  Press(VK_TAB);
  ASSERT_EQ(Grid->GetEdit()->GetSelLength(), 5);
  Press('C', Ctrl);
  EXPECT_EQ(ClipboardText(), "whole");
}

// --- Paste ----------------------------------------------------------------------------

// Every value into its cell by the cell's style, rightwards and downwards
// from the current cell; each changed cell fires its style's change event
// with the grid as Sender and the cell already holding the new value; a
// value the cell already holds fires nothing. The open editor is committed
// first and opened again with the pasted value.
TEST_F(ClipboardKeys, PasteWritesEachValueByItsCellsStyle) {
  FillRowOfStyles();
  TCell* Spin = SetUpCell(1, 2, stSpinEdit, "0");
  Spin->Max = 50;
  SetUpCell(2, 2, stEllipseEdit, "old");
  SetUpCell(3, 2, stCheckBox, "box");
  SetUpCell(4, 2, stEdit, "same");
  const std::vector<TColor> OldPicture = CellPixels(2, 2);
  ClickCell(1, 1);
  Retype("typed");
  Clipboard()->SetAsText("pasted\tlow\t2,000.125\tno\r\n 99 \tnew\tYES\tsame");
  Log.clear();
  Press('V', Ctrl);

  EXPECT_EQ(Cell(1, 1)->Text, "pasted");
  EXPECT_EQ(Cell(2, 1)->ItemIndex, 0);
  EXPECT_EQ(Cell(2, 1)->Text, "low");
  EXPECT_DOUBLE_EQ(Cell(3, 1)->CommaPosition, 2000.125);
  EXPECT_EQ(Cell(3, 1)->Text, "2,000.13");
  EXPECT_FALSE(Cell(4, 1)->Checked);
  EXPECT_EQ(Cell(1, 2)->Position, 50) << "held at Max";
  EXPECT_EQ(Cell(1, 2)->Text, "50");
  EXPECT_EQ(Cell(2, 2)->Text, "new");
  EXPECT_TRUE(Cell(3, 2)->Checked);
  EXPECT_TRUE(Rejected.empty());
  EXPECT_NE(CellPixels(2, 2), OldPicture) << "the pasted cell is painted anew";

  std::vector<std::string> Changes;
  for (const TCellEventRecord& E : Log) {
    if (E.Name == "exit" || E.Name == "delete" || E.Name == "enter") continue;
    Changes.push_back(E.Name + "(" + std::to_string(E.Col) + "," + std::to_string(E.Row) + ")");
    EXPECT_EQ(E.Sender, Grid);
    EXPECT_EQ(E.Cell, Cell(E.Col, E.Row));
  }
  EXPECT_EQ(Changes, (std::vector<std::string>{"editChange(1,1)", "comboChange(2,1)", "spinChange(3,1)",
                                               "checkBoxClick(4,1)", "spinChange(1,2)", "ellipseChange(2,2)",
                                               "checkBoxClick(3,2)"}));
  EXPECT_EQ(Log.front().Name, "exit") << "the open editor is committed first";
  EXPECT_EQ(Log.front().Text, "typed");
  ASSERT_NE(Grid->GetEdit(), nullptr) << "and opened again";
  EXPECT_EQ(Grid->GetEdit()->GetText(), "pasted");
  EXPECT_EQ(Log.back().Name, "enter");
}

// A value that cannot go into its cell leaves the cell as it was, whole,
// and is reported with the cell and the reason; the rest still go in.
TEST_F(ClipboardKeys, AValueThatCannotGoInIsReportedAndLeavesItsCell) {
  const struct {
    const char* Name;
    std::function<void(TCell&)> Cell;
    const char* Value;
    TPasteRejection Reason;
  } Cases[] = {
      {"read-only text", [](TCell& C) { C.Style = stReadOnlyText; }, "x", prNotEditable},
      {"plain text", [](TCell& C) { C.Style = stText; }, "x", prNotEditable},
      {"group title", [](TCell& C) { C.Style = stGroupTitle; }, "x", prNotEditable},
      {"disabled edit", [](TCell& C) { C.Enabled = false; }, "x", prDisabled},
      {"read-only edit", [](TCell& C) { C.ReadOnly = true; }, "x", prReadOnly},
      {"read-only spin",
       [](TCell& C) {
         C.Style = stSpinEdit;
         C.ReadOnly = true;
       },
       "3", prReadOnly},
      {"too long", [](TCell& C) { C.MaxLength = 3; }, "four", prTooLong},
      {"no integer", [](TCell& C) { C.Style = stSpinEdit; }, "2.5", prNotANumber},
      {"no number",
       [](TCell& C) {
         C.Style = stSpinEdit;
         C.CommaShow = true;
       },
       "1,2x", prNotANumber},
      {"no item",
       [](TCell& C) {
         C.Style = stComboBox;
         C.Items->Add("Low");
       },
       "low", prNoSuchItem},
      {"no boolean", [](TCell& C) { C.Style = stCheckBox; }, "maybe", prNotABoolean},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    TCell* Target = SetUpCell(2, 1, stEdit, "kept");
    C.Cell(*Target);
    Target->Text = "kept";
    const TCell Before(*Target);
    SetUpCell(1, 1, stEdit, "");
    SetUpCell(3, 1, stEdit, "");
    Grid->SetActiveCell(1, 1);
    Rejected.clear();
    Log.clear();
    Clipboard()->SetAsText(AnsiString("a\t") + C.Value + "\tc");
    Press('V', Ctrl);
    EXPECT_EQ(Rejected, (std::vector<TRejection>{{2, 1, C.Value, C.Reason}}));
    EXPECT_EQ(Cell(2, 1)->Text, "kept");
    EXPECT_EQ(Cell(2, 1)->Position, Before.Position);
    EXPECT_EQ(Cell(2, 1)->ItemIndex, Before.ItemIndex);
    EXPECT_EQ(Cell(2, 1)->Checked, Before.Checked);
    EXPECT_EQ(Cell(1, 1)->Text, "a");
    EXPECT_EQ(Cell(3, 1)->Text, "c");
  }
  // Values past the grid's edges have no cell.
  SetUpCell(4, 7, stEdit, "");
  Grid->SetActiveCell(4, 7);
  Rejected.clear();
  Clipboard()->SetAsText("in\tout\r\nbelow");
  Press('V', Ctrl);
  EXPECT_EQ(Cell(4, 7)->Text, "in");
  EXPECT_EQ(Rejected, (std::vector<TRejection>{{5, 7, "out", prOutsideGrid}, {4, 8, "below", prOutsideGrid}}));
}

// The locale's separators read a number, and a number beyond the spin
// cell's range is brought within it, as the spin edit brings it.
TEST_F(ClipboardKeys, NumbersAreReadWithTheLocalesSeparators) {
  FormatSettings().DecimalSeparator = ',';
  FormatSettings().ThousandSeparator = '.';
  TCell* Decimal = SetUpCell(1, 1, stSpinEdit, "");
  Decimal->CommaShow = true;
  Decimal->CommaMin = -10;
  Decimal->CommaMax = 10000;
  Decimal->CommaPostDecimalMax = 1;
  TCell* Integer = SetUpCell(2, 1, stSpinEdit, "");
  Integer->Min = -5;
  Integer->Max = 5;
  TCell* Low = SetUpCell(3, 1, stSpinEdit, "");
  Low->CommaShow = true;
  Low->CommaMin = -10;
  Low->Thousands = false;
  Low->CommaPostDecimalMax = 2;
  Grid->SetActiveCell(1, 1);
  Clipboard()->SetAsText("1.234,56\t-99999999999999999999\t-12,5");
  Press('V', Ctrl);
  EXPECT_DOUBLE_EQ(Cell(1, 1)->CommaPosition, 1234.56);
  EXPECT_EQ(Cell(1, 1)->Text, "1.234,6");
  EXPECT_EQ(Cell(2, 1)->Position, -5);
  EXPECT_DOUBLE_EQ(Cell(3, 1)->CommaPosition, -10);
  EXPECT_EQ(Cell(3, 1)->Text, "-10,00");
  EXPECT_TRUE(Rejected.empty());
}

// A copy pastes back as it was, even a text with tabs, line breaks and
// quotes in it.
TEST_F(ClipboardKeys, ACopyPastesBackUnchanged) {
  Grid->SetOptions(Grid->GetOptions() << goRangeSelect);
  SetUpCell(1, 1, stEdit, "two\twords");
  SetUpCell(2, 1, stEdit, "\"quoted\"");
  SetUpCell(1, 2, stEdit, "line\r\nbreak");
  SetUpCell(2, 2, stEdit, "");
  for (int r = 3; r <= 4; ++r)
    for (int c = 2; c <= 3; ++c) SetUpCell(c, r, stEdit, "");
  ClickCell(1, 1);
  const TRect R = Grid->CellRect(2, 2);
  const TPoint P = ToForm(R.Left + 10, R.Top + 5);
  TestInput::Click(Form, P.x, P.y, mbLeft, TShiftState() << ssShift);
  ASSERT_EQ(Grid->GetSelection(), (TGridRect{1, 1, 2, 2}));
  Press('C', Ctrl);
  ClickCell(2, 3);
  Press('V', Ctrl);
  EXPECT_EQ(Cell(2, 3)->Text, "two\twords");
  EXPECT_EQ(Cell(3, 3)->Text, "\"quoted\"");
  EXPECT_EQ(Cell(2, 4)->Text, "line\r\nbreak");
  EXPECT_EQ(Cell(3, 4)->Text, "");
}

// --- Cut ------------------------------------------------------------------------------

// The copy, then the editable cells of it cleared (each with its change
// event); the others keep their values.
TEST_F(ClipboardKeys, CutCopiesThenClearsTheEditableCells) {
  Grid->SetOptions(Grid->GetOptions() << goRangeSelect);
  FillRowOfStyles();
  Cell(3, 1)->CommaMin = 0.5;
  SetUpCell(1, 2, stReadOnlyText, "stays");
  SetUpCell(2, 2, stEdit, "locked")->ReadOnly = true;
  TCell* Spin = SetUpCell(3, 2, stSpinEdit, "9");
  Spin->Position = 9;
  Spin->Min = 2;
  SetUpCell(4, 2, stEdit, "");
  ClickCell(1, 1);
  const TRect R = Grid->CellRect(4, 2);
  const TPoint P = ToForm(R.Left + 10, R.Top + 5);
  TestInput::Click(Form, P.x, P.y, mbLeft, TShiftState() << ssShift);
  Log.clear();
  Press('X', Ctrl);
  EXPECT_EQ(ClipboardText(), "text\thigh\t1,234.50\t1\r\nstays\tlocked\t9\t");
  EXPECT_EQ(Cell(1, 1)->Text, "");
  EXPECT_EQ(Cell(2, 1)->ItemIndex, -1);
  EXPECT_DOUBLE_EQ(Cell(3, 1)->CommaPosition, 0.5);
  EXPECT_FALSE(Cell(4, 1)->Checked);
  EXPECT_EQ(Cell(1, 2)->Text, "stays");
  EXPECT_EQ(Cell(2, 2)->Text, "locked");
  EXPECT_EQ(Cell(3, 2)->Position, 2);
  EXPECT_EQ(Count("editChange"), 1);
  EXPECT_EQ(Count("comboChange"), 1);
  EXPECT_EQ(Count("spinChange"), 2);
  EXPECT_EQ(Count("checkBoxClick"), 1);
  EXPECT_TRUE(Rejected.empty());
}

// --- The classic model ------------------------------------------------------------------

// The clipboard keys reach the parent as any other key in the classic
// model, unless the host asks for them with ClipboardKeys.
TEST_F(ClipboardKeys, TheClassicModelHasThemOnlyWithClipboardKeys) {
  std::vector<Word> FormKeys;
  Form->OnKeyDown = TKeyEvent([&](TObject*, Word& Key, TShiftState) {
    if (Key != VK_CONTROL) FormKeys.push_back(Key);
  });
  Grid->SetKeyboardModel(kmClassic);
  SetUpCell(1, 1, stReadOnlyText, "value");
  SetUpCell(2, 1, stEdit, "");
  Grid->SetActiveCell(1, 1);
  Clipboard()->SetAsText("before");
  Press('C', Ctrl);
  EXPECT_EQ(ClipboardText(), "before");
  EXPECT_EQ(FormKeys, std::vector<Word>{'C'});
  Grid->SetClipboardKeys(true);
  FormKeys.clear();
  Press('C', Ctrl);
  EXPECT_EQ(ClipboardText(), "value");
  EXPECT_TRUE(FormKeys.empty());
  Press(VK_TAB);
  Press('V', Ctrl);
  EXPECT_EQ(Grid->GetEdit()->GetText(), "value");
  EXPECT_EQ(Cell(2, 1)->Text, "value");
}

// The text form on its own: quoting, line ends, empty fields.
TEST(TabularText, ReadsWhatItWritesAndWhatOthersWrite) {
  const TTabularText::TRows Rows = {{"a", "", "tab\there"}, {"\"q\"", "line\nend", "x\"y"}};
  const AnsiString Text = TTabularText::Format(Rows);
  EXPECT_EQ(Text, "a\t\t\"tab\there\"\r\n\"\"\"q\"\"\"\t\"line\nend\"\tx\"y");
  EXPECT_EQ(TTabularText::Parse(Text), Rows);
  const struct {
    const char* Text;
    TTabularText::TRows Rows;
  } Cases[] = {{"", {}},
               {"one", {{"one"}}},
               {"a\tb\n", {{"a", "b"}}},
               {"a\rb\r\nc", {{"a"}, {"b"}, {"c"}}},
               {"a\t", {{"a", ""}}},
               {"\n", {{""}}},
               {"\"open\tb", {{"\"open", "b"}}},
               {"\"a\"b\tc", {{"\"a\"b", "c"}}}};
  for (const auto& C : Cases) EXPECT_EQ(TTabularText::Parse(C.Text), C.Rows) << C.Text;
}

}  // namespace
