// The key-forwarding controls' offer of keys to an owner that moves between
// cells (OnCellKey, NavigationKeys) driven by real keys; the composites pass
// both on, the combo box keeps the keys of its open list, and the spin edit
// steps by the wheel with WheelSteps. Without them nothing changes.
#include "drawgridse/editors/TDrawGridSEButton.h"
#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/core/TStrings.h"
#include "tests/editors/EditorTestForm.h"

namespace {

bool IsModifierKey(Word Key) { return Key == VK_SHIFT || Key == VK_CONTROL || Key == VK_MENU; }

template <class T>
class CellKeys : public EditorTestForm {
protected:
  void SetUp() override {
    EditorTestForm::SetUp();
    Control = Place<T>(10, 10, 120, 24);
    Other = Place<TDrawGridSEEdit>(10, 150, 100, 24);
    Control->SetTabStop(true);
    Other->SetTabStop(true);
    Control->OnKeyDown = TKeyEvent([this](TObject*, Word& Key, TShiftState) {
      if (!IsModifierKey(Key)) BaseKeys.push_back(Key);
    });
    Control->SetFocus();
  }
  // The owner takes Down, F2 and Return, and leaves every other key.
  void TakeSomeKeys() {
    Control->OnCellKey = TKeyEvent([this](TObject* Sender, Word& Key, TShiftState Shift) {
      EXPECT_EQ(Sender, Control);
      if (!IsModifierKey(Key)) Offered.push_back({Key, Shift});
      if (Key == VK_DOWN || Key == VK_F2 || Key == VK_RETURN) Key = 0;
    });
  }

