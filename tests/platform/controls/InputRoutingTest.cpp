// Mouse and key messages: targets, client coordinates, capture, Dispatch
// order, posted messages, the keyboard state.
#include "ControlsTestSupport.h"

namespace {

using InputRoutingTest = ControlsTest;

// The press goes to the topmost probe under the point, and each probe reports it relative to its
// own client origin, so the expected numbers subtract the origins and borders of the parents
// between it and the form.
TEST_F(InputRoutingTest, MouseReachesTopmostVisibleEnabledControlInClientCoordinates) {
  auto* bottom = Probe("bottom", TRect(10, 10, 210, 210));
  bottom->SetBorderStyle(bsSingle);  // client origin 2 px inside
  auto* inner = Probe("inner", TRect(20, 20, 80, 80), bottom);
  auto* top = Probe("top", TRect(50, 50, 150, 150));  // over part of bottom and inner
  for (TProbe* p : {bottom, inner, top}) p->LogMessages = true;

  // The last row, at 160, lies outside both inner and top, which leaves bottom: 160 - 10 - 2 =
  // 148.
  const struct {
    int X, Y;
    const char* Expected;
  } cases[] = {
      {15, 15, "bottom:WM_LBUTTONDOWN 3,3"},  // form (15,15) - bottom (10,10) - border 2
      {40, 40, "inner:WM_LBUTTONDOWN 8,8"},   // 40 - 10 - 2 - 20
      {60, 60, "top:WM_LBUTTONDOWN 10,10"},   // the later sibling lies on top
      {160, 160, "bottom:WM_LBUTTONDOWN 148,148"},
  };
  for (const auto& c : cases) {
    Log.clear();
    TestInput::MouseDown(Form, c.X, c.Y);
    TestInput::MouseUp(Form, c.X, c.Y);
    // Calling front() on an empty vector is undefined, so an unrouted press has to end the test
    // here. Comparing just the first entry leaves the release, and whatever else the click logs,
    // out of the check.
    ASSERT_FALSE(Log.empty());
    EXPECT_EQ(Log.front(), c.Expected);
  }

  // Hidden or disabled controls let the mouse through to what lies below.
  top->Hide();
  Log.clear();
  // With top hidden, the same point falls to inner: 60 - 10 - 2 - 20 = 28.
  TestInput::MouseDown(Form, 60, 60);
  TestInput::MouseUp(Form, 60, 60);
  EXPECT_EQ(Log.front(), "inner:WM_LBUTTONDOWN 28,28");
  inner->SetEnabled(false);
  Log.clear();
  // With inner disabled as well, its parent takes the press in its own coordinates: 60 - 10 - 2 =
  // 48.
  TestInput::MouseDown(Form, 60, 60);
  TestInput::MouseUp(Form, 60, 60);
  EXPECT_EQ(Log.front(), "bottom:WM_LBUTTONDOWN 48,48");
  top->Show();
  top->SendToBack();  // now below bottom
  Log.clear();
  TestInput::MouseDown(Form, 170, 170);
  TestInput::MouseUp(Form, 170, 170);
  EXPECT_EQ(Log.front(), "bottom:WM_LBUTTONDOWN 158,158");
}

// The handlers write into one shared list, so the comparisons check the order across both controls
// as well as the arguments.
TEST_F(InputRoutingTest, MouseEventsCarryShiftButtonAndCapture) {
  auto* a = Probe("a", TRect(10, 10, 60, 60));
  auto* b = Probe("b", TRect(100, 10, 160, 60));
  std::vector<std::string> events;
  a->OnMouseDown = [&](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    events.push_back("down " + std::to_string(Button) + " " + std::to_string(X) + "," + std::to_string(Y) +
                     (Shift.Contains(ssShift) ? " shift" : "") + (Shift.Contains(ssLeft) ? " left" : ""));
  };
  a->OnMouseMove = [&](TObject*, TShiftState Shift, int X, int Y) {
    events.push_back("move " + std::to_string(X) + "," + std::to_string(Y) +
                     (Shift.Contains(ssLeft) ? " left" : ""));
  };
  a->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int X, int Y) {
    events.push_back("up " + std::to_string(X) + "," + std::to_string(Y));
  };
  a->OnClick = [&](TObject*) { events.push_back("click"); };
  // Records no position, since all that matters here is when b starts to hear moves.
  b->OnMouseMove = [&](TObject*, TShiftState, int, int) { events.push_back("b move"); };

