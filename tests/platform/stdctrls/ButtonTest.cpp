// TButton and TCheckBox driven by real input: clicks, Space, Return, the
// dialog keys, toggling and what they paint.
#include "StdCtrlsTestSupport.h"
#include "drawgridse/platform/stdctrls/TButton.h"
#include "drawgridse/platform/stdctrls/TCheckBox.h"
#include "drawgridse/platform/stdctrls/TEdit.h"

namespace {

class ButtonTest : public StdCtrlsTest {
protected:
  void SetUp() override {
    StdCtrlsTest::SetUp();
    Button = Place<TButton>(10, 10, 75, 25);
    Button->SetCaption("OK");
    Button->OnClick = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Button);
      ++Clicks;
    };
  }
  TButton* Button = nullptr;
  int Clicks = 0;
};

TEST_F(ButtonTest, ClickIsAPressAndReleaseInside) {
  ClickAt(40, 20);
  EXPECT_EQ(Clicks, 1);
  EXPECT_TRUE(Button->Focused());
  // Released outside: no click, and the pushed look follows the mouse.
  TestInput::MouseDown(Form, 40, 20);
  EXPECT_TRUE(Button->GetPushed());
  TestInput::MouseMove(Form, 200, 200);
  EXPECT_FALSE(Button->GetPushed());
  TestInput::MouseMove(Form, 41, 21);
  EXPECT_TRUE(Button->GetPushed());
  TestInput::MouseMove(Form, 200, 200);
  TestInput::MouseUp(Form, 200, 200);
  EXPECT_EQ(Clicks, 1);
  // Pressed elsewhere and released on the button: no click either.
  TestInput::MouseDown(Form, 200, 200);
  TestInput::MouseUp(Form, 40, 20);
  EXPECT_EQ(Clicks, 1);
}

TEST_F(ButtonTest, SpaceClicksOnReleaseAndReturnAtOnce) {
  Button->SetFocus();
  TestInput::KeyDown(Form, VK_SPACE);
  EXPECT_TRUE(Button->GetPushed());
  EXPECT_EQ(Clicks, 0);
  TestInput::KeyUp(Form, VK_SPACE);
  EXPECT_EQ(Clicks, 1);
  EXPECT_FALSE(Button->GetPushed());
  Press(VK_RETURN);
  EXPECT_EQ(Clicks, 2);
  // Losing the focus drops a held Space.
  auto* edit = Place<TEdit>(10, 50, 75, 21);
  TestInput::KeyDown(Form, VK_SPACE);
  edit->SetFocus();
  TestInput::KeyUp(Form, VK_SPACE);
  EXPECT_EQ(Clicks, 2);
}

