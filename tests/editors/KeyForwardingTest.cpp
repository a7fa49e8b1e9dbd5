// The key-forwarding controls driven by real key input: which keys each one
// reports, with which shift state, which it swallows and which reach the
// base control; and the destruction announcement.
#include "drawgridse/editors/TDrawGridSEButton.h"
#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/core/TStrings.h"
#include "tests/editors/EditorTestForm.h"

namespace {

// Holding a modifier sends key-downs of its own, so these three are filtered out; a comparison of
// BaseKeys then names just the key under test, whatever is held with it.
bool IsModifierKey(Word Key) { return Key == VK_SHIFT || Key == VK_CONTROL || Key == VK_MENU; }

// Records the keys that reach the base control, modifiers aside.
TKeyEvent BaseKeyRecorder(std::vector<Word>& Keys) {
  // The handler keeps a reference to Keys, so the vector must outlive the control or at least its
  // last key. Key is left unchanged, so recording a key does not swallow it.
  return TKeyEvent([&Keys](TObject*, Word& Key, TShiftState) {
    if (!IsModifierKey(Key)) Keys.push_back(Key);
  });
}

// The primary template is declared but not defined: a control type added to KeyForwardingTypes
// without its own rules fails to compile instead of running with wrong ones.
template <class T>
struct KeyRules;

template <>
struct KeyRules<TDrawGridSEEdit> {
  // Compared for equality, so one flag too many fails the test just as a missing one does.
  static constexpr LRESULT DlgCode = DLGC_WANTTAB | DLGC_WANTARROWS;
  // The edit is the one control here that hands an unhandled Tab on to its base control; even so
  // the focus must stay where it is.
  static constexpr bool TabReachesBaseWithoutHandler = true;
  static constexpr bool ReturnFocusesParent = true;
};
template <>
struct KeyRules<TDrawGridSECheckBox> {
  static constexpr LRESULT DlgCode = DLGC_WANTTAB;
  static constexpr bool TabReachesBaseWithoutHandler = false;
  static constexpr bool ReturnFocusesParent = true;
};
template <>
struct KeyRules<TDrawGridSEComboBox> {
  static constexpr LRESULT DlgCode = DLGC_WANTTAB | DLGC_WANTARROWS;
  static constexpr bool TabReachesBaseWithoutHandler = false;
  static constexpr bool ReturnFocusesParent = true;
};
template <>
struct KeyRules<TDrawGridSEButton> {
  static constexpr LRESULT DlgCode = DLGC_WANTTAB;
  static constexpr bool TabReachesBaseWithoutHandler = false;
  // Return belongs to the button itself: it reaches the base control and clicks, where the other
  // three swallow it and focus their parent.
  static constexpr bool ReturnFocusesParent = false;
};

template <class T>
class KeyForwarding : public EditorTestForm {
protected:
  // Control sits in Panel and not directly on the form, so a focus handed to the parent can be
  // told from one that went to the form. Other is a second tab stop, which gives a Tab that
  // wrongly moves the focus somewhere to go.
  void SetUp() override {
    EditorTestForm::SetUp();
    Panel = Place<TWinControl>(10, 10, 300, 100);
    Control = Place<T>(10, 10, 120, 24, Panel);
    Other = Place<TDrawGridSEEdit>(10, 150, 100, 24);
    Control->SetTabStop(true);
    Other->SetTabStop(true);
    Control->OnKeyDown = BaseKeyRecorder(BaseKeys);
    Control->SetFocus();
    // A fatal failure in SetUp makes the test body be skipped, so no test sends its keys to a
    // control without the focus.
    ASSERT_EQ(Focused(), Control);
  }

