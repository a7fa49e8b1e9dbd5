// Window handles, SendMessage, the posted-message queue, the keyboard state
// and the beep log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawgridse/platform/core/Messages.h"
#include "drawgridse/platform/core/TObject.h"

namespace {

// Tests message delivery to objects through window handles, both at once and by way of a queue,
// then the simulated keyboard state and the beep log. A recording target allocates a handle for
// itself, and whatever reaches its Dispatch is appended to this shared log, so the order of
// entries across several targets is the order of delivery. Posted messages wait until a test
// drains the queue by hand. Queue, hooks, key states and beep log are global, so the fixture
// resets them before and after each of its tests.
std::vector<std::string> gDelivered;

// A message target that records what reaches it and answers Msg + 1.
class TTarget : public TObject {
public:
  // The handle belongs to this object and is released by its destructor, so a target that leaves
  // scope can no longer be found through it.
  explicit TTarget(const char* name) : FName(name) { Handle = AllocateWindowHandle(this); }
  ~TTarget() override { ReleaseWindowHandle(Handle); }

  // Logs before calling OnMessage, so a nested send made by the handler appears after this entry.
  // Result is written last and replaces anything the handler stored there; WM_USER, 1024, answers
  // 1025.
  void Dispatch(void* Message) override {
    auto& m = *static_cast<TMessage*>(Message);
    gDelivered.push_back(FName + ":" + std::to_string(m.Msg));
    if (OnMessage) OnMessage(m);
    m.Result = static_cast<LRESULT>(m.Msg) + 1;
  }

