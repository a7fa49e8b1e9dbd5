// The cell record: defaults, deep copying, the combo text a copy takes from
// its ItemIndex, Clear, and the item-list helpers.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "drawgridse/cell/TCell.h"
#include "drawgridse/platform/core/TStringList.h"
#include "drawgridse/platform/graphics/TFont.h"

namespace {

TEST(TCell, DefaultCellHasTheDocumentedValues) {
  TCell c;
  EXPECT_TRUE(c.Text.IsEmpty());
  EXPECT_TRUE(c.DisplayText.IsEmpty());
  EXPECT_TRUE(c.Hint.IsEmpty());
  EXPECT_FALSE(c.TextCut);
  EXPECT_FALSE(c.Activate);
  EXPECT_TRUE(c.Selectable);
  EXPECT_TRUE(c.Enabled);
  EXPECT_TRUE(c.ParentFont);
  EXPECT_FALSE(c.ShowHint);
  EXPECT_EQ(c.Style, stEdit);
  EXPECT_FALSE(c.ReadOnly);
  EXPECT_EQ(c.MaxLength, 0);
  EXPECT_EQ(c.ItemIndex, -1);
  EXPECT_FALSE(c.Sorted);
  EXPECT_EQ(c.ComboStyle, csDropDownList);
  ASSERT_NE(c.Items, nullptr);
  EXPECT_EQ(c.Items->GetCount(), 0);
  EXPECT_TRUE(c.WertList.empty());
  EXPECT_TRUE(c.PointerList.empty());
  EXPECT_EQ(c.Max, 100);
  EXPECT_EQ(c.Min, 0);
  EXPECT_EQ(c.Position, 0);
  EXPECT_EQ(c.Increment, 1);
  EXPECT_TRUE(c.Thousands);
  EXPECT_FALSE(c.Wrap);
  EXPECT_FALSE(c.CommaShow);
  EXPECT_EQ(c.CommaPostDecimalMax, 0);
  EXPECT_EQ(c.CommaPosition, 0.0);
  EXPECT_EQ(c.CommaMin, 0.0);
  EXPECT_EQ(c.CommaMax, 100.0);
  EXPECT_FALSE(c.Checked);
  EXPECT_EQ(c.GroupState, 2);
  EXPECT_FALSE(c.UserFlag);
  EXPECT_EQ(c.UserData1 | c.UserData2 | c.UserData3 | c.UserData4, 0);

  // The font is a fresh one with the toolkit's defaults.
  ASSERT_NE(c.Font, nullptr);
  TFont fresh;
  EXPECT_TRUE(c.Font->SameAttributes(fresh));
  EXPECT_EQ(c.Font->GetColor(), fresh.GetColor());
}

// The fields lie in memory in the order the record declares them; each one
// starts after the one declared before it.
TEST(TCell, FieldsAreDeclaredInTheirFixedOrder) {
  TCell c;
  const void* const Fields[] = {&c.Text,
                                &c.DisplayText,
                                &c.TextCut,
                                &c.Activate,
                                &c.Selectable,
                                &c.UserData1,
                                &c.UserData2,
                                &c.Enabled,
                                &c.ParentFont,
                                &c.Font,
                                &c.Hint,
                                &c.ShowHint,
                                &c.Style,
                                &c.ReadOnly,
                                &c.MaxLength,
                                &c.ItemIndex,
                                &c.Sorted,
                                &c.ComboStyle,
                                &c.Items,
                                &c.WertList,
                                &c.PointerList,
                                &c.Max,
                                &c.Min,
                                &c.Position,
                                &c.Increment,
                                &c.Thousands,
                                &c.Wrap,
                                &c.CommaShow,
                                &c.CommaPostDecimalMax,
                                &c.CommaPosition,
                                &c.CommaMin,
                                &c.CommaMax,
                                &c.Checked,
                                &c.GroupState,
                                &c.UserFlag,
                                &c.UserData3,
                                &c.UserData4};
  static_assert(std::size(Fields) == 37);
  for (std::size_t i = 1; i < std::size(Fields); ++i)
    EXPECT_LT(static_cast<const char*>(Fields[i - 1]), static_cast<const char*>(Fields[i])) << "field " << i;
  EXPECT_EQ(static_cast<const void*>(&c), Fields[0]);
}

// The types the record promises, so that a host's code that stores into
// them keeps its meaning (the spin range is short, the decimal values double).
TEST(TCell, FieldsHaveTheirDeclaredTypes) {
  [[maybe_unused]] TCell c;
  static_assert(std::is_same_v<decltype(c.Text), AnsiString>);
  static_assert(std::is_same_v<decltype(c.DisplayText), AnsiString>);
  // Font and Items read as pointers: ->, * and a TFont* / TStringList* of
  // the cell's own; through a const cell, read-only ones.
  static_assert(std::is_convertible_v<decltype(c.Font)&, TFont*> && std::is_same_v<decltype(&*c.Font), TFont*> &&
                std::is_same_v<decltype(c.Font.operator->()), TFont*>);
  static_assert(std::is_convertible_v<decltype(c.Items)&, TStringList*> &&
                std::is_same_v<decltype(&*c.Items), TStringList*> &&
                std::is_same_v<decltype(c.Items.operator->()), TStringList*>);
  static_assert(std::is_same_v<decltype(&*std::as_const(c).Font), const TFont*> &&
                std::is_same_v<decltype(&*std::as_const(c).Items), const TStringList*>);
  static_assert(std::is_same_v<decltype(c.Style), TCellStyle>);
  static_assert(std::is_same_v<decltype(c.ComboStyle), TComboBoxStyle>);
  static_assert(std::is_same_v<decltype(c.Max), short> && std::is_same_v<decltype(c.Min), short> &&
                std::is_same_v<decltype(c.Position), short>);
  static_assert(std::is_same_v<decltype(c.Increment), int> && std::is_same_v<decltype(c.MaxLength), int> &&
                std::is_same_v<decltype(c.ItemIndex), int> && std::is_same_v<decltype(c.GroupState), int> &&
                std::is_same_v<decltype(c.CommaPostDecimalMax), int>);
  static_assert(std::is_same_v<decltype(c.CommaPosition), double> &&
                std::is_same_v<decltype(c.CommaMin), double> && std::is_same_v<decltype(c.CommaMax), double>);
  static_assert(std::is_same_v<decltype(c.WertList.front()), TComboWert&> &&
                std::is_same_v<decltype(c.PointerList.front()), TComboPointer&>);
}

TEST(TCell, StyleAndComboStyleAreOneByteAndHoldAnyValue) {
  static_assert(sizeof(TCellStyle) == 1 && sizeof(TComboBoxStyle) == 1);
  static_assert(stReadOnlyText == 0 && stComboBox == 2 && stGroupTitle == 7);
  TCell c;
  c.Style = static_cast<TCellStyle>(200);
  TCell copy(c);
  EXPECT_EQ(static_cast<int>(copy.Style), 200);
}

int PointedTo = 0;

// A cell with a value in every copied field, none of them the default.
TCell MakeFilledCell() {
  TCell c;
  c.Text = "text";
  c.TextCut = true;
  c.Selectable = false;
  c.UserData1 = 11;
  c.UserData2 = 12;
  c.Enabled = false;
  c.ParentFont = false;
  c.Font->SetColor(clRed);
  c.Font->SetStyle(TFontStyles() << fsItalic);
  c.Font->SetSize(14);
  c.Hint = "hint";
  c.ShowHint = true;
  c.Style = stSpinEdit;
  c.ReadOnly = true;
  c.MaxLength = 9;
  c.ItemIndex = 1;
  c.Sorted = true;
  c.ComboStyle = csSimple;
  c.Items->Add("i0");
  c.Items->Add("i1");
  c.AddObject("w0", 5);
  c.AddObject("p0", &PointedTo);
  c.Max = 50;
  c.Min = -5;
  c.Position = 7;
  c.Increment = 3;
  c.Thousands = false;
  c.Wrap = true;
  c.CommaShow = true;
  c.CommaPostDecimalMax = 2;
  c.CommaPosition = 1.5;
  c.CommaMin = -1.0;
  c.CommaMax = 9.5;
  c.Checked = true;
  c.GroupState = 3;
  c.UserFlag = true;
  c.UserData3 = 13;
  c.UserData4 = 14;
  return c;
}

void ExpectSameContent(const TCell& a, const TCell& b) {
  EXPECT_EQ(a.Text, b.Text);
  EXPECT_EQ(a.TextCut, b.TextCut);
  EXPECT_EQ(a.Selectable, b.Selectable);
  EXPECT_EQ(a.UserData1, b.UserData1);
  EXPECT_EQ(a.UserData2, b.UserData2);
  EXPECT_EQ(a.Enabled, b.Enabled);
  EXPECT_EQ(a.ParentFont, b.ParentFont);
  EXPECT_TRUE(a.Font->SameAttributes(*b.Font));
  EXPECT_EQ(a.Font->GetColor(), b.Font->GetColor());
  EXPECT_EQ(a.Hint, b.Hint);
  EXPECT_EQ(a.ShowHint, b.ShowHint);
  EXPECT_EQ(a.Style, b.Style);
  EXPECT_EQ(a.ReadOnly, b.ReadOnly);
  EXPECT_EQ(a.MaxLength, b.MaxLength);
  EXPECT_EQ(a.ItemIndex, b.ItemIndex);
  EXPECT_EQ(a.Sorted, b.Sorted);
  EXPECT_EQ(a.ComboStyle, b.ComboStyle);
  EXPECT_TRUE(a.Items->Equals(b.Items));
  ASSERT_EQ(a.WertList.size(), b.WertList.size());
  for (std::size_t i = 0; i < a.WertList.size(); ++i) {
    EXPECT_EQ(a.WertList[i].Text, b.WertList[i].Text);
    EXPECT_EQ(a.WertList[i].Wert, b.WertList[i].Wert);
  }
  ASSERT_EQ(a.PointerList.size(), b.PointerList.size());
  for (std::size_t i = 0; i < a.PointerList.size(); ++i) {
    EXPECT_EQ(a.PointerList[i].Text, b.PointerList[i].Text);
    EXPECT_EQ(a.PointerList[i].Pointer, b.PointerList[i].Pointer);
  }
  EXPECT_EQ(a.Max, b.Max);
  EXPECT_EQ(a.Min, b.Min);
  EXPECT_EQ(a.Position, b.Position);
  EXPECT_EQ(a.Increment, b.Increment);
  EXPECT_EQ(a.Thousands, b.Thousands);
  EXPECT_EQ(a.Wrap, b.Wrap);
  EXPECT_EQ(a.CommaShow, b.CommaShow);
  EXPECT_EQ(a.CommaPostDecimalMax, b.CommaPostDecimalMax);
  EXPECT_EQ(a.CommaPosition, b.CommaPosition);
  EXPECT_EQ(a.CommaMin, b.CommaMin);
  EXPECT_EQ(a.CommaMax, b.CommaMax);
  EXPECT_EQ(a.Checked, b.Checked);
  EXPECT_EQ(a.GroupState, b.GroupState);
  EXPECT_EQ(a.UserFlag, b.UserFlag);
  EXPECT_EQ(a.UserData3, b.UserData3);
  EXPECT_EQ(a.UserData4, b.UserData4);
}

TEST(TCell, CopyConstructorCopiesEveryFieldButActivateAndDisplayText) {
  TCell src = MakeFilledCell();
  src.Activate = true;
  src.DisplayText = "te...";
  TCell copy(src);
  ExpectSameContent(copy, src);
  EXPECT_FALSE(copy.Activate);
  EXPECT_TRUE(src.Activate);
  EXPECT_TRUE(copy.DisplayText.IsEmpty());
  EXPECT_NE(copy.Font, src.Font);
  EXPECT_NE(copy.Items, src.Items);
}

// Both assignment forms give the target the source's content but keep the
// target's own font object and its own DisplayText.
TEST(TCell, AssignmentKeepsOwnFontObjectAndDisplayText) {
  for (const bool byPointer : {true, false}) {
    SCOPED_TRACE(byPointer ? "operator=(const TCell*)" : "operator=(const TCell&)");
    TCell src = MakeFilledCell();
    src.Activate = true;
    src.DisplayText = "from source";
    TCell target;
    target.DisplayText = "own";
    target.Activate = true;
    target.Items->Add("old item");
    target.AddObject("old wert", 99);
    TFont* ownFont = target.Font;
    TStringList* ownItems = target.Items;

    TCell& result = byPointer ? (target = &src) : (target = src);

    EXPECT_EQ(&result, &target);
    ExpectSameContent(target, src);
    EXPECT_FALSE(target.Activate);
    EXPECT_TRUE(src.Activate);
    EXPECT_EQ(target.DisplayText, "own");
    EXPECT_EQ(target.Font, ownFont);
    EXPECT_EQ(target.Font->GetColor(), clRed);
    EXPECT_EQ(target.Items, ownItems);
  }
}

TEST(TCell, SelfAssignmentChangesNothing) {
  TCell c = MakeFilledCell();
  c.DisplayText = "shown";
  c.Activate = true;
  c.Style = stComboBox;  // a copy would replace Text with the combo text
  c = &c;
  const TCell& same = c;
  c = same;
  EXPECT_TRUE(c.Activate);
  EXPECT_EQ(c.Text, "text");
  EXPECT_EQ(c.DisplayText, "shown");
  EXPECT_EQ(c.Items->GetCount(), 2);
  EXPECT_EQ(c.WertList.size(), 1u);
}

TEST(TCell, AssignmentFromNullPointerDoesNothing) {
  TCell c = MakeFilledCell();
  c.Activate = true;
  const TCell* none = nullptr;
  TCell& result = (c = none);
  EXPECT_EQ(&result, &c);
  EXPECT_TRUE(c.Activate);
  ExpectSameContent(c, MakeFilledCell());
}

// The copies must never share a font or a string list: a change on one side
// stays there, and destroying one side leaves the other whole (under ASan a
// shared object would be a use after free or a double delete).
TEST(TCell, CopiesAreIndependentOfTheirSource) {
  auto src = std::make_unique<TCell>();
  src->Font->SetColor(clBlue);
  src->Items->Add("a");
  src->AddObject("w", 1);
  src->AddObject("p", nullptr);

  auto copy = std::make_unique<TCell>(*src);
  TCell assigned;
  assigned = *src;

  copy->Font->SetColor(clGreen);
  copy->Items->Add("b");
  copy->AddObject("w2", 2);
  EXPECT_EQ(src->Font->GetColor(), clBlue);
  EXPECT_EQ(src->Items->GetCount(), 1);
  EXPECT_EQ(src->WertList.size(), 1u);

  src.reset();
  EXPECT_EQ(copy->Font->GetColor(), clGreen);
  EXPECT_EQ(copy->Items->Get(0), "a");
  EXPECT_EQ(copy->WertList[1].Text, "w2");
  EXPECT_EQ(assigned.Font->GetColor(), clBlue);
  EXPECT_EQ(assigned.Items->Get(0), "a");
  EXPECT_EQ(assigned.PointerList[0].Text, "p");

  copy.reset();
  EXPECT_EQ(assigned.Items->GetCount(), 1);
}

// Cells that have not changed their font or list share one of each, and
// reading them through a const cell keeps it so; a change gives that cell
// its own, and a copy of a cell whose own font and list hold nothing but the
// defaults shares again.
TEST(TCell, DefaultCellsShareTheirFontAndListUntilOneIsChanged) {
  TCell a;
  TCell b;
  const TCell& ca = a;
  const TCell& cb = b;
  const TFont* SharedFont = ca.Font;
  const TStringList* SharedItems = ca.Items;
  EXPECT_EQ(cb.Font, SharedFont);
  EXPECT_EQ(cb.Items, SharedItems);

  EXPECT_EQ(ca.Font->GetColor(), TFont().GetColor());
  EXPECT_EQ(ca.Items->GetCount(), 0);
  EXPECT_EQ(ca.GetComboBoxText(0), "");
  a.Clear();
  EXPECT_EQ(ca.Font, SharedFont);
  EXPECT_EQ(ca.Items, SharedItems);

  a.Font->SetColor(clRed);
  b.Items->Add("x");
  EXPECT_NE(ca.Font, SharedFont);
  EXPECT_EQ(ca.Font->GetColor(), clRed);
  EXPECT_EQ(ca.Items, SharedItems);
  EXPECT_EQ(cb.Font, SharedFont);
  EXPECT_EQ(cb.Font->GetColor(), TFont().GetColor());
  EXPECT_EQ(cb.Items->GetCount(), 1);
  const TCell Fresh;
  EXPECT_EQ(Fresh.Font->GetColor(), TFont().GetColor());
  EXPECT_EQ(Fresh.Items->GetCount(), 0);

  TCell Touched;
  Touched.Font->GetColor();  // a non-const way in: the cell's own font
  Touched.Items->Clear();
  const TCell Copy(Touched);
  EXPECT_EQ(Copy.Font, SharedFont);
  EXPECT_EQ(Copy.Items, SharedItems);
}

// A copy never shares a change with its original, whichever of the two is
// changed afterwards: while both are still on the shared font and list, and
// when the original had its own.
TEST(TCell, ACopyAndItsOriginalNeverShareAChange) {
  enum TWay { ByConstructor, ByAssignment, ByPointer };
  for (const TWay Way : {ByConstructor, ByAssignment, ByPointer})
    for (const bool OwnFirst : {false, true})
      for (const bool ChangeCopy : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "way " << Way << (OwnFirst ? ", own font and list" : ", shared")
                                          << (ChangeCopy ? ", copy changed" : ", original changed"));
        TCell Original;
        if (OwnFirst) {
          Original.Font->SetColor(clBlue);
          Original.Items->Add("a");
        }
        const TColor Color = std::as_const(Original).Font->GetColor();
        const int Count = std::as_const(Original).Items->GetCount();
        std::optional<TCell> Copy;
        if (Way == ByConstructor) {
          Copy.emplace(Original);
        } else {
          Copy.emplace();
          if (Way == ByAssignment) *Copy = Original;
          else *Copy = &Original;
        }

        TCell& Changed = ChangeCopy ? *Copy : Original;
        const TCell& Other = ChangeCopy ? Original : *Copy;
        Changed.Font->SetColor(clGreen);
        Changed.Items->Add("b");
        EXPECT_EQ(Other.Font->GetColor(), Color);
        EXPECT_EQ(Other.Items->GetCount(), Count);
        EXPECT_EQ(std::as_const(Changed).Font->GetColor(), clGreen);
        EXPECT_EQ(std::as_const(Changed).Items->GetCount(), Count + 1);
      }
}