  TWinControl* Panel = nullptr;
  T* Control = nullptr;
  TDrawGridSEEdit* Other = nullptr;
  TEventLog Log;
  // The controls holding references to this member are deleted in TearDown, before the fixture's
  // members go.
  std::vector<Word> BaseKeys;  // keys that reached the base control
};

using KeyForwardingTypes =
    ::testing::Types<TDrawGridSEEdit, TDrawGridSECheckBox, TDrawGridSEComboBox, TDrawGridSEButton>;
TYPED_TEST_SUITE(KeyForwarding, KeyForwardingTypes);

TYPED_TEST(KeyForwarding, AnswersExactlyItsDialogCode) {
  // The fixture is a template that depends on TypeParam, so its members are found only through
  // this->, here and in the other typed tests.
  EXPECT_EQ(this->Control->Perform(WM_GETDLGCODE, 0, 0), KeyRules<TypeParam>::DlgCode);
}

TYPED_TEST(KeyForwarding, TabIsReportedWithTheHeldModifiers) {
  this->Control->OnTabDown = this->Log.KeyRecorder();
  const TShiftState cases[] = {Shifts({}), Shifts({ssShift}), Shifts({ssCtrl}), Shifts({ssShift, ssCtrl})};
  for (TShiftState held : cases) {
    // Cleared for each case, so a size of 1 means one report for this press and not a sum over the
    // cases.
    this->Log.Clear();
    this->Press(VK_TAB, held);
    ASSERT_EQ(this->Log.Keys.size(), 1u);
    EXPECT_EQ(this->Log.Keys[0].Sender, this->Control);
    EXPECT_EQ(this->Log.Keys[0].Key, VK_TAB);
    EXPECT_EQ(this->Log.Keys[0].Shift, held);
    EXPECT_EQ(this->Focused(), this->Control);
  }
  // With a handler assigned none of the four Tabs gets through, not even in the edit, which passes
  // an unhandled Tab on.
  EXPECT_TRUE(this->BaseKeys.empty());
  // With Alt held the key arrives as a system key, which is no Tab to report.
  this->Log.Clear();
  this->Press(VK_TAB, Shifts({ssAlt, ssShift}));
  EXPECT_TRUE(this->Log.Keys.empty());
}

TYPED_TEST(KeyForwarding, AKeyChangedByTheHandlerIsSwallowedAnyway) {
  // Key is passed by reference. A control that looked at it again after the call would find 0
  // instead of VK_TAB and could let the message go on to the base control.
  this->Control->OnTabDown = TKeyEvent([](TObject*, Word& Key, TShiftState) { Key = 0; });
  this->Press(VK_TAB);
  EXPECT_TRUE(this->BaseKeys.empty());
  EXPECT_EQ(this->Focused(), this->Control);
}

TYPED_TEST(KeyForwarding, TabWithoutHandlerMovesNoFocus) {
  this->Press(VK_TAB);
  EXPECT_EQ(this->Focused(), this->Control);
  if (KeyRules<TypeParam>::TabReachesBaseWithoutHandler) EXPECT_EQ(this->BaseKeys, std::vector<Word>{VK_TAB});
  else EXPECT_TRUE(this->BaseKeys.empty());
}

TYPED_TEST(KeyForwarding, HeldTabReportsEveryRepeat) {
  this->Control->OnTabDown = this->Log.KeyRecorder();
  TestInput::KeyDown(this->Form, VK_TAB);
  TestInput::AdvanceTime(700);
  TestInput::KeyUp(this->Form, VK_TAB);
  // The first press and at least two repeats; a lower bound leaves the exact repeat rate open.
  EXPECT_GE(this->Log.Keys.size(), 3u);
  for (const TKeyReport& r : this->Log.Keys) EXPECT_EQ(r.Key, VK_TAB);
}

TYPED_TEST(KeyForwarding, ReturnHandsTheFocusToTheParentOrReachesTheButton) {
  int clicks = 0;
  // Counted for all four types: where Return moves the focus it must not act as a click as well.
  this->Control->OnClick = TNotifyEvent([&clicks](TObject*) { ++clicks; });
  this->Panel->SetTabStop(true);
  this->Press(VK_RETURN);
  if (KeyRules<TypeParam>::ReturnFocusesParent) {
    EXPECT_EQ(this->Focused(), this->Panel);
    EXPECT_TRUE(this->BaseKeys.empty());
    EXPECT_EQ(clicks, 0);
  } else {
    EXPECT_EQ(this->Focused(), this->Control);
    EXPECT_EQ(clicks, 1);
  }
}

TYPED_TEST(KeyForwarding, ReturnWithoutParentIsSwallowedExceptByTheButton) {
  // Owned by the form but given no parent, so there is nothing to hand the focus to. Perform
  // delivers the key directly, since the focus stays on Control.
  auto* loose = new TypeParam(this->Form);
  std::vector<Word> reached;
  loose->OnKeyDown = BaseKeyRecorder(reached);
  EXPECT_NO_THROW(loose->Perform(WM_KEYDOWN, VK_RETURN, 0));
  // Three types swallow the key, so reached stays empty; the button passes it on, so reached holds
  // VK_RETURN.
  EXPECT_EQ(reached.empty(), KeyRules<TypeParam>::ReturnFocusesParent);
  EXPECT_EQ(this->Focused(), this->Control);
  delete loose;
}

TYPED_TEST(KeyForwarding, OnlyTheWholeKeyCodeCountsAsTab) {
  this->Control->OnTabDown = this->Log.KeyRecorder();
  // 0x10000 | 0x09 is 0x10009, whose low 16 bits equal VK_TAB. A control that cut the code down to
  // a Word before comparing would report a Tab here.
  this->Control->Perform(WM_KEYDOWN, 0x10000 | VK_TAB, 0);
  EXPECT_TRUE(this->Log.Keys.empty());
}

// Each way a control can go announces it once, already reporting Deleting().
TYPED_TEST(KeyForwarding, DestructionIsAnnouncedOnceWhileDeleting) {
  enum { byDelete, byFree, byOwner };
  for (int way : {byDelete, byFree, byOwner}) {
    // Each round gets an owner of its own, so destruction through the owner can be tried without
    // deleting the form.
    auto* owner = new TComponent(nullptr);
    auto* c = new TypeParam(owner);
    c->SetParent(this->Form);
    EXPECT_FALSE(c->Deleting());
    std::vector<bool> seen;
    std::vector<TObject*> senders;
    c->OnDestroy = TNotifyEvent([&, c](TObject* Sender) {
      seen.push_back(c->Deleting());
      senders.push_back(Sender);
    });
    if (way == byDelete) delete c;
    if (way == byFree) c->Free();
    // For byOwner this is what destroys c. In the other two ways c is already gone, and a second
    // announcement here would make seen two entries long.
    delete owner;
    EXPECT_EQ(seen, std::vector<bool>{true}) << "way " << way;
    // c no longer exists at this point; its pointer is only compared, not followed.
    EXPECT_EQ(senders, std::vector<TObject*>{c}) << "way " << way;
  }
}

// --- Ctrl as the combo box reads it ---------------------------------------------

// The combo box counts Ctrl only when it went down since the last look at
// it; the edit counts it while it is held.
TEST_F(EditorTestForm, HeldCtrlCountsOnceInTheComboBoxAndEveryTimeInTheEdit) {
  auto* combo = Place<TDrawGridSEComboBox>(10, 10, 120, 21);
  auto* edit = Place<TDrawGridSEEdit>(10, 50, 120, 24);
  TEventLog log;
  combo->OnTabDown = log.KeyRecorder();
  edit->OnTabDown = log.KeyRecorder();
  // The combo box goes first, so Keys[0] and Keys[1] are its reports and Keys[2] and Keys[3] the
  // edit's.
  for (TWinControl* c : {static_cast<TWinControl*>(combo), static_cast<TWinControl*>(edit)}) {
    c->SetFocus();
    // Ctrl goes down once and stays down over both Tabs, while Shift is given with each press.
    // That is why ssShift appears in all four reports and only ssCtrl can differ.
    TestInput::KeyDown(Form, VK_CONTROL);
    Press(VK_TAB, Shifts({ssShift}));
    Press(VK_TAB, Shifts({ssShift}));
    TestInput::KeyUp(Form, VK_CONTROL);
  }
  ASSERT_EQ(log.Keys.size(), 4u);
  EXPECT_EQ(log.Keys[0].Shift, Shifts({ssCtrl, ssShift}));
  EXPECT_EQ(log.Keys[1].Shift, Shifts({ssShift}));
  EXPECT_EQ(log.Keys[2].Shift, Shifts({ssCtrl, ssShift}));
  EXPECT_EQ(log.Keys[3].Shift, Shifts({ssCtrl, ssShift}));
}

// A Tab nobody listens to does not look at the keyboard, so it leaves the
// "went down since" bit for the first Tab that is reported.
TEST_F(EditorTestForm, AnUnreportedTabLeavesCtrlForTheComboBoxsNextReport) {
  auto* combo = Place<TDrawGridSEComboBox>(10, 10, 120, 21);
  TEventLog log;
  combo->SetFocus();
  TestInput::KeyDown(Form, VK_CONTROL);
  Press(VK_TAB, Shifts({ssShift}));
  // The handler is assigned between the two Tabs. Had the first one read the keyboard, Ctrl would
  // be used up and the single report would show ssShift alone.
  combo->OnTabDown = log.KeyRecorder();
  Press(VK_TAB, Shifts({ssShift}));
  TestInput::KeyUp(Form, VK_CONTROL);
  ASSERT_EQ(log.Keys.size(), 1u);
  EXPECT_EQ(log.Keys[0].Shift, Shifts({ssCtrl, ssShift}));
}

TEST_F(EditorTestForm, ArrowsReachTheComboBoxItself) {
  auto* combo = Place<TDrawGridSEComboBox>(10, 10, 120, 21);
  combo->SetStyle(csDropDownList);
  combo->GetItems()->Add("a");
  combo->GetItems()->Add("b");
  combo->SetItemIndex(0);
  TEventLog log;
  combo->OnTabDown = log.KeyRecorder();
  // Assigned after the item index is preset, so the log holds just the two changes made by the
  // keys.
  combo->OnChange = log.Recorder("Change");
  combo->SetFocus();
  Press(VK_DOWN);
  EXPECT_EQ(combo->GetItemIndex(), 1);
  Press(VK_UP);
  EXPECT_EQ(combo->GetItemIndex(), 0);
  EXPECT_EQ(log.Names(), (std::vector<std::string>{"Change", "Change"}));
  EXPECT_TRUE(log.Keys.empty());
}

// --- The edit's arrows ---------------------------------------------------------

class EditArrows : public EditorTestForm {
protected:
  void SetUp() override {
    EditorTestForm::SetUp();
    Edit = Place<TDrawGridSEEdit>(10, 10, 120, 24);
    Edit->SetText("abcdef");
    Edit->SetFocus();
    // The caret stands in the middle of six characters, so a move either way would show. It is set
    // after the focus, because an edit with AutoSelect on selects its text when it is entered.
    Edit->SetSelStart(3);
    Edit->OnKeyDown = BaseKeyRecorder(BaseKeys);
  }
  TDrawGridSEEdit* Edit = nullptr;
  TEventLog Log;
  std::vector<Word> BaseKeys;
};

TEST_F(EditArrows, UpAndDownAreReportedAndNeverMoveTheCaret) {
  Edit->OnArrrowUpDown = Log.KeyRecorder();
  Press(VK_UP);
  Press(VK_DOWN, Shifts({ssShift}));
  Press(VK_UP, Shifts({ssCtrl}));
  ASSERT_EQ(Log.Keys.size(), 3u);
  EXPECT_EQ(Log.Keys[0].Key, VK_UP);
  EXPECT_EQ(Log.Keys[0].Shift, Shifts({}));
  EXPECT_EQ(Log.Keys[1].Key, VK_DOWN);
  EXPECT_EQ(Log.Keys[1].Shift, Shifts({ssShift}));
  EXPECT_EQ(Log.Keys[2].Shift, Shifts({ssCtrl}));
  for (const TKeyReport& r : Log.Keys) EXPECT_EQ(r.Sender, Edit);
  EXPECT_EQ(Edit->GetSelStart(), 3);
  EXPECT_TRUE(BaseKeys.empty());
}

TEST_F(EditArrows, UpAndDownWithoutHandlerAreSwallowedLeftAndRightReachTheEdit) {
  Press(VK_UP);
  Press(VK_DOWN);
  EXPECT_EQ(Edit->GetSelStart(), 3);
  EXPECT_TRUE(BaseKeys.empty());
  Press(VK_LEFT);
  EXPECT_EQ(Edit->GetSelStart(), 2);
  Press(VK_RIGHT);
  Press(VK_RIGHT);
  // From 3, Left goes to 2 and two Rights to 4; the earlier Up and Down have added nothing.
  EXPECT_EQ(Edit->GetSelStart(), 4);
  EXPECT_EQ(BaseKeys, (std::vector<Word>{VK_LEFT, VK_RIGHT, VK_RIGHT}));
}

TEST_F(EditArrows, TypingStillReachesTheEdit) {
  Edit->OnTabDown = Log.KeyRecorder();
  Edit->SelectAll();
  TestInput::TypeText(Form, "x1");
  EXPECT_EQ(Edit->GetText(), "x1");
  EXPECT_TRUE(Log.Keys.empty());
}

}  // namespace

namespace {

// The added events are published on top of what the base controls publish.
TEST(KeyForwardingProperties, EventsArePublishedAboveTheBaseControls) {
  struct Case {
    const char* Class;
    const char* Base;
    // True for the edit alone, the one class expected to publish OnArrrowUpDown.
    bool HasArrows;
  };
  for (const Case& c :
       {Case{"TDrawGridSEEdit", "TEdit", true}, Case{"TDrawGridSEComboBox", "TComboBox", false},
        Case{"TDrawGridSECheckBox", "TCheckBox", false}, Case{"TDrawGridSEButton", "TButton", false}}) {
    for (const char* name : {"OnTabDown", "OnDestroy"}) {
      const auto p = FindPublishedProperty(c.Class, name);
      // Fatal, because p is dereferenced on the next line.
      ASSERT_TRUE(p.has_value()) << c.Class << "." << name;
      EXPECT_FALSE(p->HasDefault()) << c.Class << "." << name;
    }
    EXPECT_EQ(FindPublishedProperty(c.Class, "OnArrrowUpDown").has_value(), c.HasArrows) << c.Class;
    EXPECT_EQ(PublishedBaseClass(c.Class), c.Base);
  }
}

}  // namespace