  HWND Handle = nullptr;
  std::function<void(TMessage&)> OnMessage;

private:
  std::string FName;
};

// The application's loop, as far as posted messages go.
void DrainQueue() {
  // The queue is peeked afresh after each delivery, so messages posted by a handler are delivered
  // in the same drain. A handler that reposts without end would keep this loop running.
  MSG m;
  while (PeekPostedMessage(m, true)) DispatchPostedMessage(m);
}

class MessagesTest : public ::testing::Test {
protected:
  void SetUp() override {
    gDelivered.clear();
    ClearPostedMessages();
    SetMessageDeliveryHook(nullptr);
    ResetAsyncKeyStates();
    ClearMessageBeepLog();
    SetMessageBeepHook(nullptr);
  }
  // Clearing the hooks here matters because they capture locals of the test, which are gone by
  // now.
  void TearDown() override { SetUp(); }
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(MessagesTest, HandlesNameTheirTargetUntilReleased) {
  TTarget a("a");
  HWND h;
  {
    TTarget b("b");
    h = b.Handle;
    EXPECT_TRUE(IsWindow(h));
    EXPECT_EQ(FindWindowTarget(h), &b);
    EXPECT_NE(h, a.Handle);
  }
  EXPECT_FALSE(IsWindow(h));
  TTarget c("c");
  EXPECT_NE(c.Handle, h) << "a released handle is never handed out again";
  // No target, no handle, and a null handle in turn names no window.
  EXPECT_EQ(AllocateWindowHandle(nullptr), nullptr);
  EXPECT_FALSE(IsWindow(nullptr));
}

TEST_F(MessagesTest, SendMessageDeliversAtOnceAndReturnsResult) {
  TTarget a("a");
  EXPECT_EQ(SendMessage(a.Handle, WM_USER, 0, 0), static_cast<LRESULT>(WM_USER + 1));
  EXPECT_EQ(SendMessageA(a.Handle, WM_CHAR, 'x', 0), static_cast<LRESULT>(WM_CHAR + 1));
  EXPECT_EQ(gDelivered, (Log{"a:1024", "a:258"}));
  // Sending to a null handle delivers nothing and returns 0, and neither kind of send leaves
  // anything in the queue.
  EXPECT_EQ(SendMessage(nullptr, WM_USER, 0, 0), 0);
  EXPECT_EQ(PostedMessageCount(), 0u);
}

TEST_F(MessagesTest, DeliveryHookSeesEveryMessage) {
  TTarget a("a");
  std::vector<UINT> hooked;
  SetMessageDeliveryHook([&](TObject* target, TMessage& m) {
    EXPECT_EQ(target, &a);
    hooked.push_back(m.Msg);
    // The 77 must come back from SendMessage, which shows that the result is read from the message
    // after the hook has run.
    m.Result = 77;
  });
  EXPECT_EQ(SendMessage(a.Handle, WM_KEYDOWN, VK_TAB, 0), 77);
  PostMessageA(a.Handle, WM_KEYUP, VK_TAB, 0);
  DrainQueue();
  EXPECT_EQ(hooked, (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP}));
  EXPECT_TRUE(gDelivered.empty()) << "the hook replaces the direct Dispatch";
}

TEST_F(MessagesTest, PostedMessagesArriveInOrderAfterTheCurrentOne) {
  TTarget a("a"), b("b");
  // While handling 1024, a posts 1025 behind b's waiting 1027 and sends 1026, which arrives before
  // the handler ends. Hence the order 1024, 1026, a:end, 1027, 1025. The early return keeps the
  // handler to that one message.
  a.OnMessage = [&](TMessage& m) {
    if (m.Msg != WM_USER) return;
    PostMessageA(b.Handle, WM_USER + 1, 0, 0);
    SendMessage(b.Handle, WM_USER + 2, 0, 0);
    gDelivered.push_back("a:end");
  };
  EXPECT_TRUE(PostMessageA(a.Handle, WM_USER, 0, 0));
  EXPECT_TRUE(PostMessage(b.Handle, WM_USER + 3, 0, 0));
  EXPECT_TRUE(gDelivered.empty()) << "posting delivers nothing yet";
  EXPECT_EQ(PostedMessageCount(), 2u);
  DrainQueue();
  EXPECT_EQ(gDelivered, (Log{"a:1024", "b:1026", "a:end", "b:1027", "b:1025"}));
}

TEST_F(MessagesTest, PeekWithoutRemoveLeavesTheMessage) {
  TTarget a("a");
  PostMessageA(a.Handle, WM_USER, 5, -6);
  MSG m;
  ASSERT_TRUE(PeekPostedMessage(m, false));
  EXPECT_EQ(m.hwnd, a.Handle);
  EXPECT_EQ(m.message, WM_USER);
  EXPECT_EQ(m.wParam, 5u);
  EXPECT_EQ(m.lParam, -6);
  EXPECT_EQ(PostedMessageCount(), 1u);
  // Dispatching works on the copy in m and doesn't touch the queue. The original is still waiting
  // there, so it has to be cleared before the last peek can find nothing.
  EXPECT_EQ(DispatchPostedMessage(m), static_cast<LRESULT>(WM_USER + 1));
  ClearPostedMessages();
  EXPECT_FALSE(PeekPostedMessage(m, true));
}

TEST_F(MessagesTest, MessagesForAReleasedHandleAreDropped) {
  TTarget keep("keep");
  // Declared outside the block so that the message survives its target. Of the three posted, this
  // one is taken out, the other one for the released handle is discarded with it, and the one for
  // keep remains.
  MSG taken;
  {
    TTarget gone("gone");
    PostMessageA(gone.Handle, WM_USER, 0, 0);
    PostMessageA(keep.Handle, WM_USER, 0, 0);
    PostMessageA(gone.Handle, WM_USER + 1, 0, 0);
    ASSERT_TRUE(PeekPostedMessage(taken, true));  // taken out, not yet delivered
    EXPECT_EQ(taken.hwnd, gone.Handle);
  }
  EXPECT_EQ(PostedMessageCount(), 1u) << "the queue forgot the released handle";
  EXPECT_EQ(DispatchPostedMessage(taken), 0) << "one already taken out is dropped at delivery";
  EXPECT_FALSE(PostMessageA(taken.hwnd, WM_USER, 0, 0));
  DrainQueue();
  EXPECT_EQ(gDelivered, (Log{"keep:1024"}));
}

TEST_F(MessagesTest, AsyncKeyStateReportsHeldAndPressedSinceLastQuery) {
  // The top bit means held and makes the short negative; the lowest bit means pressed since the
  // last query. A fresh press therefore reads 0x8001, and 0x8000 once queried.
  constexpr short kHeld = static_cast<short>(0x8000);
  EXPECT_EQ(GetAsyncKeyState('A'), 0);
  SetAsyncKeyState('A', true);
  EXPECT_EQ(GetAsyncKeyState('A'), static_cast<short>(0x8001));
  EXPECT_EQ(GetAsyncKeyState('A'), kHeld) << "the press bit is consumed by the query";
  EXPECT_LT(GetAsyncKeyState('A'), 0) << "held keys read negative, as callers test them";
  SetAsyncKeyState('A', false);
  EXPECT_EQ(GetAsyncKeyState('A'), 0);

  SetAsyncKeyState(VK_TAB, true);
  SetAsyncKeyState(VK_TAB, false);
  EXPECT_EQ(GetAsyncKeyState(VK_TAB), 1) << "pressed and released between queries";
  EXPECT_EQ(GetAsyncKeyState(VK_TAB), 0);

  // Codes outside the key table must be ignored on writing and read as 0, not index past its ends.
  for (int bad : {-1, 256, 100000}) {
    SetAsyncKeyState(bad, true);
    EXPECT_EQ(GetAsyncKeyState(bad), 0);
    EXPECT_EQ(GetKeyState(bad), 0);
  }
}

TEST_F(MessagesTest, GenericModifiersFollowTheirSides) {
  constexpr short kHeld = static_cast<short>(0x8000);
  SetAsyncKeyState(VK_LSHIFT, true);
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), static_cast<short>(0x8001));
  SetAsyncKeyState(VK_RSHIFT, true);
  // The earlier query used up the left key's press, so the press bit expected next can come only
  // from the right key, which also keeps Shift held.
  SetAsyncKeyState(VK_LSHIFT, false);
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), static_cast<short>(0x8001)) << "the right key went down";
  SetAsyncKeyState(VK_RSHIFT, true);
  SetAsyncKeyState(VK_RSHIFT, true);
  // Called for its side effect: it uses up any pending press, so what follows measures only the
  // tap of the left key while the right one stays down.
  GetAsyncKeyState(VK_SHIFT);
  SetAsyncKeyState(VK_LSHIFT, true);
  SetAsyncKeyState(VK_LSHIFT, false);
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), static_cast<short>(0x8001));
  SetAsyncKeyState(VK_LSHIFT, true);
  // Uses up the left key's press before its release, so that the release alone is being tested.
  GetAsyncKeyState(VK_SHIFT);
  SetAsyncKeyState(VK_LSHIFT, false);
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), kHeld) << "letting go of one side while the other is held is no press";
  SetAsyncKeyState(VK_RSHIFT, false);
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
  // The queries of VK_SHIFT consumed only the generic key's press bit. The right key was not
  // queried itself until now, so its own bit is still set though the key is up.
  EXPECT_EQ(GetAsyncKeyState(VK_RSHIFT), 1);

  // A backend that only knows the generic key.
  SetAsyncKeyState(VK_CONTROL, true);
  // The generic key alone is reported as the left one. Masking with kHeld leaves the press bit out
  // of the comparison.
  EXPECT_EQ(GetAsyncKeyState(VK_LCONTROL) & kHeld, kHeld);
  EXPECT_EQ(GetAsyncKeyState(VK_CONTROL) & kHeld, kHeld);
  SetAsyncKeyState(VK_RMENU, true);
  EXPECT_EQ(GetShiftStateFromKeyboard(), TShiftState() << ssCtrl << ssAlt);
  SetAsyncKeyState(VK_CONTROL, false);
  SetAsyncKeyState(VK_RMENU, false);
  SetAsyncKeyState(VK_LBUTTON, true);
  EXPECT_EQ(GetShiftStateFromKeyboard(), TShiftState() << ssLeft);
}

