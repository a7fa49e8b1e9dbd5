// Controls destroyed or created while they are busy, and exceptions that
// escape handlers and paints.
#include "ControlsTestSupport.h"

#include "platform/core/Exception.h"

namespace {

using LifetimeTest = ControlsTest;

TEST_F(LifetimeTest, ControlDestroyedInItsOwnClickHandler) {
  auto* a = Probe("a", TRect(10, 10, 110, 60));
  a->SetFocus();
  a->OnClick = [&](TObject*) { delete a; a = nullptr; };
  bool upAfter = false;
  a->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { upAfter = true; };
  TestInput::Click(Form, 20, 20);
  EXPECT_EQ(a, nullptr);
  EXPECT_FALSE(upAfter);
  EXPECT_EQ(Form->GetControlCount(), 0);
  EXPECT_EQ(Application->GetFocusedControl(), nullptr);
  EXPECT_EQ(Application->GetCaptureControl(), nullptr);
  EXPECT_EQ(Application->GetMouseControl(), nullptr);
  // The loop goes on with the form.
  TestInput::Click(Form, 20, 20);
  TestInput::PressKey(Form, VK_TAB);
}

TEST_F(LifetimeTest, ControlDestroyedByAKeyPressWhileMessagesForItAreQueued) {
  auto* a = Probe("a", TRect(10, 10, 110, 60));
  a->SetFocus();
  a->OnKeyDown = [&](TObject*, Word&, TShiftState) {
    PostMessageA(a->GetHandle(), WM_USER, 0, 0);
    delete a;
    a = nullptr;
  };
  TestInput::PressKey(Form, 'A');  // its WM_CHAR and WM_USER find no window
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(PostedMessageCount(), 0u);
}

// Paints a child of its own the first time it paints, and destroys a
// sibling, as the grid does with its editors.
class TBuilder : public TProbe {
public:
  using TProbe::TProbe;
  TProbe* Made = nullptr;
  TProbe* Victim = nullptr;
  int Paints = 0;

protected:
  void Paint() override {
    ++Paints;
    TProbe::Paint();
    if (!Made) {
      Made = new TProbe(GetOwner(), GetParent(), "made", Log, TRect(20, 20, 60, 40));
      Made->PaintColor = clRed;
      Made->SetFocus();
    }
    delete Victim;
    Victim = nullptr;
  }
};

TEST_F(LifetimeTest, ControlsCreatedFocusedAndDestroyedDuringPaint) {
  auto* builder = new TBuilder(Form, Form, "builder", &Log, TRect(0, 0, 200, 100));
  builder->PaintColor = clBlue;
  builder->Victim = Probe("victim", TRect(100, 50, 150, 90));
  builder->Victim->PaintColor = clLime;
  Form->PaintNow();
  ASSERT_NE(builder->Made, nullptr);
  EXPECT_TRUE(builder->Made->Focused());
  EXPECT_EQ(Form->GetControlCount(), 2);
  // The new control was painted in a following pass; the destroyed one left
  // the builder's colour behind.
  EXPECT_EQ(Form->GetPixel(30, 30), clRed);
  EXPECT_EQ(Form->GetPixel(120, 60), clBlue);
  EXPECT_GE(builder->Paints, 2);
}

TEST_F(LifetimeTest, ExceptionInAHandlerIsReportedAndTheLoopGoesOn) {
  auto* a = Probe("a", TRect(10, 10, 110, 60));
  std::vector<std::string> reports;
  TObject* sender = nullptr;
  Application->OnException = [&](TObject* Sender, Exception* E) {
    sender = Sender;
    reports.push_back(E->GetMessage().c_str());
  };
  a->OnClick = [](TObject*) { throw EConvertError("'x' is not a valid integer value"); };
  int clicks = 0;
  auto* b = Probe("b", TRect(200, 10, 300, 60));
  b->OnClick = [&](TObject*) { ++clicks; };
  TestInput::Click(Form, 20, 20);
  TestInput::Click(Form, 220, 20);
  EXPECT_EQ(reports, (std::vector<std::string>{"'x' is not a valid integer value"}));
  EXPECT_EQ(sender, a);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Application->GetCaptureControl(), nullptr);

  // Standard exceptions are reported too, from posted messages as well.
  a->OnKeyDown = [](TObject*, Word&, TShiftState) { throw std::runtime_error("plain failure"); };
  a->SetFocus();
  TestInput::PressKey(Form, 'A');
  EXPECT_EQ(reports.back(), "plain failure");
}

TEST_F(LifetimeTest, ExceptionWithoutHandlerGoesToStandardError) {
  auto* a = Probe("a", TRect(10, 10, 110, 60));
  a->OnClick = [](TObject*) { throw Exception("Nothing to see"); };
  testing::internal::CaptureStderr();
  TestInput::Click(Form, 20, 20);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Nothing to see\n");
}

class TThrowingPaint : public TProbe {
public:
  using TProbe::TProbe;

protected:
  void Paint() override {
    TProbe::Paint();
    throw Exception("paint failed");
  }
};

TEST_F(LifetimeTest, PaintThatThrowsLeavesTheRestOfTheFormPainted) {
  int reported = 0;
  Application->OnException = [&](TObject*, Exception*) { ++reported; };
  auto* left = Probe("left", TRect(0, 0, 50, 50));
  left->PaintColor = clLime;
  auto* bad = new TThrowingPaint(Form, Form, "bad", &Log, TRect(50, 0, 150, 50));
  bad->PaintColor = clRed;
  auto* child = Probe("child", TRect(10, 10, 30, 30), bad);
  child->PaintColor = clYellow;
  auto* right = Probe("right", TRect(150, 0, 200, 50));
  right->PaintColor = clBlue;
  Form->PaintNow();
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(Form->GetPixel(10, 10), clLime);
  EXPECT_EQ(Form->GetPixel(55, 45), clRed);  // painted up to the throw
  EXPECT_EQ(Form->GetPixel(65, 15), clYellow);
  EXPECT_EQ(Form->GetPixel(160, 10), clBlue);
}

}  // namespace