// An assignment keeps the target's own font and list objects even from a
// source on the shared ones: a TFont* that host code holds stays the cell's.
TEST(TCell, AssignmentFromADefaultCellKeepsTheTargetsOwnObjects) {
  TCell Target = MakeFilledCell();
  TFont* Font = Target.Font;
  TStringList* Items = Target.Items;
  const TCell Default;
  Target = Default;
  EXPECT_EQ(Target.Font, Font);
  EXPECT_EQ(Target.Items, Items);
  EXPECT_TRUE(Target.Font->SameAttributes(*Default.Font));
  EXPECT_EQ(Target.Font->GetColor(), Default.Font->GetColor());
  EXPECT_EQ(Target.Items->GetCount(), 0);
}

// The store moves its cells when it grows: the record takes its own font and
// list along (what host code holds of them stays valid), keeps every field,
// and otherwise ends up as a copy would: no pending activation, no
// DisplayText, a combo cell's Text from its item. The cell moved from is
// left whole, on the shared font and list.
TEST(TCell, AMovedCellTakesItsFontAndListAlongAndFollowsTheCopyRules) {
  static_assert(std::is_nothrow_move_constructible_v<TCell>, "the store moves cells only if that cannot throw");
  TCell Filled = MakeFilledCell();
  Filled.Activate = true;
  Filled.DisplayText = "te...";
  const TCell Expected(Filled);
  TFont* Font = Filled.Font;
  TStringList* Items = Filled.Items;
  const TCell Moved(std::move(Filled));
  ExpectSameContent(Moved, Expected);
  EXPECT_EQ(Moved.Font, Font);
  EXPECT_EQ(Moved.Items, Items);
  EXPECT_FALSE(Moved.Activate);
  EXPECT_TRUE(Moved.DisplayText.IsEmpty());

  const TCell Fresh;
  EXPECT_EQ(std::as_const(Filled).Font, Fresh.Font);
  EXPECT_EQ(std::as_const(Filled).Items, Fresh.Items);
  EXPECT_TRUE(Filled.WertList.empty());
  EXPECT_TRUE(Filled.PointerList.empty());

  TCell Combo;
  Combo.Style = stComboBox;
  Combo.AddObject("a", 1);
  Combo.AddObject("b", 2);
  Combo.ItemIndex = 1;
  Combo.Text = "typed";
  const TCell MovedCombo(std::move(Combo));
  EXPECT_EQ(MovedCombo.Text, "b");
}

