// The spreadsheet keyboard model, driven by real keys, clicks and the wheel:
// the arrows, the pages and Ctrl+Home / Ctrl+End move the current cell over
// the cells it may reach, Return commits and moves, Escape puts the editor
// back and then hands the key on, a check-box cell toggles on a click on its
// box, the wheel steps a spin editor; and none of it in the classic model.
#include <functional>

#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/graphics/Colors.h"
#include "drawgridse/platform/stdctrls/TButton.h"
#include "drawgridse/platform/stdctrls/TComboListBox.h"
#include "drawgridse/platform/stdctrls/TEdit.h"
#include "tests/grid/EditorGridFixture.h"

namespace {

class SpreadsheetKeys : public EditorGridFixture {
protected:
  void SetUp() override {
    EditorGridFixture::SetUp();
    Grid->SetKeyboardModel(kmSpreadsheet);
    Form->OnKeyDown = TKeyEvent([this](TObject*, Word& Key, TShiftState) { FormKeys.push_back(Key); });
  }
  // Every scrollable cell an edit cell holding its position, "c,r".
  void AllEdit() {
    for (int r = 1; r < Grid->GetRowCount(); ++r)
      for (int c = 1; c < Grid->GetColCount(); ++c)
        SetUpCell(c, r, stEdit, (std::to_string(c) + "," + std::to_string(r)).c_str());
  }
  // The form's pixels inside a cell that are darker than mid grey: text.
  int DarkPixels(int ACol, int ARow) {
    Form->PaintNow();
    const TRect R = Grid->CellRect(ACol, ARow);
    const TPoint O = Grid->GetClientFormOffset();
    int N = 0;
    for (int y = R.Top + 1; y < R.Bottom - 1; ++y)
      for (int x = R.Left + 1; x < R.Right - 1; ++x) {
        const TColor C = Form->GetPixel(O.x + x, O.y + y);
        N += (C & 0xFF) + ((C >> 8) & 0xFF) + ((C >> 16) & 0xFF) < 3 * 96;
      }
    return N;
  }

