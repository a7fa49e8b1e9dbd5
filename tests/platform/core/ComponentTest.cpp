// Ownership, the destruction protocol and free notification.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/core/TComponent.h"

namespace {

std::vector<std::string> gLog;

// Logs its life: BeforeDestruction, the destructor, and every notification,
// each with the states it saw.
class TTracked : public TComponent {
public:
  TTracked(TComponent* AOwner, const char* name) : TComponent(AOwner) { SetName(name); }
  ~TTracked() override { gLog.push_back("dtor " + Label()); }

  void BeforeDestruction() override {
    gLog.push_back("before " + Label() + (GetComponentState().Contains(csDestroying) ? " (destroying)" : ""));
    TComponent::BeforeDestruction();
  }


protected:
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    // The other one may be half destroyed already: use only what TComponent has.
    gLog.push_back(Label() + (Operation == opRemove ? " removes " : " inserts ") +
                   AComponent->GetName().ToStdString());
  }

private:
  std::string Label() const { return GetName().ToStdString(); }
};

class ComponentTest : public ::testing::Test {
protected:
  void SetUp() override { gLog.clear(); }
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(ComponentTest, OwnerDestroysOwnedLastFirstEachOnce) {
  auto* owner = new TTracked(nullptr, "owner");
  new TTracked(owner, "a");
  auto* b = new TTracked(owner, "b");
  new TTracked(b, "b1");
  new TTracked(owner, "c");
  EXPECT_EQ(owner->GetComponentCount(), 3);
  EXPECT_EQ(b->GetComponentIndex(), 1);
  gLog.clear();

  delete owner;
  EXPECT_EQ(gLog, (Log{"before owner", "dtor owner",
                       // Destroying() marked the whole tree before any child went.
                       "before c (destroying)", "dtor c", "before b (destroying)", "dtor b",
                       "before b1 (destroying)", "dtor b1", "before a (destroying)", "dtor a"}));
}

TEST_F(ComponentTest, BeforeDestructionRunsOnceWhicheverWayTheObjectGoes) {
  auto* viaFree = new TTracked(nullptr, "free");
  viaFree->Free();
  TTracked* viaNil = new TTracked(nullptr, "nil");
  FreeAndNil(viaNil);
  EXPECT_EQ(viaNil, nullptr);
  TComponent* viaBase = new TTracked(nullptr, "base");
  delete viaBase;
  TObject* viaRoot = new TTracked(nullptr, "root");
  delete viaRoot;
  EXPECT_EQ(gLog, (Log{"before free", "dtor free", "before nil", "dtor nil", "before base", "dtor base",
                       "before root", "dtor root"}));
}

// A component whose destruction runs code of others (its destroy event)
// that destroys its owner: the owner goes, and leaves the component, whose
// delete is under way, to that delete instead of destroying it again.
TEST_F(ComponentTest, AnOwnerDestroyedFromItsComponentsDestructionFreesItOnce) {
  class TAnnouncing : public TTracked {
  public:
    using TTracked::TTracked;
    void BeforeDestruction() override {
      if (OnGoing) OnGoing();
      TTracked::BeforeDestruction();
    }
    std::function<void()> OnGoing;
  };
  auto* owner = new TTracked(nullptr, "owner");
  auto* child = new TAnnouncing(owner, "child");
  new TTracked(owner, "sibling");
  child->OnGoing = [owner, child] {
    EXPECT_TRUE(child->IsBeingFreed());
    delete owner;
  };
  EXPECT_FALSE(child->IsBeingFreed());
  gLog.clear();

  delete child;
  EXPECT_EQ(gLog, (Log{"before owner", "dtor owner", "before sibling (destroying)", "dtor sibling",
                       "before child (destroying)", "dtor child"}));
}

TEST_F(ComponentTest, OwnerLearnsWhenAnOwnedComponentGoesElsewhere) {
  auto* owner = new TTracked(nullptr, "owner");
  auto* a = new TTracked(owner, "a");
  auto* b = new TTracked(owner, "b");
  EXPECT_EQ(gLog, (Log{"owner inserts ", "owner inserts "})) << "inserted before they have a name";
  gLog.clear();

  delete a;
  EXPECT_EQ(gLog, (Log{"before a", "dtor a", "owner removes a"}));
  EXPECT_EQ(owner->GetComponentCount(), 1);
  EXPECT_EQ(owner->GetComponents(0), b);
  delete owner;
}

TEST_F(ComponentTest, InsertComponentMovesBetweenOwners) {
  auto* first = new TTracked(nullptr, "first");
  auto* second = new TTracked(nullptr, "second");
  auto* c = new TTracked(first, "c");
  gLog.clear();
  second->InsertComponent(c);
  EXPECT_EQ(gLog, (Log{"first removes c", "second inserts c"}));
  EXPECT_EQ(c->GetOwner(), second);
  EXPECT_EQ(first->GetComponentCount(), 0);
  delete first;
  gLog.clear();
  delete second;
  EXPECT_EQ(gLog, (Log{"before second", "dtor second", "before c (destroying)", "dtor c"}));
}

TEST_F(ComponentTest, FreeNotificationTellsWatchersInEitherDirection) {
  auto* watcher = new TTracked(nullptr, "watcher");
  auto* target = new TTracked(nullptr, "target");
  watcher->FreeNotification(target);
  watcher->FreeNotification(target);  // a second link is the same link
  gLog.clear();
  delete target;
  EXPECT_EQ(gLog, (Log{"before target", "dtor target", "watcher removes target"}));

  // The link runs both ways: the watched one forgets a watcher that goes
  // first, and its own end is then harmless (ASan checks the no-touch).
  auto* target2 = new TTracked(nullptr, "target2");
  watcher->FreeNotification(target2);
  gLog.clear();
  delete watcher;
  EXPECT_EQ(gLog, (Log{"before watcher", "dtor watcher", "target2 removes watcher"}));
  gLog.clear();
  delete target2;
  EXPECT_EQ(gLog, (Log{"before target2", "dtor target2"}));
}

TEST_F(ComponentTest, RemovedFreeNotificationStaysQuiet) {
  auto* watcher = new TTracked(nullptr, "watcher");
  auto* target = new TTracked(nullptr, "target");
  watcher->FreeNotification(target);
  watcher->RemoveFreeNotification(target);
  gLog.clear();
  delete target;
  EXPECT_EQ(gLog, (Log{"before target", "dtor target"}));
  delete watcher;
}

TEST_F(ComponentTest, SiblingWatcherHearsOnceEvenWhenTheOwnerGoes) {
  auto* owner = new TTracked(nullptr, "owner");
  auto* grid = new TTracked(owner, "grid");
  auto* menu = new TTracked(owner, "menu");
  grid->FreeNotification(menu);
  gLog.clear();
  delete owner;  // menu goes first (last owned), and grid hears of it
  EXPECT_EQ(gLog, (Log{"before owner", "dtor owner", "before menu (destroying)", "dtor menu", "grid removes menu",
                       "before grid (destroying)", "dtor grid"}));
}

TEST_F(ComponentTest, NamesAreUniqueAmongSiblings) {
  TTracked owner(nullptr, "owner");
  auto* a = new TTracked(&owner, "Alpha");
  EXPECT_EQ(owner.FindComponent("alpha"), a) << "names match without regard to case";
  EXPECT_EQ(owner.FindComponent(""), nullptr);
  try {
    new TTracked(&owner, "ALPHA");
    FAIL() << "duplicate name accepted";
  } catch (const EComponentError& e) {
    EXPECT_STREQ(e.what(), "A component named ALPHA already exists");
  }
  EXPECT_EQ(owner.GetComponentCount(), 1) << "the half-made component left its owner as it unwound";
  a->SetName("Alpha");  // its own name again is fine
  a->SetTag(-4);
  EXPECT_EQ(a->GetTag(), -4);
  try {
    owner.GetComponents(5);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (5)");
  }
}

TEST_F(ComponentTest, AssignWithoutSupportNamesBothClasses) {
  TTracked a(nullptr, "a");
  TTracked b(nullptr, "b");
  try {
    a.Assign(&b);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.GetMessage(), "Cannot assign a TTracked to a TTracked");
  }
  try {
    a.Assign(nullptr);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.GetMessage(), "Cannot assign a nil to a TTracked");
  }
}

namespace outer::inner {
class TQualified : public TObject {};
template <class T>
class TBox : public TObject {};
}  // namespace outer::inner

TEST(ObjectTest, ClassNameIsTheBareName) {
  const outer::inner::TQualified q;
  EXPECT_EQ(q.ClassName(), "TQualified");
  const outer::inner::TBox<outer::inner::TQualified> box;
  EXPECT_EQ(box.ClassName(), "TBox<outer::inner::TQualified>");
  TComponent c(nullptr);
  EXPECT_EQ(c.ClassName(), "TComponent");
}

// A host's static that owns a component deletes it at exit, when the
// statics made after it are gone already: among them the list of objects
// being freed, which the delete writes to. The child process makes the
// static before any delete, as a host's first object would be.
TEST(ObjectTest, AnObjectDeletedByAStaticAtExitIsFreedCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        struct THolder {
          TComponent* Owned = new TComponent(nullptr);
          ~THolder() { delete Owned; }
        };
        static THolder Holder;
        delete new TComponent(nullptr);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}
