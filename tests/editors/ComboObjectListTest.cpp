// TDrawGridSEComboBox's object lists: filling from TComboWert and
// TComboPointer entries, and reading the value behind the item the user
// chose (by keys and by mouse) or behind a named text.
#include <list>

#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/platform/core/TStrings.h"
#include "drawgridse/platform/stdctrls/TComboListBox.h"
#include "tests/editors/EditorTestForm.h"

namespace {

// Checks how the combo box keeps a list of entries behind its shown items and finds the value for
// a text again. A test fills it with SetObjectList, chooses an item by keys or mouse, and asks
// ItemValue, which returns false and leaves its argument untouched when no entry matches. Values
// and pointers have separate lists, and filling one empties the other. The look-up goes by text
// and not by item position, which decides the results for duplicate and sorted items.
TComboList<TComboWert> Werte(std::initializer_list<std::pair<const char*, int>> Entries) {
  TComboList<TComboWert> list;
  for (auto [text, wert] : Entries) list.push_back(TComboWert(text, wert));
  return list;
}

// Reads the items in the order they are shown, which differs from the order of the stored entries
// once the combo box sorts.
std::vector<AnsiString> ItemTexts(TComboBox* Combo) {
  std::vector<AnsiString> texts;
  for (int i = 0; i < Combo->GetItems()->GetCount(); ++i) texts.push_back(Combo->GetItems()->Get(i));
  return texts;
}

// The tests compare just the addresses and never read the ints. Being global, they outlive each
// combo box that stores a pointer to them.
int A = 0, B = 0, C = 0;  // the pointers' targets

class ComboObjectList : public EditorTestForm {
protected:
  void SetUp() override {
    EditorTestForm::SetUp();
    Combo = Place<TDrawGridSEComboBox>(10, 10, 150, 21);
    Combo->SetStyle(csDropDownList);
  }
  // The user picks item Index: the first Down selects item 0.
  void ChooseByKeys(int Index) {
    Combo->SetFocus();
    // Starting from no selection makes the count independent of earlier choices: for Index 1 the
    // loop presses Down twice, going from -1 to 0 to 1.
    Combo->SetItemIndex(-1);
    for (int i = 0; i <= Index; ++i) Press(VK_DOWN);
    // A failed ASSERT leaves this helper but not the test that called it, so the test's later
    // checks still run.
    ASSERT_EQ(Combo->GetItemIndex(), Index);
  }
  TDrawGridSEComboBox* Combo = nullptr;
};

TEST_F(ComboObjectList, AFillShowsTheEntriesTextsAndEmptiesTheOtherList) {
  // The pointer list is filled first so that the check for an empty one further down has something
  // to prove.
  TComboList<TComboPointer> pointers;
  pointers.push_back(TComboPointer("p", &A));
  Combo->SetObjectList(pointers);
  Combo->SetObjectList(Werte({{"one", 1}, {"two", 2}, {"three", 3}}));
  EXPECT_EQ(ItemTexts(Combo), (std::vector<AnsiString>{"one", "two", "three"}));
  TComboList<TComboPointer> gotPointers;
  Combo->GetObjectList(gotPointers);
  EXPECT_TRUE(gotPointers.empty());
  TComboList<TComboWert> gotWerte;
  Combo->GetObjectList(gotWerte);
  ASSERT_EQ(gotWerte.size(), 3u);
  EXPECT_EQ(gotWerte[2].Text, "three");
  EXPECT_EQ(gotWerte[2].Wert, 3);

  ChooseByKeys(1);
  int value = 0;
  EXPECT_TRUE(Combo->ItemValue(value));
  EXPECT_EQ(value, 2);
  // Preset to an address that no entry holds, so a failed look-up that wrote to its argument, even
  // a null, would be noticed.
  void* pointer = &C;
  EXPECT_FALSE(Combo->ItemValue(pointer));
  EXPECT_EQ(pointer, &C);
}

TEST_F(ComboObjectList, APointerFillEmptiesTheValueList) {
  Combo->SetObjectList(Werte({{"w", 9}}));
  TComboList<TComboPointer> pointers;
  pointers.push_back(TComboPointer("a", &A));
  pointers.push_back(TComboPointer("b", &B));
  Combo->SetObjectList(pointers);
  EXPECT_EQ(ItemTexts(Combo), (std::vector<AnsiString>{"a", "b"}));
  ChooseByKeys(1);
  void* pointer = nullptr;
  EXPECT_TRUE(Combo->ItemValue(pointer));
  EXPECT_EQ(pointer, &B);
  int value = -5;
  // Item "b" is still selected here, but its text is now backed by the pointer list alone, so
  // asking for an int fails.
  EXPECT_FALSE(Combo->ItemValue(value));
  EXPECT_FALSE(Combo->ItemValue("w", value));
  EXPECT_EQ(value, -5);
  EXPECT_TRUE(Combo->ItemValue("a", pointer));
  EXPECT_EQ(pointer, &A);
}

TEST_F(ComboObjectList, TheFirstEntryWithATextWinsForEitherItem) {
  Combo->SetObjectList(Werte({{"same", 1}, {"other", 5}, {"same", 2}}));
  EXPECT_EQ(ItemTexts(Combo), (std::vector<AnsiString>{"same", "other", "same"}));
  // Items 0 and 2 both read "same". Since the look-up searches by text from the front, choosing
  // item 2 also gives 1, not the 2 that was stored with it.
  for (int index : {0, 2}) {
    ChooseByKeys(index);
    int value = 0;
    EXPECT_TRUE(Combo->ItemValue(value));
    EXPECT_EQ(value, 1) << "item " << index;
  }
  int value = 0;
  EXPECT_TRUE(Combo->ItemValue("same", value));
  EXPECT_EQ(value, 1);
}

TEST_F(ComboObjectList, AChoiceByMouseIsLookedUpToo) {
  Combo->SetObjectList(Werte({{"red", 10}, {"green", 20}, {"blue", 30}}));
  ClickOn(Combo);
  ASSERT_TRUE(Combo->GetDroppedDown());
  const int itemHeight = Combo->GetItemHeight();
  const TPoint list = Combo->GetListBox()->GetFormOffset();
  // Aims at the middle of the third row: an offset of 2, two whole rows, then half a row. With
  // rows 16 high that is 2 + 32 + 8 = 42 below the top of the list.
  TestInput::Click(Form, list.x + 20, list.y + 2 + itemHeight * 2 + itemHeight / 2);
  ASSERT_EQ(Combo->GetText(), "blue");
  int value = 0;
  EXPECT_TRUE(Combo->ItemValue(value));
  EXPECT_EQ(value, 30);
}

TEST_F(ComboObjectList, NoSelectionLooksUpTheEmptyText) {
  Combo->SetObjectList(Werte({{"x", 1}}));
  // An index of -1 does not fail by itself; the search still runs. The first list has no matching
  // entry, while the second one has and gives 7.
  Combo->SetItemIndex(-1);
  int value = 0;
  EXPECT_FALSE(Combo->ItemValue(value));
  Combo->SetObjectList(Werte({{"x", 1}, {"", 7}}));
  Combo->SetItemIndex(-1);
  EXPECT_TRUE(Combo->ItemValue(value));
  EXPECT_EQ(value, 7);
}

TEST_F(ComboObjectList, AnEmptyListShowsNothingAndFindsNothing) {
  Combo->SetObjectList(Werte({{"x", 1}}));
  Combo->SetObjectList(TComboList<TComboWert>());
  EXPECT_EQ(Combo->GetItems()->GetCount(), 0);
  int value = 0;
  void* pointer = nullptr;
  EXPECT_FALSE(Combo->ItemValue(value));
  EXPECT_FALSE(Combo->ItemValue(pointer));
  EXPECT_FALSE(Combo->ItemValue("x", value));
  EXPECT_FALSE(Combo->ItemValue("", pointer));
}

TEST_F(ComboObjectList, TextsAreComparedExactly) {
  Combo->SetObjectList(Werte({{"Apple", 1}, {"Apple pie", 2}}));
  int value = 0;
  EXPECT_FALSE(Combo->ItemValue("apple", value));
  // "Appl" is the start of both entries, and "Apple" is the start of "Apple pie", yet a partial
  // match in either direction does not count.
  EXPECT_FALSE(Combo->ItemValue("Appl", value));
  EXPECT_TRUE(Combo->ItemValue("Apple pie", value));
  EXPECT_EQ(value, 2);
}

TEST_F(ComboObjectList, TheControlKeepsItsOwnCopy) {
  auto list = Werte({{"a", 1}, {"b", 2}});
  Combo->SetObjectList(list);
  // The caller's list is changed, extended and emptied after the fill. Had the control kept a
  // reference to it, "a" would no longer give 1.
  list[0].Wert = 99;
  list.push_back(TComboWert("c", 3));
  list.clear();
  int value = 0;
  EXPECT_TRUE(Combo->ItemValue("a", value));
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(Combo->ItemValue("c", value));
}

TEST_F(ComboObjectList, RefillingAndReadingBackReplaceRatherThanAppend) {
  Combo->SetObjectList(Werte({{"a", 1}, {"b", 2}}));
  Combo->SetObjectList(Werte({{"c", 3}}));
  EXPECT_EQ(ItemTexts(Combo), std::vector<AnsiString>{"c"});
  int value = 0;
  EXPECT_FALSE(Combo->ItemValue("a", value));
  // Starts with two entries, so that a size of 1 afterwards shows they were replaced.
  auto got = Werte({{"old", 0}, {"older", 0}});
  Combo->GetObjectList(got);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Text, "c");
}