  std::vector<Word> FormKeys;  // key-downs that reached the form
};

inline void PrintTo(const TGridCoord& C, std::ostream* Out) { *Out << "(" << C.X << "," << C.Y << ")"; }

// --- The model as a property ---------------------------------------------------------

TEST(KeyboardModelProperty, ClassicByDefaultAndPublishedWithItsDefault) {
  TDrawGridSE Grid(nullptr);
  EXPECT_EQ(Grid.GetKeyboardModel(), kmClassic);
  EXPECT_FALSE(Grid.GetClipboardKeys());
  const struct {
    const char* Name;
    const char* Type;
    const char* Default;
  } Props[] = {{"KeyboardModel", "TKeyboardModel", "kmClassic"},
               {"ClipboardKeys", "bool", "false"},
               {"OnPasteRejected", "TPasteRejectedEvent", "none"}};
  for (const auto& P : Props) {
    const auto Found = FindPublishedProperty("TDrawGridSE", P.Name);
    ASSERT_TRUE(Found.has_value()) << P.Name;
    EXPECT_EQ(Found->TypeName, P.Type);
    EXPECT_EQ(Found->Default, P.Default);
  }
}

// The grid and each editor claim the navigation keys from the form only in
// the spreadsheet model; an editor open while the model changes takes the
// new claims at once. With another control on the form, the arrows move
// the cell, not the focus.
TEST_F(SpreadsheetKeys, TheGridAndItsEditorsClaimTheKeysOnlyInThisModel) {
  auto* Other = new TEdit(Form);
  Other->SetParent(Form);
  Other->SetBounds(20, 300, 100, 24);
  const TCellStyle Styles[] = {stEdit, stComboBox, stEllipseEdit, stSpinEdit, stCheckBox};
  for (TCellStyle Style : Styles) {
    SCOPED_TRACE(StyleName(Style));
    SetUpCell(1, 1, Style, "1");
    SetUpCell(1, 2, stEdit, "below");
    Grid->SetKeyboardModel(kmSpreadsheet);
    Grid->SetActiveCell(1, 1);
    TWinControl* Target = FocusTarget(Editor());
    ASSERT_EQ(Focused(), Target);
    EXPECT_TRUE(Target->Perform(WM_GETDLGCODE, VK_DOWN, 0) & DLGC_WANTARROWS);
    EXPECT_TRUE(Target->Perform(WM_GETDLGCODE, VK_RETURN, 0) & DLGC_WANTALLKEYS);
    Grid->SetKeyboardModel(kmClassic);
    EXPECT_FALSE(Target->Perform(WM_GETDLGCODE, VK_RETURN, 0) & DLGC_WANTALLKEYS);
    Grid->SetKeyboardModel(kmSpreadsheet);
    Press(VK_DOWN);
    EXPECT_EQ(Current(), (TGridCoord{1, 2}));
    ASSERT_NE(Grid->GetEdit(), nullptr);
    EXPECT_EQ(Focused(), Grid->GetEdit());
  }
  EXPECT_EQ(Grid->Perform(WM_GETDLGCODE, 0, 0), DLGC_WANTTAB | DLGC_WANTARROWS | DLGC_WANTALLKEYS);
  Grid->SetKeyboardModel(kmClassic);
  EXPECT_EQ(Grid->Perform(WM_GETDLGCODE, 0, 0), DLGC_WANTTAB);
}

// --- Moving the current cell -----------------------------------------------------------

// Up, Down, Left and Right step over what the keys cannot reach (plain
// text, unselectable cells, the fixed row and column) and stay at the
// grid's edge; each move commits the open editor first and opens the new
// cell's, with the view following.
TEST_F(SpreadsheetKeys, ArrowsStepOverWhatTheyCannotReachAndCommitFirst) {
  AllEdit();
  Cell(2, 2)->Style = stText;
  Cell(2, 3)->Selectable = false;
  Cell(3, 2)->Style = stText;
  const struct {
    const char* Name;
    TGridCoord From;
    Word Key;
    TGridCoord To;
  } Cases[] = {{"down over plain text and an unselectable cell", {2, 1}, VK_DOWN, {2, 4}},
               {"up over both", {2, 4}, VK_UP, {2, 1}},
               {"up into the fixed row stays", {2, 1}, VK_UP, {2, 1}},
               {"right over plain text", {1, 2}, VK_RIGHT, {4, 2}},
               {"left over plain text", {4, 2}, VK_LEFT, {1, 2}},
               {"left into the fixed column stays", {1, 2}, VK_LEFT, {1, 2}},
               {"right at the last column stays", {4, 4}, VK_RIGHT, {4, 4}},
               {"down at the last row stays", {4, 7}, VK_DOWN, {4, 7}}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    const std::string Before = Cell(C.From.X, C.From.Y)->Text.ToStdString();
    Grid->SetActiveCell(C.From.X, C.From.Y);
    ASSERT_NE(Grid->GetEdit(), nullptr);
    // The caret at the edge the move leaves by; typed text for the others.
    if (C.Key == VK_LEFT) Press(VK_HOME);
    if (C.Key == VK_RIGHT) Press(VK_END);
    const bool Vertical = C.Key == VK_UP || C.Key == VK_DOWN;
    if (Vertical) {
      Press(VK_END);
      Type("!");
    }
    Log.clear();
    Press(C.Key);
    EXPECT_EQ(Current(), C.To);
    ASSERT_NE(Grid->GetEdit(), nullptr);
    EXPECT_FALSE(Grid->CellRect(C.To.X, C.To.Y).IsEmpty());
    if (C.To == C.From) {
      // Nowhere to go: nothing happens, the edit goes on.
      EXPECT_TRUE(Log.empty());
      EXPECT_EQ(Cell(C.From.X, C.From.Y)->Text, Before);
      continue;
    }
    if (!Vertical) continue;
    EXPECT_EQ(Cell(C.From.X, C.From.Y)->Text, Before + "!") << "the editor was not committed";
    ASSERT_GE(Log.size(), 3u);
    EXPECT_EQ(Log[0].Name, "exit");
    EXPECT_EQ(Log[1].Name, "delete");
    EXPECT_EQ(Log[1].Text, Before + "!");
    EXPECT_EQ(Log[2].Name, "enter");
  }
}

// Left and Right move the cell only from the caret's edge with nothing
// selected; inside the text they are the edit's. An edit opens with its
// whole text selected, so the first Right puts the caret at the end.
TEST_F(SpreadsheetKeys, LeftAndRightAreTheCaretsUntilItStandsAtTheEdge) {
  AllEdit();
  Grid->SetActiveCell(2, 2);
  TDrawGridSEEdit* Edit = Grid->GetEdit();
  ASSERT_EQ(Edit->GetSelLength(), 3);
  Press(VK_RIGHT);
  EXPECT_EQ(Current(), (TGridCoord{2, 2}));
  EXPECT_EQ(Edit->GetSelStart(), 3);
  Press(VK_LEFT);
  Press(VK_LEFT);
  EXPECT_EQ(Current(), (TGridCoord{2, 2}));
  EXPECT_EQ(Edit->GetSelStart(), 1);
  Press(VK_RIGHT, TShiftState() << ssShift);  // a selection up to the end
  Press(VK_RIGHT, TShiftState() << ssShift);
  Press(VK_RIGHT);
  EXPECT_EQ(Current(), (TGridCoord{2, 2})) << "a selection stops the move";
  Press(VK_RIGHT);
  EXPECT_EQ(Current(), (TGridCoord{3, 2}));
  Press(VK_HOME);
  Press(VK_LEFT);
  EXPECT_EQ(Current(), (TGridCoord{2, 2}));
  // The check box and the drop-down list have no caret.
  SetUpCell(3, 3, stCheckBox, "box");
  SetUpCell(2, 3, stComboBox, "");
  Cell(2, 3)->Items->Add("a");
  Grid->SetActiveCell(3, 3);
  Press(VK_LEFT);
  EXPECT_EQ(Current(), (TGridCoord{2, 3}));
  ASSERT_NE(Grid->GetComboBox(), nullptr);
  Press(VK_LEFT);
  EXPECT_EQ(Current(), (TGridCoord{1, 3}));
}

// Page Down and Page Up move by the rows in view and scroll the view with
// them; Ctrl+End and Ctrl+Home reach the last and the first reachable cell.
TEST_F(SpreadsheetKeys, PagesAndTheEndsMoveFarAndTheViewFollows) {
  Grid->SetRowCount(40);
  AllEdit();
  Cell(4, 39)->Style = stText;
  Cell(1, 1)->Selectable = false;
  Grid->SetActiveCell(2, 1);
  const int Page = Grid->GetVisibleRowCount();
  ASSERT_LT(Page, 20);
  Press(VK_NEXT);
  EXPECT_EQ(Current(), (TGridCoord{2, 1 + Page}));
  Press(VK_NEXT);
  EXPECT_EQ(Current(), (TGridCoord{2, 1 + 2 * Page}));
  EXPECT_TRUE(Grid->IsRowVisible(1 + 2 * Page));
  EXPECT_GT(Grid->GetTopRow(), 1);
  Press(VK_PRIOR);
  EXPECT_EQ(Current(), (TGridCoord{2, 1 + Page}));
  Press(VK_END, TShiftState() << ssCtrl);
  EXPECT_EQ(Current(), (TGridCoord{3, 39})) << "the last cell is plain text";
  EXPECT_TRUE(Grid->IsRowVisible(39));
  ASSERT_NE(Grid->GetEdit(), nullptr);
  EXPECT_EQ(Grid->GetEdit()->GetText(), "3,39");
  Press(VK_HOME, TShiftState() << ssCtrl);
  EXPECT_EQ(Current(), (TGridCoord{2, 1})) << "the first cell cannot be selected";
  EXPECT_EQ(Grid->GetTopRow(), 1);
  // The pages stop at the last row, and one more there, or Ctrl+End at the
  // last cell, changes nothing: the edit goes on.
  for (int i = 0; i < 40 / Page; ++i) Press(VK_NEXT);
  EXPECT_EQ(Current(), (TGridCoord{2, 39}));
  Log.clear();
  Press(VK_NEXT);
  EXPECT_TRUE(Log.empty()) << "Page Down at the last row";
  Grid->SetActiveCell(3, 39);
  Log.clear();
  Press(VK_END, TShiftState() << ssCtrl);
  EXPECT_TRUE(Log.empty()) << "Ctrl+End at the last cell";
  Grid->SetActiveCell(2, 39);
  // The moved-to cell is painted where the editor lies: its text shows.
  EXPECT_GT(DarkPixels(2, 39), 0);
}

// --- Return --------------------------------------------------------------------------------

TEST_F(SpreadsheetKeys, ReturnCommitsAndMovesDownShiftReturnUp) {
  AllEdit();
  Grid->SetActiveCell(2, 6);
  Retype("six");
  Press(VK_RETURN);
  EXPECT_EQ(Cell(2, 6)->Text, "six");
  EXPECT_EQ(Current(), (TGridCoord{2, 7}));
  Retype("seven");
  Press(VK_RETURN);
  EXPECT_EQ(Cell(2, 7)->Text, "seven") << "the last row commits and stays";
  EXPECT_EQ(Current(), (TGridCoord{2, 7}));
  ASSERT_NE(Grid->GetEdit(), nullptr);
  EXPECT_EQ(Grid->GetEdit()->GetText(), "seven");
  Retype("again");
  Press(VK_RETURN, TShiftState() << ssShift);
  EXPECT_EQ(Cell(2, 7)->Text, "again");
  EXPECT_EQ(Current(), (TGridCoord{2, 6}));
}

// In an open list Return takes the marked item, which the host hears of,
// and then commits it and moves on; the list's own keys stay the list's.
TEST_F(SpreadsheetKeys, ReturnInAnOpenComboListPicksTheItemFirst) {
  SetUpCell(1, 1, stComboBox, "");
  for (const char* Item : {"red", "green", "blue", "grey"}) Cell(1, 1)->Items->Add(Item);
  Cell(1, 1)->ItemIndex = 0;
  SetUpCell(1, 2, stEdit, "below");
  Grid->SetActiveCell(1, 1);
  TDrawGridSEComboBox* Combo = Grid->GetComboBox();
  ASSERT_NE(Combo, nullptr);
  Press(VK_F4);
  ASSERT_TRUE(Combo->GetDroppedDown());
  Press(VK_DOWN);
  Press(VK_END);
  Press(VK_UP);
  EXPECT_EQ(Current(), (TGridCoord{1, 1})) << "a key of the open list moved the cell";
  ASSERT_TRUE(Combo->GetDroppedDown());
  // The mouse marks "green" without choosing it.
  TComboListBox* List = Combo->GetListBox();
  const TPoint L = List->GetClientFormOffset();
  TestInput::MouseMove(Form, L.x + 5, L.y + Combo->GetItemHeight() + Combo->GetItemHeight() / 2);
  ASSERT_EQ(Combo->GetItemIndex(), 2);
  Log.clear();
  Press(VK_RETURN);
  EXPECT_EQ(Cell(1, 1)->ItemIndex, 1);
  EXPECT_EQ(Cell(1, 1)->Text, "green");
  EXPECT_EQ(Current(), (TGridCoord{1, 2}));
  ASSERT_GE(Log.size(), 2u);
  EXPECT_EQ(Log[0].Name, "comboChange");
  EXPECT_EQ(Log[1].Name, "exit");
}

// --- Escape ----------------------------------------------------------------------------------

// Each editor goes back to the stored value and reports it as the user's
// change would (Sender the editor, the stored cell as it was); it stays
// open. The next Escape, with nothing left to put back, reaches the host.
TEST_F(SpreadsheetKeys, EscapePutsEachEditorBackThenReachesTheHost) {
  const struct {
    TCellStyle Style;
    std::function<void()> Change;
    const char* Event;
    std::function<bool()> ShowsStored;
  } Cases[] = {
      {stEdit, [this] { Retype("typed"); }, "editChange", [this] { return Grid->GetEdit()->GetText() == "5"; }},
      {stEllipseEdit, [this] { Retype("typed"); }, "ellipseChange",
       [this] { return Grid->GetEditBtn()->GetText() == "5"; }},
      {stSpinEdit, [this] { Retype("7"); }, "spinChange",
       [this] { return Grid->GetSpinEdit()->GetText() == "5" && Grid->GetSpinEdit()->GetPosition() == 5; }},
      // A drop-down list selects by the first letter typed.
      {stComboBox, [this] { Type("6"); }, "comboChange",
       [this] { return Grid->GetComboBox()->GetItemIndex() == 0; }},
      {stCheckBox, [this] { Press(VK_SPACE); }, "checkBoxClick",
       [this] { return !Grid->GetCheckBox()->GetChecked(); }},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(StyleName(C.Style));
    TCell* Stored = SetUpCell(1, 1, C.Style, "5");
    Stored->Position = 5;
    Stored->Items->Add("5");
    Stored->Items->Add("6");
    Stored->ItemIndex = 0;
    Grid->SetActiveCell(1, 1);
    ASSERT_NE(Editor(), nullptr);
    C.Change();
    ASSERT_FALSE(C.ShowsStored());
    Log.clear();
    FormKeys.clear();
    Press(VK_ESCAPE);
    EXPECT_TRUE(C.ShowsStored());
    ASSERT_NE(Editor(), nullptr) << "the editor closed";
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
    const TCellEventRecord* E = First(C.Event);
    ASSERT_NE(E, nullptr) << "no change reported";
    EXPECT_EQ(E->Sender, Editor());
    EXPECT_EQ(E->Cell, Cell(1, 1));
    EXPECT_EQ(Count("exit"), 0);
    EXPECT_TRUE(FormKeys.empty());
    Press(VK_ESCAPE);
    EXPECT_EQ(FormKeys, std::vector<Word>{VK_ESCAPE});
    ASSERT_NE(Editor(), nullptr);
    Grid->DeleteZellenKomponente();
    EXPECT_EQ(Cell(1, 1)->Text, "5");
  }
}

// An Escape the grid has no use for goes first to the form's dialog keys,
// where a Cancel button takes it, as it would from any other control.
TEST_F(SpreadsheetKeys, AnEscapeLeftOverClicksTheFormsCancelButton) {
  auto* Cancel = new TButton(Form);
  Cancel->SetParent(Form);
  Cancel->SetBounds(20, 300, 80, 24);
  Cancel->SetCancel(true);
  int Clicks = 0;
  Cancel->OnClick = TNotifyEvent([&](TObject*) { ++Clicks; });
  SetUpCell(1, 1, stEdit, "kept");
  Grid->SetActiveCell(1, 1);
  Type("x");
  Press(VK_ESCAPE);
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(Grid->GetEdit()->GetText(), "kept");
  Press(VK_ESCAPE);
  EXPECT_EQ(Clicks, 1);
  EXPECT_TRUE(FormKeys.empty()) << "taken by the button, not posted as well";
  // On the grid itself, without an editor, the same.
  SetUpCell(2, 1, stReadOnlyText, "");
  Grid->SetActiveCell(2, 1);
  ASSERT_EQ(Focused(), Grid);
  Press(VK_ESCAPE);
  EXPECT_EQ(Clicks, 2);
}

// --- Check boxes and the wheel ---------------------------------------------------------------

// A press on a check-box cell's box toggles it at once (the box shows the
// mark, the host hears of the click); a press beside the box, or any press
// in the classic model, only opens the editor.
TEST_F(SpreadsheetKeys, AClickOnACheckBoxCellsBoxTogglesIt) {
  auto ClickAt = [this](int ACol, int ARow, int X) {
    const TRect R = Grid->CellRect(ACol, ARow);
    const TPoint P = ToForm(R.Left + X, R.Top + R.Height() / 2);
    TestInput::Click(Form, P.x, P.y);
  };
  const struct {
    const char* Name;
    TKeyboardModel Model;
    int X;
    bool Toggles;
  } Cases[] = {{"on the box", kmSpreadsheet, 7, true},
               {"beside the box", kmSpreadsheet, 40, false},
               {"classic, on the box", kmClassic, 7, false}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    Grid->SetKeyboardModel(C.Model);
    SetUpCell(2, 2, stCheckBox, "box");
    SetUpCell(1, 1, stReadOnlyText, "");
    Grid->SetActiveCell(1, 1);
    Log.clear();
    ClickAt(2, 2, C.X);
    ASSERT_NE(Grid->GetCheckBox(), nullptr);
    EXPECT_EQ(Grid->GetCheckBox()->GetChecked(), C.Toggles);
    EXPECT_EQ(Count("checkBoxClick"), C.Toggles ? 1 : 0);
    EXPECT_EQ(Count("delete"), 1) << "the removal of the cell left, once";
    EXPECT_EQ(Count("enter"), 1);
    // The mark: pixels inside the box's edge that are not its window colour.
    Form->PaintNow();
    const TPoint Box = Grid->GetCheckBox()->GetClientFormOffset();
    const TRect B = Grid->GetCheckBox()->GetBoxRect();
    int Marked = 0;
    for (int y = B.Top + 3; y < B.Bottom - 3; ++y)
      for (int x = B.Left + 3; x < B.Right - 3; ++x)
        Marked += Form->GetPixel(Box.x + x, Box.y + y) != ColorToRGB(clWindow);
    EXPECT_EQ(Marked > 0, C.Toggles);
    Grid->DeleteZellenKomponente();
    EXPECT_EQ(Cell(2, 2)->Checked, C.Toggles);
  }
  // A disabled cell does not toggle.
  Grid->SetKeyboardModel(kmSpreadsheet);
  SetUpCell(2, 2, stCheckBox, "box")->Enabled = false;
  Grid->SetActiveCell(1, 1);
  ClickAt(2, 2, 7);
  Grid->DeleteZellenKomponente();
  EXPECT_FALSE(Cell(2, 2)->Checked);
}

// Space toggles the check box that holds the focus, and the one open for
// the current cell while the grid holds it.
TEST_F(SpreadsheetKeys, SpaceTogglesTheCheckBoxCell) {
  SetUpCell(2, 2, stCheckBox, "box");
  Grid->SetActiveCell(2, 2);
  Press(VK_SPACE);
  EXPECT_TRUE(Grid->GetCheckBox()->GetChecked());
  Grid->SetFocus();
  Press(VK_SPACE);
  EXPECT_FALSE(Grid->GetCheckBox()->GetChecked());
  EXPECT_EQ(Count("checkBoxClick"), 2);
}

// Each notch over the open spin editor is a step of its arrows, bounds and
// reports included; in the classic model the wheel leaves it alone.
TEST_F(SpreadsheetKeys, TheWheelStepsTheOpenSpinEditor) {
  for (TKeyboardModel Model : {kmSpreadsheet, kmClassic}) {
    SCOPED_TRACE(Model == kmSpreadsheet ? "spreadsheet" : "classic");
    Grid->SetKeyboardModel(Model);
    TCell* C = SetUpCell(1, 1, stSpinEdit, "8");
    C->Position = 8;
    C->Max = 10;
    C->Increment = 2;
    Grid->SetActiveCell(1, 1);
    TRaSpinEdit* Spin = Grid->GetSpinEdit();
    ASSERT_NE(Spin, nullptr);
    Log.clear();
    const TPoint P = Spin->GetEdit()->GetFormOffset();
    TestInput::Wheel(Form, P.x + 5, P.y + 5, 120);
    const bool Steps = Model == kmSpreadsheet;
    EXPECT_EQ(Spin->GetText(), Steps ? "10" : "8");
    TestInput::Wheel(Form, P.x + 5, P.y + 5, 120);
    EXPECT_EQ(Count("overflow"), Steps ? 1 : 0);
    TestInput::Wheel(Form, P.x + 5, P.y + 5, -240);
    EXPECT_EQ(Spin->GetText(), Steps ? "6" : "8");
    Grid->DeleteZellenKomponente();
    EXPECT_EQ(Cell(1, 1)->Position, Steps ? 6 : 8);
  }
}

// --- The classic model -------------------------------------------------------------------------

// None of it in the classic model: the editors keep their classic keys and
// the grid posts the others to its parent.
TEST_F(SpreadsheetKeys, TheClassicModelKeepsItsKeys) {
  Grid->SetKeyboardModel(kmClassic);
  AllEdit();
  Grid->SetActiveCell(2, 2);
  for (Word K : {VK_DOWN, VK_UP, VK_NEXT}) Press(K);
  Press(VK_END, TShiftState() << ssCtrl);
  EXPECT_EQ(Current(), (TGridCoord{2, 2}));
  Type("x");
  Press(VK_ESCAPE);
  EXPECT_EQ(Grid->GetEdit()->GetText(), "2,2x") << "Escape kept what was typed";
  Press(VK_RETURN);
  // The edit hands the focus to its parent, the active form, which leaves
  // it where it is: the edit keeps it, and the cell stays current.
  EXPECT_EQ(Focused(), Grid->GetEdit()) << "Return leaves the focus in the edit";
  EXPECT_EQ(Current(), (TGridCoord{2, 2}));
  SetUpCell(3, 3, stReadOnlyText, "");
  Grid->SetActiveCell(3, 3);
  FormKeys.clear();
  for (Word K : {VK_RETURN, VK_NEXT, VK_ESCAPE}) Press(K);
  EXPECT_EQ(FormKeys, (std::vector<Word>{VK_RETURN, VK_NEXT, VK_ESCAPE}));
  EXPECT_EQ(Current(), (TGridCoord{3, 3}));
}

}  // namespace
