// The scoped change of a variable: restored on every way out of the scope,
// and left alone once its holder is gone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "drawgridse/platform/core/Events.h"
#include "drawgridse/platform/core/TScopedChange.h"

namespace {

// A weak reference's stand-in: answers whether the holder still lives.
struct TFakeOwnerRef {
  const bool* Alive = nullptr;
  explicit operator bool() const { return *Alive; }
};

}  // namespace

TEST(ScopedChangeTest, PutsTheOldValueBackOnEveryWayOut) {
  int Level = 1;
  {
    const TScopedChange<int> Change(Level, 5);
    EXPECT_EQ(Level, 5);
  }
  EXPECT_EQ(Level, 1);

  bool Flag = false;
  try {
    const TScopedFlag<> Raised(Flag);
    EXPECT_TRUE(Flag);
    throw std::runtime_error("handler failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(Flag);

  // Nested scopes each restore what they found: a flag lowered inside a
  // raised one is up again afterwards.
  {
    const TScopedFlag<> Outer(Flag);
    {
      const TScopedFlag<> Inner(Flag, false);
      EXPECT_FALSE(Flag);
    }
    EXPECT_TRUE(Flag);
  }
  EXPECT_FALSE(Flag);
}

TEST(ScopedChangeTest, LeavesTheVariableAloneOnceItsOwnerIsGone) {
  bool Alive = true;
  bool Flag = false;
  {
    const TScopedFlag<TFakeOwnerRef> Raised(TFakeOwnerRef{&Alive}, Flag);
    EXPECT_TRUE(Flag);
    Alive = false;  // the holder destroyed inside the scope
  }
  EXPECT_TRUE(Flag) << "a guard wrote into a holder that is gone";

  Alive = true;
  Flag = false;
  { const TScopedFlag<TFakeOwnerRef> Raised(TFakeOwnerRef{&Alive}, Flag); }
  EXPECT_FALSE(Flag);
}

TEST(ScopedChangeTest, AnEventSetAsideIsUnassignedForTheScopeOnly) {
  int Calls = 0;
  TNotifyEvent OnChange = [&](TObject*) { ++Calls; };
  {
    const TScopedAside<TNotifyEvent> Aside(OnChange);
    EXPECT_FALSE(OnChange);
    OnChange(nullptr);
  }
  EXPECT_EQ(Calls, 0);
  ASSERT_TRUE(OnChange);
  OnChange(nullptr);
  EXPECT_EQ(Calls, 1);
}