TEST_F(MessagesTest, GetKeyStateTogglesAndLeavesThePressBit) {
  // The low bit of GetKeyState is the toggle, which flips on each key-down and ignores releases:
  // the first press turns it on, the second off.
  SetAsyncKeyState(VK_CAPITAL, true);
  EXPECT_EQ(GetKeyState(VK_CAPITAL), static_cast<short>(0x8001));
  SetAsyncKeyState(VK_CAPITAL, false);
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 1) << "toggled on";
  SetAsyncKeyState(VK_CAPITAL, true);
  SetAsyncKeyState(VK_CAPITAL, false);
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 0) << "toggled off";
  EXPECT_EQ(GetAsyncKeyState(VK_CAPITAL), 1) << "GetKeyState did not consume the press";
}

TEST_F(MessagesTest, MessageBeepIsLoggedAndSounded) {
  std::vector<UINT> sounded;
  SetMessageBeepHook([&](UINT t) { sounded.push_back(t); });
  EXPECT_TRUE(MessageBeep(MB_OK));
  EXPECT_TRUE(MessageBeep(MB_ICONEXCLAMATION));
  EXPECT_EQ(MessageBeepLog(), (std::vector<UINT>{MB_OK, MB_ICONEXCLAMATION}));
  EXPECT_EQ(sounded, MessageBeepLog());
  ClearMessageBeepLog();
  SetMessageBeepHook(nullptr);
  // With the hook removed, the beep is still logged; the hook only adds the sounding.
  MessageBeep(MB_ICONHAND);
  EXPECT_EQ(MessageBeepLog(), (std::vector<UINT>{MB_ICONHAND}));
}

TEST(MessageHelpersTest, PackedCoordinatesKeepTheirSign) {
  // The low word holds -5 as 0xFFFB and the high word 300 as 0x012C. GET_X_LPARAM has to read its
  // half as a signed 16-bit value, or x would come back as 65531.
  const LPARAM lp = MAKELPARAM(-5, 300);
  EXPECT_EQ(GET_X_LPARAM(lp), -5);
  EXPECT_EQ(GET_Y_LPARAM(lp), 300);
  EXPECT_EQ(LOWORD(0x12345678u), 0x5678);
  EXPECT_EQ(HIWORD(0x12345678u), 0x1234);
}
