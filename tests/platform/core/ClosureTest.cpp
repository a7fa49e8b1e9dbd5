// Event closures: bindings, virtual dispatch, identity, and handlers that
// change their own event while running.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drawgridse/platform/core/Events.h"
#include "drawgridse/platform/core/Messages.h"
#include "drawgridse/platform/core/TObject.h"

namespace {

// Tests closures that pair an object with a member function, or hold a lambda, and are then called
// like functions. The two small classes serve as handlers: each call appends to a string in the
// object, so a test can tell which override ran and who the sender was. Later tests use lambdas
// that capture locals by reference, and cover comparing, copying, moving and clearing, then
// handlers that overwrite the very event that is calling them. The handler objects are locals of
// each test and outlive the closures bound to them.
class TBase : public TObject {
public:
  virtual void Click(TObject* Sender) {
    Calls += "base;";
    LastSender = Sender;
  }
  void Other(TObject*) { Calls += "other;"; }
  int Twice(int v) const { return 2 * v; }
  std::string Calls;
  TObject* LastSender = nullptr;
};

class TDerived : public TBase {
public:
  void Click(TObject* Sender) override {
    Calls += "derived;";
    LastSender = Sender;
  }
};

}  // namespace

TEST(ClosureTest, UnassignedDoesNothing) {
  TNotifyEvent e;
  EXPECT_FALSE(e.Assigned());
  EXPECT_FALSE(e);
  EXPECT_TRUE(e == nullptr);
  // Calling an unassigned event must simply return. With a result type the call still has to yield
  // something, and the int closure below gives 0 whatever its argument.
  e(nullptr);
  TClosure<int(int)> f;
  EXPECT_EQ(f(3), 0);
  TBase* none = nullptr;
  EXPECT_FALSE(TNotifyEvent(none, &TBase::Click).Assigned()) << "binding to null is no binding";
}

TEST(ClosureTest, MemberBindingGoesThroughTheVirtualSlot) {
  TDerived d;
  TBase* asBase = &d;
  // The pointer names TBase::Click, yet a call through a pointer to a virtual member picks the
  // override of the actual object, so the log reads "derived;".
  TNotifyEvent e(asBase, &TBase::Click);
  e(&d);
  EXPECT_EQ(d.Calls, "derived;");
  EXPECT_EQ(d.LastSender, &d);
  EXPECT_EQ(e.GetObject(), &d);

  TBase b;
  TNotifyEvent(&b, &TBase::Click)(nullptr);
  EXPECT_EQ(b.Calls, "base;");

  // A const method and a result.
  TClosure<int(int)> twice(&b, &TBase::Twice);
  EXPECT_EQ(twice(21), 42);
  EXPECT_EQ((Bind<int(int)>(&b, &TBase::Twice))(4), 8);
}

TEST(ClosureTest, ReferenceArgumentsReachTheHandler) {
  TKeyEvent onKey = [](TObject*, Word& Key, TShiftState Shift) {
    if (Shift.Contains(ssCtrl)) Key = 0;
  };
  Word key = VK_RETURN;
  // Shift without Ctrl leaves the key alone. With Ctrl the handler writes 0 through the Word
  // reference, which works only if the closure passes the caller's variable and not a copy.
  onKey(nullptr, key, TShiftState() << ssShift);
  EXPECT_EQ(key, VK_RETURN);
  onKey(nullptr, key, TShiftState() << ssCtrl);
  EXPECT_EQ(key, 0);
}

TEST(ClosureTest, EqualityComparesBindings) {
  TDerived d1, d2;
  const TNotifyEvent a(&d1, &TBase::Click);
  EXPECT_EQ(a, TNotifyEvent(&d1, &TBase::Click)) << "same method, same object, separate bindings";
  EXPECT_EQ(a, TNotifyEvent(static_cast<TBase*>(&d1), &TBase::Click));
  EXPECT_NE(a, TNotifyEvent(&d2, &TBase::Click));
  EXPECT_NE(a, TNotifyEvent(&d1, &TBase::Other));
  EXPECT_NE(a, TNotifyEvent());

  const TNotifyEvent l1 = [](TObject*) {};
  const TNotifyEvent l1copy = l1;
  // Same body as l1 but a separate lambda, so it must compare unequal; only a copy shares the
  // binding.
  const TNotifyEvent l2 = [](TObject*) {};
  EXPECT_EQ(l1, l1copy);
  EXPECT_NE(l1, l2);
  EXPECT_EQ(TNotifyEvent(), TNotifyEvent());
}

TEST(ClosureTest, SetAsideClearAndPutBack) {
  int hits = 0;
  TNotifyEvent onChange = [&](TObject*) { ++hits; };
  const TNotifyEvent saved = onChange;
  onChange = nullptr;
  onChange(nullptr);
  EXPECT_EQ(hits, 0);
  onChange = saved;
  onChange(nullptr);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(onChange, saved);

  // One hit so far. The moved-to closure adds the second, and after Clear the last call adds none.
  TNotifyEvent moved = std::move(onChange);
  EXPECT_FALSE(onChange.Assigned());
  moved(nullptr);
  moved.Clear();
  moved(nullptr);
  EXPECT_EQ(hits, 2);
}

TEST(ClosureTest, HandlerMayClearOrReplaceItsOwnEvent) {
  TNotifyEvent event;
  auto text = std::make_shared<std::string>("still here");
  std::string seen;
  event = [&event, &seen, text](TObject*) {
    event = nullptr;  // drops the last outside reference to this binding
    seen = *text;     // the captured state must still be alive (ASan)
  };
  // Leaves the lambda's capture as the sole owner of the string, so clearing the event inside the
  // call would free it unless the call itself keeps the binding alive.
  text.reset();
  event(nullptr);
  EXPECT_EQ(seen, "still here");
  EXPECT_FALSE(event.Assigned());

  int second = 0;
  event = [&event, &second](TObject*) {
    event = [&second](TObject*) { second += 10; };
    ++second;
  };
  // The first call installs the replacement and then finishes its own body, adding 1. The second
  // call runs the replacement, adding 10, for a total of 11.
  event(nullptr);
  event(nullptr);
  EXPECT_EQ(second, 11);
}

TEST(ClosureTest, BindingsStayOnePointer) {
  EXPECT_EQ(sizeof(TNotifyEvent), sizeof(void*));
  EXPECT_EQ(sizeof(TMouseEvent), sizeof(void*));
}
