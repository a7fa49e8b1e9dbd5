// The hint window: delay, text, following changes, hiding.
#include "ControlsTestSupport.h"

namespace {

class HintTest : public ControlsTest {
protected:
  void SetUp() override {
    ControlsTest::SetUp();
    A = Probe("a", TRect(10, 10, 110, 60));
    B = Probe("b", TRect(200, 10, 300, 60));
    A->SetHint("Hint of a");
    A->SetShowHint(true);
  }
  TProbe* A = nullptr;
  TProbe* B = nullptr;
};

TEST_F(HintTest, ShowsAfterTheDelayAndGoesWhenTheMouseLeaves) {
  TestInput::MouseMove(Form, 20, 20);
  TestInput::AdvanceTime(Application->GetHintPause() - 1);
  EXPECT_FALSE(Application->IsHintShowing());
  TestInput::AdvanceTime(1);
  ASSERT_TRUE(Application->IsHintShowing());
  EXPECT_EQ(Application->GetHintWindowText(), "Hint of a");
  EXPECT_EQ(Application->GetHintControl(), A);
  // It lies below the pointer and is painted over the form.
  const TRect r = Application->GetHintWindowRect();
  EXPECT_GT(r.Top, 20);
  EXPECT_EQ(Form->GetPixel(r.Left + 1, r.Top + 1), ColorToRGB(clInfoBk));
  TestInput::MouseMove(Form, 250, 20);  // onto b, which shows no hint
  EXPECT_FALSE(Application->IsHintShowing());
  EXPECT_NE(Form->GetPixel(r.Left + 1, r.Top + 1), ColorToRGB(clInfoBk));
  TestInput::AdvanceTime(1000);
  EXPECT_FALSE(Application->IsHintShowing());
}

TEST_F(HintTest, MovingWithinTheControlDoesNotRestartTheDelay) {
  TestInput::MouseMove(Form, 20, 20);
  TestInput::AdvanceTime(300);
  TestInput::MouseMove(Form, 30, 25);
  TestInput::AdvanceTime(200);
  EXPECT_TRUE(Application->IsHintShowing());
}

TEST_F(HintTest, FollowsHintAndShowHintWhileItShows) {
  TestInput::MouseMove(Form, 20, 20);
  TestInput::AdvanceTime(500);
  A->SetHint("Changed|long help");
  EXPECT_EQ(Application->GetHintWindowText(), "Changed");
  A->SetShowHint(false);
  EXPECT_FALSE(Application->IsHintShowing());
  // Switched on again while the mouse rests there (as the grid does from a
  // mouse move): the hint comes after the delay.
  A->SetShowHint(true);
  EXPECT_FALSE(Application->IsHintShowing());
  TestInput::AdvanceTime(500);
  EXPECT_TRUE(Application->IsHintShowing());
}

TEST_F(HintTest, TakenFromParentsAndHiddenByPressesAndTime) {
  // b takes ShowHint from the form (ParentShowHint) and the text from it.
  Form->SetHint("Form hint");
  Form->SetShowHint(true);
  EXPECT_TRUE(B->GetShowHint());
  TestInput::MouseMove(Form, 250, 20);
  TestInput::AdvanceTime(500);
  EXPECT_EQ(Application->GetHintWindowText(), "Form hint");
  TestInput::MouseDown(Form, 250, 20);
  EXPECT_FALSE(Application->IsHintShowing());
  TestInput::MouseUp(Form, 250, 20);
  TestInput::MouseMove(Form, 251, 20);
  TestInput::AdvanceTime(500);
  EXPECT_TRUE(Application->IsHintShowing());
  TestInput::AdvanceTime(Application->GetHintHidePause());
  EXPECT_FALSE(Application->IsHintShowing());
  TestInput::MouseMove(Form, 252, 20);
  TestInput::AdvanceTime(1000);
  EXPECT_FALSE(Application->IsHintShowing());  // expired until the mouse goes elsewhere
}

TEST_F(HintTest, DestroyingTheHintControlHidesIt) {
  TestInput::MouseMove(Form, 20, 20);
  TestInput::AdvanceTime(500);
  ASSERT_TRUE(Application->IsHintShowing());
  delete A;
  A = nullptr;
  EXPECT_FALSE(Application->IsHintShowing());
  EXPECT_EQ(Application->GetHintControl(), nullptr);
  TestInput::AdvanceTime(3000);
  TestInput::MouseMove(Form, 25, 20);
}

}  // namespace