// A host that keeps its entries in std::lists fills and reads back the same way.
TEST_F(ComboObjectList, StandardListsFillAndReadBackAlike) {
  std::list<TComboWert> werte{TComboWert("x", 1), TComboWert("y", 2)};
  Combo->SetObjectList(werte);
  werte.clear();
  EXPECT_EQ(ItemTexts(Combo), (std::vector<AnsiString>{"x", "y"}));
  std::list<TComboWert> gotWerte{TComboWert("old", 0)};
  Combo->GetObjectList(gotWerte);
  ASSERT_EQ(gotWerte.size(), 2u);
  EXPECT_EQ(gotWerte.back().Text, "y");
  EXPECT_EQ(gotWerte.back().Wert, 2);

  std::list<TComboPointer> pointers{TComboPointer("p", &A), TComboPointer("q", &B)};
  Combo->SetObjectList(pointers);
  EXPECT_EQ(ItemTexts(Combo), (std::vector<AnsiString>{"p", "q"}));
  // gotWerte still holds "x" and "y" from the earlier read, so reading the value list that the
  // pointer fill emptied must clear it.
  Combo->GetObjectList(gotWerte);
  EXPECT_TRUE(gotWerte.empty());
  std::list<TComboPointer> gotPointers;
  Combo->GetObjectList(gotPointers);
  ASSERT_EQ(gotPointers.size(), 2u);
  EXPECT_EQ(gotPointers.front().Pointer, &A);
  ChooseByKeys(1);
  void* pointer = nullptr;
  EXPECT_TRUE(Combo->ItemValue(pointer));
  EXPECT_EQ(pointer, &B);
}

// Named look-ups go by the stored entries alone; the shown items may differ.
TEST_F(ComboObjectList, NamedLookUpsIgnoreTheShownItems) {
  Combo->SetObjectList(Werte({{"b", 2}, {"a", 1}, {"c", 3}}));
  Combo->SetSorted(true);
  EXPECT_EQ(ItemTexts(Combo), (std::vector<AnsiString>{"a", "b", "c"}));
  // Stored as b, a, c but shown as a, b, c. Using the shown index 0 on the stored entries would
  // give 2; going by the text "a" gives 1.
  ChooseByKeys(0);
  int value = 0;
  EXPECT_TRUE(Combo->ItemValue(value));
  EXPECT_EQ(value, 1);
  // Removes "c" from the shown items, while its stored entry stays and is still found by name.
  Combo->GetItems()->Delete(2);
  EXPECT_TRUE(Combo->ItemValue("c", value));
  EXPECT_EQ(value, 3);
}

}  // namespace