  TestInput::MouseMove(Form, 20, 20);
  TestInput::MouseDown(Form, 20, 20, mbLeft, TShiftState() << ssShift);
  // Pressed on a: a keeps the mouse while the button is down, even over b.
  TestInput::MouseMove(Form, 120, 30);
  // Reported relative to a although the pointer is over b: 120 - 10 = 110 and 30 - 10 = 20, beyond
  // a's 50 by 50 area. That is why an "up" follows with no "click".
  TestInput::MouseUp(Form, 120, 30);
  // The release ended the capture, so this move is the first that b hears. The drag to (120, 30)
  // was already over b, yet it went to a.
  TestInput::MouseMove(Form, 121, 30);
  EXPECT_EQ(events, (std::vector<std::string>{"move 10,10", "down 0 10,10 shift left", "move 110,20 left",
                                              "up 110,20", "b move"}));
  // A release outside the control is no click; inside it is.
  events.clear();
  // Click moves the pointer before it presses, which accounts for the leading "move 20,20".
  // OnClick runs ahead of OnMouseUp, so a click handler that destroys the control prevents its
  // OnMouseUp.
  TestInput::Click(Form, 30, 30);
  EXPECT_EQ(events, (std::vector<std::string>{"move 20,20", "down 0 20,20 left", "click", "up 20,20"}));
}

// A double click gives a plain press first; the second press then fires OnDblClick before an
// OnMouseDown whose shift state contains ssDouble.
TEST_F(InputRoutingTest, DoubleClickAndWheel) {
  auto* a = Probe("a", TRect(10, 10, 60, 60));
  std::vector<std::string> events;
  a->OnDblClick = [&](TObject*) { events.push_back("dblclick"); };
  a->OnMouseDown = [&](TObject*, TMouseButton, TShiftState Shift, int, int) {
    events.push_back(Shift.Contains(ssDouble) ? "down double" : "down");
  };
  a->OnMouseWheel = [&](TObject*, TShiftState, int Delta, TPoint Pos, bool& Handled) {
    events.push_back("wheel " + std::to_string(Delta) + " at " + std::to_string(Pos.x) + "," +
                     std::to_string(Pos.y));
    Handled = true;
  };
  // An offset form makes screen and client coordinates differ. The wheel at form point (20, 20) is
  // then reported as 100 + 20 = 120 and 200 + 20 = 220.
  Form->SetBounds(100, 200, 400, 300);
  TestInput::DblClick(Form, 20, 20);
  TestInput::Wheel(Form, 20, 20, -WHEEL_DELTA);
  // The wheel reports the pointer in screen coordinates, as the original.
  EXPECT_EQ(events, (std::vector<std::string>{"down", "dblclick", "down double", "wheel -120 at 120,220"}));
}

TEST_F(InputRoutingTest, EnterAndLeaveFollowThePointer) {
  auto* a = Probe("a", TRect(10, 10, 60, 60));
  auto* b = Probe("b", TRect(100, 10, 160, 60));
  a->OnMouseEnter = [this](TObject*) { Log.push_back("a:in"); };
  a->OnMouseLeave = [this](TObject*) { Log.push_back("a:out"); };
  b->OnMouseEnter = [this](TObject*) { Log.push_back("b:in"); };
  TestInput::MouseMove(Form, 20, 20);
  // A move within a must add nothing to the log; entering is reported once per visit.
  TestInput::MouseMove(Form, 30, 20);
  // Crossing straight from a to b has to report the leave before the enter.
  TestInput::MouseMove(Form, 110, 20);
  EXPECT_EQ(Log, (TLog{"a:in", "a:out", "b:in"}));
}

