// A handler may destroy the control whose event it handles (the grid does
// so with its editors): nothing may touch the control afterwards. Run under
// AddressSanitizer these tests catch any use after the destruction.
#include "StdCtrlsTestSupport.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/stdctrls/TButton.h"
#include "drawgridse/platform/stdctrls/TCheckBox.h"
#include "drawgridse/platform/stdctrls/TComboBox.h"
#include "drawgridse/platform/stdctrls/TEdit.h"
#include "drawgridse/platform/stdctrls/TUpDown.h"

namespace {

class DestroyInHandlerTest : public StdCtrlsTest {
public:
  // Deletes the victim from inside its handler; a weak reference, so that
  // the tests can see it is gone.
  void Destroy(TObject*) {
    ++Calls;
    delete Victim.Get();
  }
  TControlRef Victim;
  int Calls = 0;
};

TEST_F(DestroyInHandlerTest, EditDestroyedWhileTyping) {
  auto* edit = Place<TEdit>(10, 10, 100, 21);
  edit->OnChange = TNotifyEvent(this, &DestroyInHandlerTest::Destroy);
  Victim = edit;
  edit->SetFocus();
  Type("ab");
  EXPECT_FALSE(Victim);
  EXPECT_EQ(Calls, 1);
}

TEST_F(DestroyInHandlerTest, ComboDestroyedByAChoiceFromItsList) {
  auto* combo = Place<TComboBox>(10, 10, 100, 21);
  combo->GetItems()->Add("one");
  combo->GetItems()->Add("two");
  combo->OnChange = TNotifyEvent(this, &DestroyInHandlerTest::Destroy);
  Victim = combo;
  combo->SetFocus();
  ClickAt(100, 20);  // the button opens the list
  ASSERT_TRUE(combo->GetDroppedDown());
  ClickAt(50, 31 + 13 + 6);  // the second row
  EXPECT_FALSE(Victim);
  EXPECT_EQ(Calls, 1);
  // The form goes on working.
  ClickAt(200, 200);
}

TEST_F(DestroyInHandlerTest, ComboDestroyedByAKeyInItsOpenList) {
  auto* combo = Place<TComboBox>(10, 10, 100, 21);
  combo->GetItems()->Add("one");
  combo->OnClick = TNotifyEvent(this, &DestroyInHandlerTest::Destroy);
  Victim = combo;
  combo->SetFocus();
  Press(VK_F4);
  Press(VK_DOWN);
  EXPECT_FALSE(Victim);
}

TEST_F(DestroyInHandlerTest, ButtonAndCheckBoxDestroyedByTheirClick) {
  auto* button = Place<TButton>(10, 10, 75, 25);
  button->OnClick = TNotifyEvent(this, &DestroyInHandlerTest::Destroy);
  Victim = button;
  ClickAt(40, 20);
  EXPECT_FALSE(Victim);
  auto* box = Place<TCheckBox>(10, 50, 97, 17);
  box->OnClick = TNotifyEvent(this, &DestroyInHandlerTest::Destroy);
  Victim = box;
  box->SetFocus();
  Press(VK_SPACE);
  EXPECT_FALSE(Victim);
  EXPECT_EQ(Calls, 2);
}

TEST_F(DestroyInHandlerTest, UpDownDestroyedWhileItsArrowRepeats) {
  auto* up = Place<TUpDown>(10, 10, 15, 22);
  int steps = 0;
  up->OnClick = [&](TObject*, TUDBtnType) {
    if (++steps == 3) delete Victim.Get();
  };
  Victim = up;
  TestInput::MouseDown(Form, 17, 14);
  TestInput::AdvanceTime(TCustomUpDown::kRepeatDelay + 5 * TCustomUpDown::kRepeatInterval);
  EXPECT_FALSE(Victim);
  EXPECT_EQ(steps, 3);
  TestInput::MouseUp(Form, 17, 14);
}

TEST_F(DestroyInHandlerTest, UpDownDestroyedWhenAsked) {
  auto* up = Place<TUpDown>(10, 10, 15, 22);
  up->OnChangingEx = [this](TObject*, bool&, short, TUpDownDirection) { delete Victim.Get(); };
  Victim = up;
  ClickAt(17, 14);
  EXPECT_FALSE(Victim);
}

// A click on an edit or combo box that does not hold the focus takes it
// first, and the focus runs OnEnter before the press is handled; a handler
// that destroys the control there ends the press.
TEST_F(DestroyInHandlerTest, EditAndComboDestroyedByTheFocusTheirClickTakes) {
  auto* other = Place<TEdit>(200, 10, 100, 21);
  auto* edit = Place<TEdit>(10, 10, 100, 21);
  edit->OnEnter = TNotifyEvent(this, &DestroyInHandlerTest::Destroy);
  Victim = edit;
  other->SetFocus();
  ClickAt(40, 20);
  EXPECT_FALSE(Victim);
  auto* combo = Place<TComboBox>(10, 50, 100, 21);
  combo->SetStyle(csDropDown);
  combo->OnEnter = TNotifyEvent(this, &DestroyInHandlerTest::Destroy);
  Victim = combo;
  other->SetFocus();
  ClickAt(40, 60);  // in the combo box's edit part
  EXPECT_FALSE(Victim);
  EXPECT_EQ(Calls, 2);
  // The form goes on working.
  ClickAt(220, 20);
  EXPECT_TRUE(other->Focused());
}

// Setting the position writes it into the associate, whose change event
// may reach a handler that destroys the up-down.
TEST_F(DestroyInHandlerTest, UpDownDestroyedByItsAssociatesChange) {
  auto* edit = Place<TEdit>(10, 10, 100, 21);
  auto* up = Place<TUpDown>(110, 10, 15, 21);
  up->SetAssociate(edit);
  edit->OnChange = TNotifyEvent(this, &DestroyInHandlerTest::Destroy);
  Victim = up;
  up->SetPosition(7);
  EXPECT_FALSE(Victim);
  EXPECT_EQ(Calls, 1);
  EXPECT_EQ(edit->GetText(), AnsiString("7"));
}

}  // namespace
