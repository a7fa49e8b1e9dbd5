// TComboBox driven by real input: choosing by keys and mouse, the drop-down
// list's life, the edit part, and when OnChange fires.
#include "StdCtrlsTestSupport.h"
#include "drawgridse/platform/core/TStringList.h"
#include "drawgridse/platform/stdctrls/TComboBox.h"
#include "drawgridse/platform/stdctrls/TComboListBox.h"
#include "drawgridse/platform/stdctrls/TEdit.h"

namespace {

// Puts a focused combo box with five items at (10, 10) on the form and records its four events in
// the shared Log. Because they all append to one list, a test can check the order between
// different events as well as their number. Tests that set no style work with the edit part.
class ComboBoxTest : public StdCtrlsTest {
protected:
  void SetUp() override {
    StdCtrlsTest::SetUp();
    Combo = Place<TComboBox>(10, 10, 145, 21);
    for (const char* s : {"Apple", "Banana", "Cherry", "Date", "Elder"}) Combo->GetItems()->Add(s);
    Combo->OnChange = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Combo);
      // The text is read while the handler runs, so an entry such as "change Cherry" also proves
      // that the new text was in place before OnChange fired.
      Log.push_back("change " + Combo->GetText().ToStdString());
    };
    Combo->OnClick = [this](TObject*) { Log.push_back("click"); };
    Combo->OnDropDown = [this](TObject*) { Log.push_back("dropdown"); };
    Combo->OnCloseUp = [this](TObject*) { Log.push_back("closeup"); };
    Combo->SetFocus();
  }
  // Centre of the button, in form coordinates.
  TPoint Button() const {
    // The rectangle is relative to the combo box, so its position on the form, (10, 10), is added.
    // Placing the box elsewhere in SetUp means changing these offsets too.
    const TRect b = Combo->GetButtonRect();
    return TPoint(10 + (b.Left + b.Right) / 2, 10 + (b.Top + b.Bottom) / 2);
  }
  // Centre of row Index of the open list, in form coordinates.
  TPoint Row(int Index) const {
    // Needs an open list, since GetListBox gives null once a drop-down has closed. The dropped
    // list is a child of the form, so its Left and Top already are form coordinates; in the simple
    // style its parent is the combo box and this sum would miss the box's own offset.
    TComboListBox* list = Combo->GetListBox();
    const TRect r = list->GetItemRect(Index);
    return TPoint(list->GetLeft() + (r.Left + r.Right) / 2, list->GetTop() + (r.Top + r.Bottom) / 2);
  }
  TComboBox* Combo = nullptr;
};

TEST_F(ComboBoxTest, HeightFollowsTheFontNotTheGivenHeight) {
  EXPECT_EQ(Combo->GetItemHeight(), 13);
  EXPECT_EQ(Combo->GetHeight(), 21);  // the 8-point default font
  Combo->SetHeight(60);
  EXPECT_EQ(Combo->GetHeight(), 21);
  Combo->GetFont()->SetSize(14);
  // The height is the item height plus 8: 13 + 8 = 21 for the default font, and more once the font
  // grows.
  EXPECT_EQ(Combo->GetHeight(), Combo->GetItemHeight() + 8);
  EXPECT_GT(Combo->GetHeight(), 21);
  // A simple combo keeps what it is given.
  Combo->SetStyle(csSimple);
  Combo->SetHeight(100);
  EXPECT_EQ(Combo->GetHeight(), 100);
}

TEST_F(ComboBoxTest, ProgramSelectionShowsTheItemWithoutEvents) {
  Combo->SetItemIndex(2);
  EXPECT_EQ(Combo->GetText(), "Cherry");
  Combo->SetItemIndex(-1);
  EXPECT_EQ(Combo->GetText(), "");
  // Five items make 0 to 4 the valid indexes, so 7 ends up as -1, not as the last item.
  Combo->SetItemIndex(7);  // out of range selects nothing
  EXPECT_EQ(Combo->GetItemIndex(), -1);
  // Setting the text looks for a matching item: "Date" selects index 3, while "Fig" matches none
  // and leaves -1 but stays as the text.
  Combo->SetText("Date");
  EXPECT_EQ(Combo->GetItemIndex(), 3);
  Combo->SetText("Fig");
  EXPECT_EQ(Combo->GetItemIndex(), -1);
  EXPECT_EQ(Combo->GetText(), "Fig");
  EXPECT_TRUE(Log.empty());
}

