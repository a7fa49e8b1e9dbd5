// Controls destroyed or created while they are busy, and exceptions that
// escape handlers and paints.
#include "ControlsTestSupport.h"

#include <functional>

#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/core/Exception.h"

namespace {

using LifetimeTest = ControlsTest;

TEST_F(LifetimeTest, ControlDestroyedInItsOwnClickHandler) {
  auto* a = Probe("a", TRect(10, 10, 110, 60));
  a->SetFocus();
  a->OnClick = [&](TObject*) {
    delete a;
    a = nullptr;
  };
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

// Runs Deed from its Paint, as a control whose paint runs host code (a
// grid's cell events) may.
class TDeedPaint : public TProbe {
public:
  using TProbe::TProbe;
  std::function<void()> Deed;

protected:
  void Paint() override {
    TProbe::Paint();
    if (Deed) Deed();
  }
};

// Nothing of a paint pass may touch what a paint destroyed: the control
// that paints (and its canvas), or the whole form with its surface and the
// pass's own state.
TEST_F(LifetimeTest, APaintMayDestroyItsControlOrTheForm) {
  enum TVictim { vControl, vForm, vFormFromOnPaint };
  for (TVictim Victim : {vControl, vForm, vFormFromOnPaint}) {
    SCOPED_TRACE(Victim);
    TearDown();
    SetUp();
    TControlRef form(Form);
    auto* painter = new TDeedPaint(Form, Form, "painter", &Log, TRect(10, 10, 60, 60));
    auto* after = Probe("after", TRect(100, 10, 150, 60));
    after->PaintColor = clLime;
    TControlRef painterRef(painter);
    if (Victim == vControl) painter->Deed = [painter] { delete painter; };
    if (Victim == vForm) painter->Deed = [this] { delete Form; };
    if (Victim == vFormFromOnPaint) Form->OnPaint = [this](TObject*) { delete Form; };
    Form->Show();
    Application->ProcessMessages();
    EXPECT_FALSE(painterRef);
    EXPECT_EQ(static_cast<bool>(form), Victim == vControl);
    if (form) {
      EXPECT_EQ(Form->GetPixel(120, 30), clLime) << "the pass goes on with the next control";
    } else {
      Form = nullptr;
    }
  }
}

// A control whose destruction runs code that destroys its parent form (a
// handler of its destroy event): the form lets the control's delete, which
// is under way, finish it.
TEST_F(LifetimeTest, AChildsDestructionMayDestroyItsForm) {
  class TAnnouncing : public TProbe {
  public:
    using TProbe::TProbe;
    void BeforeDestruction() override {
      if (OnGoing) OnGoing();
      TProbe::BeforeDestruction();
    }
    std::function<void()> OnGoing;
  };
  TControlRef form(Form);
  Probe("before", TRect(0, 0, 10, 10));
  auto* child = new TAnnouncing(Form, Form, "child", &Log, TRect(10, 10, 60, 60));
  Probe("after", TRect(70, 10, 80, 20));
  child->SetFocus();
  child->OnGoing = [this] { delete Form; };
  delete child;
  EXPECT_FALSE(form);
  EXPECT_EQ(Application->GetFocusedControl(), nullptr);
  Form = nullptr;
}

// With KeyPreview the form hears a key first; its handler may destroy the
// control the key was for.
TEST_F(LifetimeTest, TheFormsKeyPreviewMayDestroyTheFocusedControl) {
  enum TStep { sKeyDown, sKeyPress, sKeyUp };
  for (TStep Step : {sKeyDown, sKeyPress, sKeyUp}) {
    SCOPED_TRACE(Step);
    auto* a = Probe("a", TRect(10, 10, 110, 60));
    TControlRef ref(a);
    int heard = 0;
    a->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++heard; };
    a->OnKeyPress = [&](TObject*, char&) { ++heard; };
    a->OnKeyUp = [&](TObject*, Word&, TShiftState) { ++heard; };
    a->SetFocus();
    Form->SetKeyPreview(true);
    Form->OnKeyDown = [&](TObject*, Word&, TShiftState) {
      if (Step == sKeyDown) delete ref.Get();
    };
    Form->OnKeyPress = [&](TObject*, char&) {
      if (Step == sKeyPress) delete ref.Get();
    };
    Form->OnKeyUp = [&](TObject*, Word&, TShiftState) {
      if (Step == sKeyUp) delete ref.Get();
    };
    TestInput::PressKey(Form, 'A');
    EXPECT_FALSE(ref);
    EXPECT_EQ(heard, static_cast<int>(Step)) << "the control heard its key only before it went";
    Form->SetKeyPreview(false);
  }
}

// A press activates its form first; the form's OnActivate may destroy it.
TEST_F(LifetimeTest, AFormMayDestroyItselfWhenAPressActivatesIt) {
  Probe("a", TRect(10, 10, 110, 60));
  Form->Show();
  auto* other = new TForm(Application);
  other->Show();
  ASSERT_EQ(Application->GetActiveForm(), other);
  TControlRef form(Form);
  Form->OnActivate = [this](TObject*) { delete Form; };
  TestInput::Click(Form, 20, 20);
  EXPECT_FALSE(form);
  EXPECT_EQ(Application->GetCaptureControl(), nullptr);
  Form = nullptr;
  delete other;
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

// A reference keeps to the control it was made for: another control made
// later at the same address, as the allocator likes to reuse one, is not
// it, however recently the old one was asked after.
TEST(ControlRefTest, AControlMadeWhereAGoneOneLayIsNotTheOneReferredTo) {
  alignas(TControl) unsigned char Place[sizeof(TControl)];
  auto* Old = new (Place) TControl(nullptr);
  const TControlRef Ref(Old);
  ASSERT_EQ(Ref.Get(), Old);
  Old->~TControl();
  EXPECT_FALSE(Ref);
  auto* New = new (Place) TControl(nullptr);
  ASSERT_TRUE(TControlRef::IsLive(New));
  EXPECT_EQ(Ref.Get(), nullptr) << "the old reference took the new control for its own";
  EXPECT_EQ(TControlRef(New).Get(), New);
  New->~TControl();
  EXPECT_FALSE(TControlRef::IsLive(New));
}