  T* Control = nullptr;
  TDrawGridSEEdit* Other = nullptr;
  std::vector<Word> BaseKeys;
  std::vector<std::pair<Word, TShiftState>> Offered;
};

using CellKeyTypes =
    ::testing::Types<TDrawGridSEEdit, TDrawGridSECheckBox, TDrawGridSEComboBox, TDrawGridSEButton>;
TYPED_TEST_SUITE(CellKeys, CellKeyTypes);

// Every key but Tab is offered with its modifiers; a key taken reaches
// neither the base control nor the control's own table, one left goes on.
TYPED_TEST(CellKeys, EveryKeyButTabIsOfferedFirst) {
  this->TakeSomeKeys();
  int Tabs = 0;
  this->Control->OnTabDown = TKeyEvent([&](TObject*, Word&, TShiftState) { ++Tabs; });
  this->Press(VK_F2, TShiftState() << ssShift);
  this->Press('Q', TShiftState() << ssCtrl);
  this->Press(VK_TAB);
  ASSERT_EQ(this->Offered.size(), 2u);
  EXPECT_EQ(this->Offered[0], (std::pair<Word, TShiftState>{VK_F2, TShiftState() << ssShift}));
  EXPECT_EQ(this->Offered[1], (std::pair<Word, TShiftState>{'Q', TShiftState() << ssCtrl}));
  EXPECT_EQ(Tabs, 1);
  EXPECT_EQ(this->BaseKeys, std::vector<Word>{'Q'});
}

// NavigationKeys claims the arrows, Return and Escape from the form's
// navigation on top of the control's own code; without it the code is the
// classic one and the form moves the focus on an arrow the control does
// not claim.
TYPED_TEST(CellKeys, NavigationKeysClaimTheArrowsReturnAndEscape) {
  const LRESULT Classic = this->Control->Perform(WM_GETDLGCODE, 0, 0);
  this->Control->SetNavigationKeys(true);
  EXPECT_EQ(this->Control->Perform(WM_GETDLGCODE, 0, 0), Classic | DLGC_WANTARROWS | DLGC_WANTALLKEYS);
  this->TakeSomeKeys();
  for (Word K : {VK_RIGHT, VK_DOWN, VK_RETURN, VK_ESCAPE}) this->Press(K);
  EXPECT_EQ(this->Focused(), this->Control);
  ASSERT_EQ(this->Offered.size(), 4u);
  EXPECT_EQ(this->Offered[0].first, VK_RIGHT);
  EXPECT_EQ(this->Offered[2].first, VK_RETURN);
  EXPECT_EQ(this->Offered[3].first, VK_ESCAPE);
  EXPECT_EQ(this->BaseKeys, (std::vector<Word>{VK_RIGHT, VK_ESCAPE})) << "the keys left reach the base";
  this->Control->SetNavigationKeys(false);
  EXPECT_EQ(this->Control->Perform(WM_GETDLGCODE, 0, 0), Classic);
}

// The composites offer their edit's keys (and the "..." button's) as their
// own, and pass NavigationKeys on to the parts that take keys.
TEST_F(EditorTestForm, CompositesOfferTheirPartsKeysAsTheirOwn) {
  auto* EditBtn = Place<TEditBtn>(10, 10, 150, 24);
  auto* Spin = Place<TRaSpinEdit>(10, 60, 150, 24);
  for (TEditComposite* C : std::initializer_list<TEditComposite*>{EditBtn, Spin}) {
    std::vector<TObject*> Senders;
    C->OnCellKey = TKeyEvent([&](TObject* Sender, Word& Key, TShiftState) {
      if (IsModifierKey(Key)) return;
      Senders.push_back(Sender);
      if (Key == VK_UP) Key = 0;
    });
    C->SetNavigationKeys(true);
    EXPECT_TRUE(C->GetEdit()->Perform(WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS);
    C->GetEdit()->SetFocus();
    C->SetText("5");
    Press(VK_UP);
    EXPECT_EQ(C->GetText(), "5") << "a taken Up steps no spin edit";
    EXPECT_EQ(Senders, std::vector<TObject*>{C});
  }
  EXPECT_TRUE(EditBtn->GetButton()->Perform(WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS);
  EditBtn->GetButton()->SetFocus();
  int FromButton = 0;
  EditBtn->OnCellKey = TKeyEvent(
      [&](TObject* Sender, Word& Key, TShiftState) { FromButton += Sender == EditBtn && Key == VK_DOWN; });
  Press(VK_DOWN);
  EXPECT_EQ(FromButton, 1);
}

// With NavigationKeys the open list keeps its keys, unoffered; Return picks
// the marked item (OnChange) and is then offered.
TEST_F(EditorTestForm, AnOpenComboListKeepsItsKeysAndPicksOnReturn) {
  auto* Combo = Place<TDrawGridSEComboBox>(10, 10, 150, 24);
  for (const char* Item : {"a", "b", "c"}) Combo->GetItems()->Add(Item);
  Combo->SetItemIndex(0);
  Combo->SetNavigationKeys(true);
  std::vector<std::string> Seen;
  Combo->OnCellKey = TKeyEvent([&](TObject*, Word& Key, TShiftState) {
    if (Key != VK_RETURN && Key != VK_DOWN) return;
    Seen.push_back("key " + std::to_string(Key) + " item " + std::to_string(Combo->GetItemIndex()));
    Key = 0;
  });
  Combo->OnChange = TNotifyEvent([&](TObject*) { Seen.push_back("change"); });
  Combo->SetFocus();
  Press(VK_F4);
  Seen.clear();
  ASSERT_TRUE(Combo->GetDroppedDown());
  Press(VK_DOWN);
  Press(VK_DOWN);
  EXPECT_EQ(Seen, (std::vector<std::string>{"change", "change"}));
  Press(VK_ESCAPE);
  EXPECT_FALSE(Combo->GetDroppedDown());
  Press(VK_F4);
  Press(VK_UP);
  Seen.clear();
  Press(VK_RETURN);
  EXPECT_FALSE(Combo->GetDroppedDown());
  EXPECT_EQ(Seen, (std::vector<std::string>{"key 13 item 1"}));
  // Closed, the keys are offered again.
  Press(VK_DOWN);
  EXPECT_EQ(Combo->GetItemIndex(), 1) << "the owner took Down";
  EXPECT_EQ(Seen.back(), "key 40 item 1");
}

// Each notch of the wheel over either part is a step of the arrows, in both
// modes, with the bound reported; without WheelSteps the wheel does nothing.
TEST_F(EditorTestForm, WheelStepsStepTheSpinEditByTheArrows) {
  const TFormatSettings Saved = FormatSettings();
  FormatSettings().DecimalSeparator = '.';
  auto* Spin = Place<TRaSpinEdit>(10, 10, 150, 24);
  Spin->SetMax(9);
  Spin->SetIncrement(3);
  Spin->SetPosition(5);
  std::vector<double> Over;
  Spin->OnOverflow = TSpinValueEvent([&](TObject*, double V) { Over.push_back(V); });
  auto WheelOver = [this](TControl* Part, int Delta) {
    const TPoint P = Centre(Part);
    TestInput::Wheel(Form, P.x, P.y, Delta);
  };
  WheelOver(Spin->GetEdit(), 120);
  EXPECT_EQ(Spin->GetText(), "5");
  Spin->SetWheelSteps(true);
  WheelOver(Spin->GetEdit(), 120);
  EXPECT_EQ(Spin->GetPosition(), 8);
  WheelOver(Spin->GetUpDown(), 120);
  EXPECT_EQ(Spin->GetPosition(), 9);
  EXPECT_EQ(Over, std::vector<double>{11});
  WheelOver(Spin->GetEdit(), -240);
  EXPECT_EQ(Spin->GetText(), "3");
  Spin->SetCommaShow(true);
  Spin->CommaPostDecimalMax = 1;
  Spin->CommaPosition = 1.0;
  Spin->SetText("1.0");
  WheelOver(Spin->GetEdit(), -120);
  EXPECT_DOUBLE_EQ(Spin->CommaPosition, 0.7);
  FormatSettings() = Saved;
}

}  // namespace