TEST_F(ComboBoxTest, KeysMoveTheSelectionOfAClosedDropDownList) {
  Combo->SetStyle(csDropDownList);
  // Starts with nothing selected, so the first Down lands on 0. Up at 0 and Down at 4 stay put
  // without wrapping, and with five items Page Down and Page Up reach the ends. Two of the nine
  // presses change nothing, which leaves seven click and change pairs in the log.
  const struct {
    Word Key;
    int Index;
  } steps[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_UP, 0},   {VK_UP, 0},   {VK_END, 4},
               {VK_DOWN, 4}, {VK_HOME, 0}, {VK_NEXT, 4}, {VK_PRIOR, 0}};
  std::vector<int> seen;
  for (const auto& s : steps) {
    Press(s.Key);
    seen.push_back(Combo->GetItemIndex());
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 0, 4, 4, 0, 4, 0}));
  EXPECT_FALSE(Combo->GetDroppedDown());
  // Only the steps that changed the selection reported, OnClick first.
  EXPECT_EQ(Log,
            (TLog{"click", "change Apple", "click", "change Banana", "click", "change Apple", "click",
                  "change Elder", "click", "change Apple", "click", "change Elder", "click", "change Apple"}));
}

TEST_F(ComboBoxTest, LettersSelectTheNextItemStartingWithThem) {
  Combo->SetStyle(csDropDownList);
  // Added last, at index 5, so the search has to run on past Banana to find it. The third key
  // wraps round to Banana, and the capital B shows that case is ignored.
  Combo->GetItems()->Add("banjo");
  Type("b");
  EXPECT_EQ(Combo->GetText(), "Banana");
  Type("b");
  EXPECT_EQ(Combo->GetText(), "banjo");
  Type("B");
  EXPECT_EQ(Combo->GetText(), "Banana");
}

TEST_F(ComboBoxTest, OpensByF4AltDownAndButtonAndClosesByEscapeWithoutChange) {
  Combo->SetStyle(csDropDownList);
  // A selection made beforehand lets the end of the test show that opening and closing kept index
  // 1; the log likewise holds no click or change.
  Combo->SetItemIndex(1);
  Press(VK_F4);
  EXPECT_TRUE(Combo->GetDroppedDown());
  Press(VK_ESCAPE);
  EXPECT_FALSE(Combo->GetDroppedDown());
  Press(VK_DOWN, TShiftState() << ssAlt);
  EXPECT_TRUE(Combo->GetDroppedDown());
  Press(VK_UP, TShiftState() << ssAlt);
  EXPECT_FALSE(Combo->GetDroppedDown());
  ClickAt(Button().x, Button().y);
  EXPECT_TRUE(Combo->GetDroppedDown());
  ClickAt(Button().x, Button().y);  // the button again closes it
  EXPECT_FALSE(Combo->GetDroppedDown());
  EXPECT_EQ(Combo->GetItemIndex(), 1);
  EXPECT_EQ(Log, (TLog{"dropdown", "closeup", "dropdown", "closeup", "dropdown", "closeup"}));
}

TEST_F(ComboBoxTest, ChoosingWithTheMouse) {
  Combo->SetStyle(csDropDownList);
  ClickAt(Button().x, Button().y);
  TComboListBox* list = Combo->GetListBox();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetParent(), Form);
  // The list starts right below the box, at 10 + 21 = 31. Its height is five rows of 13 plus one
  // frame line above and one below: 67.
  EXPECT_EQ(list->GetTop(), 10 + 21);
  EXPECT_EQ(list->GetHeight(), 5 * 13 + 2);
  // Hovering marks a row but chooses nothing yet.
  TestInput::MouseMove(Form, Row(3).x, Row(3).y);
  EXPECT_EQ(list->GetHotIndex(), 3);
  EXPECT_EQ(Combo->GetItemIndex(), -1);
  ClickAt(Row(2).x, Row(2).y);
  EXPECT_FALSE(Combo->GetDroppedDown());
  EXPECT_EQ(Combo->GetItemIndex(), 2);
  EXPECT_EQ(Combo->GetText(), "Cherry");
  // The choice is reported before the list closes, so handlers for OnClick and OnChange run ahead
  // of OnCloseUp.
  EXPECT_EQ(Log, (TLog{"dropdown", "click", "change Cherry", "closeup"}));
}

