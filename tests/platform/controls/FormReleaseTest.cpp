// TForm::Release: a form's destruction deferred to the loop, so that a
// handler of the form or of one of its controls can end the form and still
// return through code that uses them.
#include "ControlsTestSupport.h"

#include "drawgridse/platform/controls/TControlRef.h"

namespace {

class FormReleaseTest : public ControlsTest {
protected:
  void SetUp() override {
    ControlsTest::SetUp();
    FormRef = Form;
    Form->Show();
  }
  void TearDown() override {
    if (!FormRef) Form = nullptr;
    ControlsTest::TearDown();
  }
  TControlRef FormRef;
};

TEST_F(FormReleaseTest, TheFormOutlivesTheHandlerAndGoesWhenTheLoopGetsThere) {
  auto* a = Probe("a", TRect(10, 10, 110, 60));
  TControlRef probe(a);
  bool wholeAfterRelease = false;
  a->OnClick = [&](TObject*) {
    Form->Release();
    // Still whole: the control and its form, to the end of the handler.
    a->SetTag(7);
    Form->SetText("closing");
    wholeAfterRelease = FormRef && probe && Form->GetControlCount() == 1;
  };
  Application->InputMouseMove(Form, 20, 20);
  Application->InputMouseButton(Form, mbLeft, true, false, 20, 20);
  Application->InputMouseButton(Form, mbLeft, false, false, 20, 20);
  EXPECT_TRUE(wholeAfterRelease);
  EXPECT_TRUE(FormRef) << "nothing is destroyed before the loop runs";
  EXPECT_EQ(a->GetTag(), 7);
  Application->ProcessMessages();
  EXPECT_FALSE(FormRef);
  EXPECT_FALSE(probe);
  EXPECT_EQ(PostedMessageCount(), 0u);
}

// The form's own handler, a key it hears with KeyPreview, releases it; so
// does a second handler of the same key; the form goes once.
TEST_F(FormReleaseTest, TheFormsOwnHandlersMayReleaseItMoreThanOnce) {
  auto* a = Probe("a", TRect(10, 10, 110, 60));
  a->SetFocus();
  int released = 0;
  Form->SetKeyPreview(true);
  Form->OnKeyDown = [&](TObject*, Word&, TShiftState) {
    ++released;
    Form->Release();
  };
  a->OnKeyDown = [&](TObject*, Word&, TShiftState) {
    ++released;
    Form->Release();
  };
  TestInput::PressKey(Form, 'A');
  EXPECT_EQ(released, 2);
  EXPECT_FALSE(FormRef);
  EXPECT_EQ(PostedMessageCount(), 0u);
}

TEST_F(FormReleaseTest, AFormDestroyedBeforeTheLoopGetsThereIsNotReleasedAgain) {
  Form->Release();
  EXPECT_EQ(PostedMessageCount(), 1u);
  delete Form;
  EXPECT_EQ(PostedMessageCount(), 0u);
  Application->ProcessMessages();
  EXPECT_FALSE(FormRef);
}

// Close with caFree hides the form at once and releases it.
TEST_F(FormReleaseTest, CloseWithCaFreeHidesAndReleases) {
  Form->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
  Form->Close();
  ASSERT_TRUE(FormRef);
  EXPECT_FALSE(Form->GetVisible());
  Application->ProcessMessages();
  EXPECT_FALSE(FormRef);
}

}  // namespace