TEST_F(ButtonTest, DefaultAndCancelButtonsTakeReturnAndEscape) {
  auto* edit = Place<TEdit>(10, 50, 75, 21);
  auto* cancel = Place<TButton>(100, 10, 75, 25);
  int cancels = 0;
  cancel->OnClick = [&](TObject*) { ++cancels; };
  Button->SetDefault(true);
  cancel->SetCancel(true);
  edit->SetFocus();
  Press(VK_RETURN);
  EXPECT_EQ(Clicks, 1);
  Press(VK_ESCAPE);
  EXPECT_EQ(cancels, 1);
  // A focused button takes Return itself, not the default one.
  cancel->SetFocus();
  Press(VK_RETURN);
  EXPECT_EQ(cancels, 2);
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(cancel->Perform(WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  EXPECT_EQ(Button->Perform(WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
}

TEST_F(ButtonTest, DisabledButtonIgnoresTheMouse) {
  Button->SetEnabled(false);
  ClickAt(40, 20);
  EXPECT_EQ(Clicks, 0);
  Button->Click();  // from code it still clicks
  EXPECT_EQ(Clicks, 1);
}

TEST_F(ButtonTest, PaintsRaisedFaceCaptionAndFocus) {
  EXPECT_EQ(Pixel(10, 10), Rgb(clBtnHighlight));
  EXPECT_EQ(Pixel(84, 34), Rgb(cl3DDkShadow));
  EXPECT_EQ(Pixel(83, 33), Rgb(clBtnShadow));
  const TRect caption(30, 15, 65, 30);
  EXPECT_GT(CountNear(caption, clWindowText), 10);
  // Focused: the black ring and the dotted frame inside.
  Button->SetFocus();
  EXPECT_EQ(Pixel(10, 10), Rgb(cl3DDkShadow));
  EXPECT_EQ(Pixel(11, 11), Rgb(clBtnHighlight));
  int dots = 0;
  for (int x = 14; x < 81; ++x) dots += Pixel(x, 14) != Rgb(clBtnFace);
  EXPECT_GT(dots, 25);
  EXPECT_LT(dots, 40);
  // Pushed: the shadow ring, no highlight.
  TestInput::MouseDown(Form, 40, 20);
  EXPECT_EQ(Pixel(11, 11), Rgb(clBtnShadow));
  TestInput::MouseUp(Form, 40, 20);
  Button->SetEnabled(false);
  EXPECT_EQ(CountNear(caption, clWindowText), 0);
  EXPECT_GT(CountNear(caption, clGrayText, 16), 10);
}

class CheckBoxTest : public StdCtrlsTest {
protected:
  void SetUp() override {
    StdCtrlsTest::SetUp();
    Box = Place<TCheckBox>(10, 10, 97, 17);
    Box->SetCaption("Check me");
    Box->OnClick = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Box);
      Log.push_back(Box->GetState() == cbChecked  ? "checked"
                    : Box->GetState() == cbGrayed ? "grayed"
                                                  : "unchecked");
    };
  }
  TCheckBox* Box = nullptr;
};

TEST_F(CheckBoxTest, ClickAndSpaceToggle) {
  ClickAt(16, 18);  // on the box
  EXPECT_TRUE(Box->GetChecked());
  ClickAt(60, 18);  // on the caption
  EXPECT_FALSE(Box->GetChecked());
  Press(VK_SPACE);
  EXPECT_TRUE(Box->GetChecked());
  EXPECT_EQ(Log, (TLog{"checked", "unchecked", "checked"}));
  // A press released outside toggles nothing.
  TestInput::MouseDown(Form, 16, 18);
  TestInput::MouseUp(Form, 200, 200);
  EXPECT_TRUE(Box->GetChecked());
  EXPECT_EQ(Log.size(), 3u);
}

TEST_F(CheckBoxTest, AllowGrayedCyclesThroughThreeStates) {
  Box->SetAllowGrayed(true);
  Box->SetFocus();
  for (int i = 0; i < 4; ++i) Press(VK_SPACE);
  EXPECT_EQ(Log, (TLog{"grayed", "checked", "unchecked", "grayed"}));
  EXPECT_FALSE(Box->GetChecked());
}

TEST_F(CheckBoxTest, SettingTheStateFromCodeFiresOnClickWhenItChanges) {
  Box->SetChecked(true);
  Box->SetChecked(true);
  Box->SetState(cbGrayed);
  Box->SetChecked(false);
  EXPECT_EQ(Log, (TLog{"checked", "grayed", "unchecked"}));
  EXPECT_EQ(Box->Perform(WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
}

TEST_F(CheckBoxTest, PaintsBoxMarkAndCaption) {
  // The 13 x 13 box, sunken, white inside; the caption right of it.
  EXPECT_EQ(Pixel(10, 12), Rgb(clBtnShadow));
  EXPECT_EQ(Pixel(11, 13), Rgb(cl3DDkShadow));
  EXPECT_EQ(Pixel(22, 24), Rgb(clBtnHighlight));
  const TRect inside(12, 14, 21, 23);
  EXPECT_EQ(CountPixels(inside, clWindow), 81);
  EXPECT_GT(CountPixels(TRect(27, 10, 100, 27), clWindowText), 10);
  Box->SetChecked(true);
  EXPECT_EQ(CountPixels(inside, clWindowText), 21);  // the tick's pixels
  Box->SetState(cbGrayed);
  EXPECT_EQ(CountPixels(inside, clBtnShadow), 21);
  EXPECT_EQ(CountPixels(inside, clBtnFace), 81 - 21);
  // Focused: a dotted frame round the caption.
  Box->SetFocus();
  const TRect cap = Box->GetCaptionRect();
  int dots = 0;
  for (int x = cap.Left; x < cap.Right; ++x) dots += Pixel(10 + x, 10 + cap.Top) != Rgb(clBtnFace);
  EXPECT_GT(dots, cap.Width() / 2 - 2);
}

}  // namespace