TEST_F(ComboBoxTest, PressAndDragFromTheButtonChoosesOnRelease) {
  Combo->SetStyle(csDropDownList);
  TestInput::MouseDown(Form, Button().x, Button().y);
  // The press alone must open the list, before any release. An assertion that stops the test is
  // needed because Row reads the list next.
  ASSERT_TRUE(Combo->GetDroppedDown());
  TestInput::MouseMove(Form, Row(4).x, Row(4).y);
  TestInput::MouseUp(Form, Row(4).x, Row(4).y);
  EXPECT_FALSE(Combo->GetDroppedDown());
  EXPECT_EQ(Combo->GetText(), "Elder");
}

TEST_F(ComboBoxTest, AClickElsewhereClosesAndGoesNoFurther) {
  auto* edit = Place<TEdit>(200, 100, 100, 21);
  int editPresses = 0;
  edit->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++editPresses; };
  Press(VK_F4);
  // Marks a row first, so that the -1 below proves that closing by an outside click does not take
  // the marked row.
  TestInput::MouseMove(Form, Row(1).x, Row(1).y);
  // The point lies inside the edit, yet the click is used up by closing the list: the edit sees no
  // press and the combo box keeps the focus.
  ClickAt(250, 110);
  EXPECT_FALSE(Combo->GetDroppedDown());
  EXPECT_EQ(Combo->GetItemIndex(), -1);
  EXPECT_EQ(editPresses, 0);
  EXPECT_TRUE(Combo->Focused());
  // With the list closed the next click reaches the edit.
  ClickAt(250, 110);
  EXPECT_EQ(editPresses, 1);
  EXPECT_TRUE(edit->Focused());
}

TEST_F(ComboBoxTest, KeysInTheOpenListSelectAndReturnTakesTheMarkedRow) {
  Combo->SetStyle(csDropDownList);
  Press(VK_F4);
  Press(VK_DOWN);
  Press(VK_DOWN);
  EXPECT_TRUE(Combo->GetDroppedDown());
  // Arrow keys move the selection and the mark together, firing events at each step, whereas the
  // mouse moves just the mark. Return then turns the mark at 3 into the selection, which adds one
  // more click and change pair.
  EXPECT_EQ(Combo->GetItemIndex(), 1);
  EXPECT_EQ(Combo->GetListBox()->GetHotIndex(), 1);
  // The mouse marks another row; Return takes it.
  TestInput::MouseMove(Form, Row(3).x, Row(3).y);
  Press(VK_RETURN);
  EXPECT_FALSE(Combo->GetDroppedDown());
  EXPECT_EQ(Combo->GetText(), "Date");
  EXPECT_EQ(Log, (TLog{"dropdown", "click", "change Apple", "click", "change Banana", "click", "change Date",
                       "closeup"}));
}