// A control whose Dispatch override takes some messages and passes the rest on.
class TInterceptor : public TProbe {
public:
  using TProbe::TProbe;
  void Dispatch(void* Message) override {
    auto& m = *static_cast<TMessage*>(Message);
    // Logged ahead of the test for 'X', so the log shows the key even when it goes no further.
    if (m.Msg == WM_KEYDOWN) Add("override saw key " + std::to_string(m.WParam));
    // Returning without the inherited call is what takes the message: OnKeyDown never runs for
    // this key.
    if (m.Msg == WM_KEYDOWN && m.WParam == 'X') return;  // taken here
    if (m.Msg == WM_LBUTTONDOWN) Add("override saw press");
    // Messages not taken above must be passed on, or the control loses its normal handling,
    // including its events.
    TProbe::Dispatch(Message);
  }
};

TEST_F(InputRoutingTest, DispatchOverrideSeesMessagesBeforeTheInheritedHandling) {
  auto* c = new TInterceptor(Form, Form, "c", &Log, TRect(10, 10, 100, 40));
  // These handlers write to the log directly, so their entries lack the "c:" prefix that the
  // entries made through Add carry.
  c->OnKeyDown = [this](TObject*, Word& Key, TShiftState) { Log.push_back("OnKeyDown " + std::to_string(Key)); };
  c->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { Log.push_back("OnMouseDown"); };
  c->SetFocus();
  TestInput::PressKey(Form, 'A');
  TestInput::PressKey(Form, 'X');
  TestInput::Click(Form, 20, 20);
  // Key 65 ('A') appears twice, first from the override and then from the event; 88 ('X') appears
  // just once because the override kept it. The leading "c:enter" comes from SetFocus.
  EXPECT_EQ(Log, (TLog{"c:enter", "c:override saw key 65", "OnKeyDown 65", "c:override saw key 88",
                       "c:override saw press", "OnMouseDown"}));
}

TEST_F(InputRoutingTest, KeyEventsCharactersAndConsumedKeys) {
  auto* c = Probe("c", TRect(10, 10, 100, 40));
  c->SetFocus();
  std::string typed;
  // OnKeyPress receives characters rather than key codes, so case and punctuation arrive as typed.
  c->OnKeyPress = [&](TObject*, char& Key) { typed += Key; };
  c->OnKeyDown = [&](TObject*, Word& Key, TShiftState Shift) {
    if (Key == 'B' && Shift.Contains(ssCtrl)) Key = 0;  // consumed: nothing more happens
  };
  TestInput::TypeText(Form, "Hi 5!");
  // Ctrl with a letter yields a control character: 'A' is 65, and 65 - 64 = 1, the \x01 at the end
  // of the expected text.
  TestInput::PressKey(Form, 'A', TShiftState() << ssCtrl);
  EXPECT_EQ(typed, std::string("Hi 5!\x01"));
}

// Posts to itself while handling the first message and records the order.
class TPoster : public TProbe {
public:
  using TProbe::TProbe;
  static constexpr UINT WM_FIRST = WM_USER + 1, WM_SECOND = WM_USER + 2;
  void Dispatch(void* Message) override {
    auto& m = *static_cast<TMessage*>(Message);
    if (m.Msg == WM_FIRST) {
      // Queued before anything is logged, yet handled last: a posted message waits until the
      // current handler has returned.
      PostMessageA(GetHandle(), WM_SECOND, 0, 0);
      Add("first begins");
      // Sending calls back into this Dispatch at once, so "sent" lands between "first begins" and
      // "first ends".
      SendMessage(GetHandle(), WM_USER + 3, 0, 0);
      Add("first ends");
      return;
    }
    if (m.Msg == WM_SECOND) {
      Add("second");
      return;
    }
    if (m.Msg == WM_USER + 3) {
      Add("sent");
      return;
    }
    TProbe::Dispatch(Message);
  }
};

