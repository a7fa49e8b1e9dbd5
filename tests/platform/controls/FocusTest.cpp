// Focus: SetFocus, OnEnter/OnExit order, Tab navigation and WM_GETDLGCODE.
#include "ControlsTestSupport.h"

namespace {

class FocusTest : public ControlsTest {
protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // Created in an order different from the tab order on purpose.
    C = Probe("c", TRect(10, 90, 100, 110));
    A = Probe("a", TRect(10, 10, 100, 30));
    B = Probe("b", TRect(10, 50, 100, 70));
    A->SetTabOrder(0);
    B->SetTabOrder(1);
    C->SetTabOrder(2);
  }
  TProbe* A = nullptr;
  TProbe* B = nullptr;
  TProbe* C = nullptr;
};

TEST_F(FocusTest, SetFocusMovesAtOnceWithExitBeforeEnter) {
  A->SetFocus();
  Log.clear();
  A->LogMessages = B->LogMessages = true;
  B->SetFocus();
  // Everything has happened before SetFocus returned.
  EXPECT_EQ(Log, (TLog{"a:WM_KILLFOCUS", "b:WM_SETFOCUS", "a:exit", "b:enter"}));
  EXPECT_TRUE(B->Focused());
  EXPECT_FALSE(A->Focused());
  EXPECT_EQ(Form->GetActiveControl(), B);
  EXPECT_EQ(Application->GetFocusedControl(), B);
}

TEST_F(FocusTest, TabAndShiftTabFollowTabOrderAndWrap) {
  A->SetFocus();
  const struct {
    TShiftState Shift;
    TProbe* Expected;
  } steps[] = {
      {{}, B}, {{}, C}, {{}, A}, {{ssShift}, C}, {{ssShift}, B}, {{ssShift}, A},
  };
  for (const auto& step : steps) {
    TestInput::PressKey(Form, VK_TAB, step.Shift);
    EXPECT_EQ(Application->GetFocusedControl(), step.Expected);
  }
}

TEST_F(FocusTest, TabSkipsControlsThatCannotTakeFocus) {
  A->SetFocus();
  B->SetTabStop(false);
  TestInput::PressKey(Form, VK_TAB);
  EXPECT_EQ(Application->GetFocusedControl(), C);
  B->SetTabStop(true);
  B->SetEnabled(false);
  TestInput::PressKey(Form, VK_TAB, TShiftState() << ssShift);
  EXPECT_EQ(Application->GetFocusedControl(), A);
  B->SetEnabled(true);
  B->Hide();
  TestInput::PressKey(Form, VK_TAB);
  EXPECT_EQ(Application->GetFocusedControl(), C);
}

TEST_F(FocusTest, ControlClaimingTabKeepsFocusAndGetsTheKey) {
  B->SetFocus();
  B->DlgCode = DLGC_WANTTAB;
  B->LogMessages = true;
  Log.clear();
  TestInput::PressKey(Form, VK_TAB);
  EXPECT_TRUE(B->Focused());
  // The loop asks first, then delivers the key, then the character it types.
  EXPECT_EQ(Log, (TLog{"b:WM_GETDLGCODE", "b:WM_KEYDOWN 9", "b:WM_CHAR 9", "b:WM_KEYUP 9"}));
}

TEST_F(FocusTest, ClaimsDependOnTheKeyClass) {
  const struct {
    LRESULT Code;
    Word Key;
    bool Claimed;
  } cases[] = {
      {DLGC_WANTTAB, VK_TAB, true},
      {DLGC_WANTARROWS, VK_TAB, false},
      {DLGC_WANTARROWS, VK_DOWN, true},
      {DLGC_WANTTAB, VK_DOWN, false},
      {DLGC_WANTALLKEYS, VK_TAB, true},
      {DLGC_WANTALLKEYS, VK_RIGHT, true},
      {DLGC_WANTTAB | DLGC_WANTARROWS, VK_UP, true},
  };
  for (const auto& c : cases) {
    B->SetFocus();
    B->DlgCode = c.Code;
    TestInput::PressKey(Form, c.Key);
    EXPECT_EQ(B->Focused(), c.Claimed) << "code " << c.Code << " key " << c.Key;
  }
}

TEST_F(FocusTest, UnclaimedArrowsMoveAmongSiblings) {
  B->SetFocus();
  TestInput::PressKey(Form, VK_DOWN);
  EXPECT_EQ(Application->GetFocusedControl(), C);
  TestInput::PressKey(Form, VK_UP);
  EXPECT_EQ(Application->GetFocusedControl(), B);
}