TEST_F(ComboBoxTest, DialogCodeClaimsReturnAndEscapeOnlyWhileDroppedDown) {
  EXPECT_EQ(Combo->Perform(WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS);
  Combo->SetDroppedDown(true);
  // While the list is open the box also asks for all keys, so that Return and Escape come to it
  // and not to the form's default and cancel buttons.
  EXPECT_EQ(Combo->Perform(WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTALLKEYS);
}

TEST_F(ComboBoxTest, LosingTheFocusClosesTheList) {
  auto* edit = Place<TEdit>(200, 100, 100, 21);
  Combo->SetDroppedDown(true);
  edit->SetFocus();
  EXPECT_FALSE(Combo->GetDroppedDown());
  // The list box goes away with the drop-down, so a pointer fetched while it was open must not be
  // used after closing.
  EXPECT_EQ(Combo->GetListBox(), nullptr);
}

TEST_F(ComboBoxTest, TypingInTheEditPart) {
  Type("Ba");
  EXPECT_EQ(Combo->GetText(), "Ba");
  EXPECT_EQ(Combo->GetItemIndex(), -1);
  EXPECT_EQ(Log, (TLog{"change B", "change Ba"}));
  Log.clear();
  // Opened, the list marks the first item the text begins.
  Press(VK_F4);
  // "Ba" begins "Banana", so row 1 is marked. This is a mark and not yet a selection; Return makes
  // it one and completes the text.
  EXPECT_EQ(Combo->GetListBox()->GetHotIndex(), 1);
  Press(VK_RETURN);
  EXPECT_EQ(Combo->GetText(), "Banana");
  EXPECT_EQ(Combo->GetItemIndex(), 1);
  // Down on the closed box moves on and shows the item.
  Press(VK_DOWN);
  EXPECT_EQ(Combo->GetText(), "Cherry");
  // Moving to an item with the keys selects its text in the edit part, so one Backspace removes
  // all of "Cherry". The empty text matches no item, hence -1.
  Press(VK_BACK);
  EXPECT_EQ(Combo->GetText(), "");  // the whole text was selected
  EXPECT_EQ(Combo->GetItemIndex(), -1);
}

TEST_F(ComboBoxTest, ALongListScrollsToTheMarkedRow) {
  for (int i = 0; i < 20; ++i) Combo->GetItems()->Add(AnsiString("Item ") + i);
  Combo->SetStyle(csDropDownList);
  Combo->SetDropDownCount(6);
  Press(VK_F4);
  TComboListBox* list = Combo->GetListBox();
  EXPECT_EQ(list->GetRowCount(), 6);
  EXPECT_TRUE(list->HasScrollBar());
  Press(VK_END);
  EXPECT_EQ(list->GetHotIndex(), 24);
  // There are 5 + 20 = 25 items and six visible rows, so with row 24 at the bottom the top row is
  // 24 - 5 = 19.
  EXPECT_EQ(list->GetTopIndex(), 19);
  // The wheel scrolls without choosing.
  TestInput::Wheel(Form, Row(20).x, Row(20).y, WHEEL_DELTA);
  // One wheel notch up moves three rows, from 19 to 16; the arrow press below moves one, to 15.
  EXPECT_EQ(list->GetTopIndex(), 16);
  EXPECT_EQ(Combo->GetItemIndex(), 24);
  // A press on the scroll bar's up arrow steps without closing.
  const TRect bar = list->GetScrollBarRect();
  // The bar's rectangle is relative to the list, so the list's position is added; the small
  // offsets then land on the up arrow.
  ClickAt(list->GetLeft() + bar.Left + 8, list->GetTop() + bar.Top + 4);
  EXPECT_TRUE(Combo->GetDroppedDown());
  EXPECT_EQ(list->GetTopIndex(), 15);
}

TEST_F(ComboBoxTest, SortedKeepsTheSelectedItem) {
  Combo->GetItems()->Clear();
  for (const char* s : {"pear", "apple", "fig"}) Combo->GetItems()->Add(s);
  Combo->SetItemIndex(0);
  Combo->SetSorted(true);
  EXPECT_EQ(Combo->GetItems()->GetCommaText(), "apple,fig,pear");
  // The selection follows the item and not the index: "pear" moves from 0 to 2 when the items are
  // sorted.
  EXPECT_EQ(Combo->GetItemIndex(), 2);
  EXPECT_EQ(Combo->GetText(), "pear");
  Combo->GetItems()->Add("banana");
  // Sorting stays in force for later additions: "banana" goes between "apple" and "fig".
  EXPECT_EQ(Combo->GetItems()->Get(1), "banana");
}

TEST_F(ComboBoxTest, SelectionFollowsItsItemWhenItemsChange) {
  Combo->SetItemIndex(2);
  Combo->GetItems()->Delete(0);
  // Cherry moves from 2 to 1 when an item before it is deleted, and back to 2 when one is inserted
  // there. The index changes but the selected item does not, so no event is logged.
  EXPECT_EQ(Combo->GetItemIndex(), 1);
  EXPECT_EQ(Combo->GetText(), "Cherry");
  Combo->GetItems()->Insert(0, "Avocado");
  EXPECT_EQ(Combo->GetItemIndex(), 2);
  // The selected item itself goes: nothing is selected, its text goes too.
  Combo->GetItems()->Delete(2);
  EXPECT_EQ(Combo->GetItemIndex(), -1);
  EXPECT_EQ(Combo->GetText(), "");
  Combo->SetItemIndex(0);
  Combo->GetItems()->Clear();
  EXPECT_EQ(Combo->GetItemIndex(), -1);
  EXPECT_EQ(Combo->GetText(), "");
  EXPECT_TRUE(Log.empty());
}

TEST_F(ComboBoxTest, ItemsCanBeAssignedAndClearingEmptiesTheBox) {
  TStringList other;
  other.Add("one");
  other.Add("two");
  Combo->SetItemIndex(4);
  Combo->SetItems(&other);
  EXPECT_EQ(Combo->GetItems()->GetCount(), 2);
  EXPECT_EQ(Combo->GetItemIndex(), -1);
  EXPECT_EQ(Combo->GetText(), "");
  // The strings were copied, so a later addition to the source list leaves the box at two items.
  other.Add("three");
  EXPECT_EQ(Combo->GetItems()->GetCount(), 2);
  EXPECT_TRUE(Log.empty());
}

TEST_F(ComboBoxTest, OwnerDrawStylesAreKeptAndActAsDropDownList) {
  Combo->SetStyle(csOwnerDrawFixed);
  EXPECT_EQ(Combo->GetStyle(), csOwnerDrawFixed);
  EXPECT_FALSE(Combo->HasEdit());
  Type("c");
  EXPECT_EQ(Combo->GetText(), "Cherry");
}

TEST_F(ComboBoxTest, SimpleStyleShowsItsListAndSelectsOnPress) {
  Combo->SetStyle(csSimple);
  Combo->SetHeight(120);
  TComboListBox* list = Combo->GetListBox();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetParent(), Combo);
  EXPECT_EQ(list->GetTop(), 21);
  const TRect r = list->GetItemRect(3);
  // Here the list is a child of the combo box, so the box's own 10, 10 is added to the list's
  // position; Row would leave it out.
  ClickAt(10 + list->GetLeft() + r.Left + 5, 10 + list->GetTop() + r.Top + 5);
  EXPECT_EQ(Combo->GetItemIndex(), 3);
  EXPECT_EQ(Combo->GetText(), "Date");
  // The simple style's list is permanently there but does not count as dropped down.
  EXPECT_FALSE(Combo->GetDroppedDown());
  Press(VK_UP);
  EXPECT_EQ(Combo->GetText(), "Cherry");
  EXPECT_EQ(list->GetHotIndex(), 2);
}

TEST_F(ComboBoxTest, TheOpenListIsPaintedAboveOtherControls) {
  auto* edit = Place<TEdit>(10, 40, 145, 21);
  edit->SetColor(clYellow);
  Combo->SetStyle(csDropDownList);
  EXPECT_EQ(Pixel(100, 50), Rgb(clYellow));
  Press(VK_F4);
  Press(VK_DOWN);  // row 0 marked: highlighted at y 32..44
  // The list spans y 31 to 97 and so covers the edit. At y 50 lies row 1 (45 to 57), which is not
  // marked and shows the plain window colour instead of the edit's yellow.
  EXPECT_EQ(Pixel(100, 50), Rgb(clWindow));
  EXPECT_EQ(Pixel(100, 31), Rgb(clWindowFrame));  // the list's dark frame
  EXPECT_GT(CountPixels(TRect(12, 32, 150, 45), clHighlight), 100);
  Press(VK_ESCAPE);
  EXPECT_EQ(Pixel(100, 50), Rgb(clYellow));
}

TEST_F(ComboBoxTest, PaintsButtonAndFocusedDropDownListText) {
  Combo->SetStyle(csDropDownList);
  Combo->SetItemIndex(0);
  const TPoint b = Button();
  // The arrow is dark on the button face.
  EXPECT_GT(CountPixels(TRect(b.x - 5, b.y - 4, b.x + 5, b.y + 4), clBtnText), 10);
  EXPECT_EQ(Pixel(b.x, 10 + 4), Rgb(clBtnFace));
  // Focused: the text area is highlighted.
  EXPECT_GT(CountPixels(TRect(14, 14, 130, 27), clHighlight), 200);
  Application->FocusControl(Form);
  EXPECT_EQ(CountPixels(TRect(14, 14, 130, 27), clHighlight), 0);
}

}  // namespace