TEST_F(InputRoutingTest, PostedMessageArrivesAfterTheCurrentOne) {
  auto* p = new TPoster(Form, Form, "p", &Log, TRect(0, 0, 10, 10));
  PostMessageA(p->GetHandle(), TPoster::WM_FIRST, 0, 0);
  EXPECT_TRUE(Log.empty());  // nothing before the loop runs
  // One call also delivers WM_SECOND, which is posted while the call is already handling WM_FIRST.
  Application->ProcessMessages();
  EXPECT_EQ(Log, (TLog{"p:first begins", "p:sent", "p:first ends", "p:second"}));
}

TEST_F(InputRoutingTest, KeyPostedToTheFormReachesItsOnKeyDown) {
  auto* c = Probe("c", TRect(10, 10, 100, 40));
  c->SetFocus();
  std::vector<Word> formKeys;
  Form->OnKeyDown = [&](TObject*, Word& Key, TShiftState) { formKeys.push_back(Key); };
  // The way the grid hands on keys it does not take.
  c->OnKeyDown = [&](TObject*, Word& Key, TShiftState) {
    // The key has to be posted before it is cleared, because Key is a reference and the message
    // would otherwise carry 0.
    PostMessageA(Form->GetHandle(), WM_KEYDOWN, Key, 0);
    Key = 0;
  };
  TestInput::PressKey(Form, 'K');
  // Exactly one entry shows that the posted key went to the form itself. Had it been routed to the
  // focused c, c's handler would have posted it again.
  EXPECT_EQ(formKeys, (std::vector<Word>{'K'}));
}

TEST_F(InputRoutingTest, AsyncKeyStateFollowsTheKeys) {
  auto* c = Probe("c", TRect(10, 10, 100, 40));
  c->SetFocus();
  std::vector<bool> shiftSeen;
  c->OnKeyDown = [&](TObject*, Word& Key, TShiftState) {
    // Shift's own key-down also reaches this handler and is skipped, so the list holds one entry
    // per letter. Bit 0x8000 means that the key is down at this moment.
    if (Key != VK_SHIFT) shiftSeen.push_back(GetAsyncKeyState(VK_SHIFT) & 0x8000);
  };
  TestInput::KeyDown(Form, VK_SHIFT);
  EXPECT_TRUE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
  // Pressing the general VK_SHIFT must mark the left Shift key as down too.
  EXPECT_TRUE(GetAsyncKeyState(VK_LSHIFT) & 0x8000);
  TestInput::PressKey(Form, 'A');
  TestInput::KeyUp(Form, VK_SHIFT);
  EXPECT_FALSE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
  TestInput::PressKey(Form, 'A');
  TestInput::PressKey(Form, 'B', TShiftState() << ssShift);
  // One entry per letter: 'A' with Shift held, 'A' after its release, and 'B' with Shift passed to
  // PressKey, which lets it go again afterwards.
  EXPECT_EQ(shiftSeen, (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
}

TEST_F(InputRoutingTest, HeldKeyRepeatsOnTheVirtualClock) {
  auto* c = Probe("c", TRect(10, 10, 100, 40));
  c->SetFocus();
  // Without DLGC_WANTTAB, Tab would serve to move the focus instead of arriving as a key.
  c->DlgCode = DLGC_WANTTAB;
  int downs = 0;
  int repeats = 0;
  c->OnKeyDown = [&](TObject*, Word& Key, TShiftState) {
    if (Key == VK_TAB) ++downs;
  };
  c->LogMessages = false;
  c->OnKeyUp = [&](TObject*, Word&, TShiftState) {};
  TestInput::KeyDown(Form, VK_TAB);
  TestInput::AdvanceTime(499);
  EXPECT_EQ(downs, 1);
  // Brings the time held from 499 to 499 + 1 + 99 = 599 ms, by which point three repeats have
  // come.
  TestInput::AdvanceTime(1 + 33 * 3);
  // Takes away the initial press, which is counted in downs but is no repeat.
  repeats = downs - 1;
  TestInput::KeyUp(Form, VK_TAB);
  // A further second after the release must add no repeats; downs stays at 1 + 3 = 4.
  TestInput::AdvanceTime(1000);
  EXPECT_EQ(repeats, 3);
  EXPECT_EQ(downs, 4);
}

}  // namespace