TEST(TCell, CopyTakesOnlyTheStringsOfItems) {
  TStringList attached;
  TCell src;
  src.Items->AddObject("with object", &attached);
  TCell copy(src);
  TCell assigned;
  assigned = src;
  EXPECT_EQ(copy.Items->Get(0), "with object");
  EXPECT_EQ(copy.Items->GetObject(0), nullptr);
  EXPECT_EQ(assigned.Items->GetObject(0), nullptr);
  EXPECT_EQ(src.Items->GetObject(0), &attached);
}

// The text a copy ends up with, by style, item source and ItemIndex.
struct ComboCopyCase {
  const char* Name;
  TCellStyle Style;
  bool WertItems;     // WertList "a"->1, "b"->2
  bool PointerItems;  // PointerList "pa", "pb"
  bool PlainItems;    // Items "a", "b"
  int ItemIndex;
  const char* Expected;
};

class TCellComboCopy : public ::testing::TestWithParam<ComboCopyCase> {};

TEST_P(TCellComboCopy, TextFollowsItemIndexForComboCells) {
  const ComboCopyCase& k = GetParam();
  int dummy = 0;
  TCell src;
  src.Style = k.Style;
  src.Text = "x";
  src.ItemIndex = k.ItemIndex;
  if (k.WertItems) {
    src.AddObject("a", 1);
    src.AddObject("b", 2);
  }
  if (k.PointerItems) {
    src.AddObject("pa", &dummy);
    src.AddObject("pb", nullptr);
  }
  if (k.PlainItems) {
    src.Items->Add("a");
    src.Items->Add("b");
  }
  TCell copy(src);
  TCell assigned;
  assigned = &src;
  EXPECT_EQ(copy.Text, k.Expected);
  EXPECT_EQ(assigned.Text, k.Expected);
  EXPECT_EQ(src.Text, "x");
  EXPECT_EQ(copy.ItemIndex, k.ItemIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TCellComboCopy,
    ::testing::Values(ComboCopyCase{"WertSecond", stComboBox, true, false, false, 1, "b"},
                      ComboCopyCase{"WertNoSelectionReadsFirst", stComboBox, true, false, false, -1, "a"},
                      ComboCopyCase{"WertPastEndIsEmpty", stComboBox, true, false, false, 5, ""},
                      ComboCopyCase{"WertExactlyAtEndIsEmpty", stComboBox, true, false, false, 2, ""},
                      ComboCopyCase{"WertWinsOverPointerAndItems", stComboBox, true, true, true, 0, "a"},
                      ComboCopyCase{"PointerWhenNoWert", stComboBox, false, true, true, 1, "pb"},
                      ComboCopyCase{"PointerNoSelectionReadsFirst", stComboBox, false, true, false, -1, "pa"},
                      ComboCopyCase{"ItemsSecond", stComboBox, false, false, true, 1, "b"},
                      ComboCopyCase{"ItemsNoSelectionIsEmpty", stComboBox, false, false, true, -1, ""},
                      ComboCopyCase{"ItemsPastEndIsEmpty", stComboBox, false, false, true, 2, ""},
                      ComboCopyCase{"NoItemsAtAllIsEmpty", stComboBox, false, false, false, 0, ""},
                      ComboCopyCase{"EditKeepsText", stEdit, true, false, false, 1, "x"},
                      ComboCopyCase{"EditKeepsTextNoSelection", stEdit, true, false, false, -1, "x"},
                      ComboCopyCase{"EditKeepsTextPastEnd", stEdit, true, false, false, 5, "x"},
                      ComboCopyCase{"EditKeepsTextItemsOnly", stEdit, false, false, true, -1, "x"}),
    [](const ::testing::TestParamInfo<ComboCopyCase>& Case) { return std::string(Case.param.Name); });

TEST(TCell, GetComboBoxTextStepsThroughTheSourceInForce) {
  TCell c;
  c.Items->Add("i0");
  EXPECT_EQ(c.GetComboBoxText(0), "i0");
  EXPECT_EQ(c.GetComboBoxText(-1), "");
  c.AddObject("p0", nullptr);
  c.AddObject("p1", nullptr);
  EXPECT_EQ(c.GetComboBoxText(0), "p0");
  EXPECT_EQ(c.GetComboBoxText(-7), "p0");
  EXPECT_EQ(c.GetComboBoxText(1), "p1");
  EXPECT_EQ(c.GetComboBoxText(2), "");
  c.AddObject("w0", 0);
  EXPECT_EQ(c.GetComboBoxText(1), "");
  EXPECT_EQ(c.GetComboBoxText(0), "w0");
}

TEST(TCell, AddObjectAppendsAndLeavesTextAndItemIndex) {
  TCell c;
  c.Text = "t";
  c.ItemIndex = 4;
  int target = 0;
  c.AddObject("one", 1);
  c.AddObject("two", 2);
  c.AddObject("ptr", &target);
  c.AddObject("null", nullptr);
  ASSERT_EQ(c.WertList.size(), 2u);
  EXPECT_EQ(c.WertList[0].Text, "one");
  EXPECT_EQ(c.WertList[1].Wert, 2);
  ASSERT_EQ(c.PointerList.size(), 2u);
  EXPECT_EQ(c.PointerList[0].Pointer, &target);
  EXPECT_EQ(c.PointerList[1].Pointer, nullptr);
  EXPECT_EQ(c.Text, "t");
  EXPECT_EQ(c.ItemIndex, 4);
}

TEST(TCell, AddObjectItemIndexTakesTheLastMatch) {
  TCell c;
  c.ItemIndex = 9;
  c.AddObjectItemIndex(7);  // empty list: nothing
  EXPECT_EQ(c.ItemIndex, 9);

  c.AddObject("a", 7);
  c.AddObject("b", 3);
  c.AddObject("c", 7);
  c.AddObjectItemIndex(7);
  EXPECT_EQ(c.ItemIndex, 2);
  c.AddObjectItemIndex(3);
  EXPECT_EQ(c.ItemIndex, 1);
  c.AddObjectItemIndex(8);  // absent: unchanged
  EXPECT_EQ(c.ItemIndex, 1);
}

TEST(TCell, AddObjectItemIndexByPointerTakesTheLastMatch) {
  int x = 0, y = 0;
  TCell c;
  c.ItemIndex = 5;
  c.AddObjectItemIndex(&x);
  EXPECT_EQ(c.ItemIndex, 5);
  c.AddObject("a", &x);
  c.AddObject("b", &y);
  c.AddObject("c", &x);
  c.AddObject("d", &y);
  c.AddObjectItemIndex(&x);
  EXPECT_EQ(c.ItemIndex, 2);
  c.AddObjectItemIndex(static_cast<void*>(nullptr));
  EXPECT_EQ(c.ItemIndex, 2);
  // Values of WertList do not count for the pointer form.
  c.AddObject("w", 0);
  c.AddObjectItemIndex(&y);
  EXPECT_EQ(c.ItemIndex, 3);
}

TEST(TCell, ClearResetsAllButDisplayTextFontMaxLengthAndUserData4) {
  TCell c = MakeFilledCell();
  c.Activate = true;
  c.DisplayText = "shown";
  c.MaxLength = 10;
  c.UserData4 = 5;
  c.Font->SetStyle(TFontStyles() << fsBold);
  TFont* font = c.Font;
  TStringList* items = c.Items;

  c.Clear();

  EXPECT_EQ(c.MaxLength, 10);
  EXPECT_EQ(c.UserData4, 5);
  EXPECT_EQ(c.Font, font);
  EXPECT_TRUE(c.Font->GetStyle().Contains(fsBold));
  EXPECT_EQ(c.Font->GetColor(), clRed);
  EXPECT_EQ(c.DisplayText, "shown");
  EXPECT_EQ(c.Items, items);

  // Everything else is as in a new cell, with the kept fields laid over it.
  TCell fresh;
  fresh.MaxLength = 10;
  fresh.UserData4 = 5;
  fresh.Font->Assign(c.Font);
  ExpectSameContent(c, fresh);
  EXPECT_FALSE(c.Activate);
  EXPECT_EQ(c.Style, stEdit);
  EXPECT_EQ(c.Items->GetCount(), 0);
  EXPECT_TRUE(c.WertList.empty());
  EXPECT_TRUE(c.PointerList.empty());
}

}  // namespace