TEST_F(FocusTest, TabRecursesIntoContainersAndFiresTheirEnterExit) {
  // a, [panel: p1, p2], c  in tab order.
  auto* panel = Probe("panel", TRect(120, 10, 300, 200));
  panel->SetTabStop(false);
  panel->SetTabOrder(1);
  auto* p1 = Probe("p1", TRect(10, 10, 80, 30), panel);
  auto* p2 = Probe("p2", TRect(10, 50, 80, 70), panel);
  (void)p2;
  B->SetTabStop(false);
  A->SetFocus();
  Log.clear();
  TestInput::PressKey(Form, VK_TAB);
  EXPECT_EQ(Application->GetFocusedControl(), p1);
  EXPECT_EQ(Log, (TLog{"a:exit", "panel:enter", "p1:enter"}));
  Log.clear();
  TestInput::PressKey(Form, VK_TAB);
  EXPECT_EQ(Log, (TLog{"p1:exit", "p2:enter"}));  // the panel is not left
  Log.clear();
  TestInput::PressKey(Form, VK_TAB);
  EXPECT_EQ(Application->GetFocusedControl(), C);
  EXPECT_EQ(Log, (TLog{"p2:exit", "panel:exit", "c:enter"}));
}

TEST_F(FocusTest, FocusChangedFromInsideOnExitWins) {
  A->SetFocus();
  A->OnExit = [this](TObject*) { C->SetFocus(); };
  Log.clear();
  B->SetFocus();
  EXPECT_EQ(Application->GetFocusedControl(), C);
  EXPECT_TRUE(std::find(Log.begin(), Log.end(), "b:enter") == Log.end());
  EXPECT_EQ(Log.back(), "c:enter");
}

TEST_F(FocusTest, HidingOrDestroyingTheFocusedControl) {
  B->SetFocus();
  Log.clear();
  B->Hide();
  EXPECT_EQ(Log, (TLog{"b:exit"}));
  EXPECT_EQ(Application->GetFocusedControl(), Form);
  C->SetFocus();
  delete C;
  C = nullptr;
  EXPECT_EQ(Application->GetFocusedControl(), nullptr);
  EXPECT_EQ(Form->GetActiveControl(), nullptr);
  // Keys still arrive, at the form.
  Word got = 0;
  Form->OnKeyDown = [&](TObject*, Word& Key, TShiftState) { got = Key; };
  TestInput::PressKey(Form, 'Q');
  EXPECT_EQ(got, 'Q');
}

TEST_F(FocusTest, CannotFocusHiddenControl) {
  B->Hide();
  EXPECT_FALSE(B->CanFocus());
  EXPECT_THROW(B->SetFocus(), EInvalidOperation);
}

TEST_F(FocusTest, ShowingFormFocusesFirstTabStop) {
  Form->Show();
  EXPECT_EQ(Application->GetFocusedControl(), A);
  Form->Hide();
}

// A control that hands the focus to its form (an in-place editor's Return)
// keeps it while the form is the active one: nothing loses the focus, and
// the next key still reaches the control.
TEST_F(FocusTest, SetFocusOnTheActiveFormLeavesTheFocusWhereItIs) {
  Form->Show();
  B->SetFocus();
  B->LogMessages = true;
  Log.clear();
  Form->SetFocus();
  EXPECT_EQ(Application->GetFocusedControl(), B);
  EXPECT_EQ(Form->GetActiveControl(), B);
  EXPECT_TRUE(Log.empty()) << Log.front();
  TestInput::PressKey(Form, 'Q');
  EXPECT_EQ(Log, (TLog{"b:WM_KEYDOWN 81", "b:WM_CHAR 113", "b:WM_KEYUP 81"}));
  Form->Hide();
}

// On a form that is not the active one, SetFocus activates it and its
// active control takes the focus back; a form that cannot be seen refuses.
TEST_F(FocusTest, SetFocusOnAnInactiveFormActivatesItAndFocusesItsActiveControl) {
  Form->Show();
  C->SetFocus();
  TForm* other = new TForm(Application);
  other->SetBounds(420, 0, 200, 100);
  TProbe* elsewhere = new TProbe(other, other, "elsewhere", &Log, TRect(10, 10, 100, 30));
  other->Show();
  ASSERT_EQ(Application->GetFocusedControl(), elsewhere);
  int activated = 0;
  Form->OnActivate = [&activated](TObject*) { ++activated; };
  Log.clear();
  Form->SetFocus();
  EXPECT_EQ(activated, 1);
  EXPECT_TRUE(Form->GetActive());
  EXPECT_EQ(Application->GetFocusedControl(), C);
  // The form's own focus never left C: no OnExit or OnEnter within it.
  EXPECT_TRUE(Log.empty()) << Log.front();

  other->Hide();
  EXPECT_THROW(other->SetFocus(), EInvalidOperation);
  delete other;
  Form->Hide();
}

}  // namespace
