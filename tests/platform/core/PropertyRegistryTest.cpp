// The published-property registry: own entries, inherited ones, re-declared
// defaults and unknown names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawgridse/platform/core/PropertyRegistry.h"

// Test classes only by name: the registry knows classes as text.
DGSE_PUBLISHED_CLASS(TRegTestControl, TComponent);
DGSE_PUBLISHED(TRegTestControl, "Width", "int", "64");
DGSE_PUBLISHED(TRegTestControl, "Hint", "AnsiString", "none");
DGSE_PUBLISHED_CLASS(TRegTestEdit, TRegTestControl);
// Declares Width a second time, one class further down. The edit's own lookup must give 121 while
// TRegTestControl keeps 64, and the edit's listing must still hold a single Width.
DGSE_PUBLISHED(TRegTestEdit, "Width", "int", "121");
DGSE_PUBLISHED(TRegTestEdit, "MaxLength", "int", "0");
// The two classes name each other as base, so climbing from either one never reaches a root.
// Neither publishes a property, so a search has nothing to stop at either.
DGSE_PUBLISHED_CLASS(TRegLoopA, TRegLoopB);
DGSE_PUBLISHED_CLASS(TRegLoopB, TRegLoopA);

namespace {

std::vector<std::string> Describe(const std::vector<TPublishedProperty>& props) {
  std::vector<std::string> out;
  // Writes an entry as Name:Type=Default. "none" stands both for a default given as that text,
  // like Hint's, and for one registered as nullptr, like Caption's below.
  for (const auto& p : props) out.push_back((p.Name + ":" + p.TypeName + "=" + p.Default).ToStdString());
  return out;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(PropertyRegistryTest, ComponentPublishesNameAndTag) {
  const auto name = FindPublishedProperty("TComponent", "Name");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->TypeName, "AnsiString");
  EXPECT_FALSE(name->HasDefault());
  const auto tag = FindPublishedProperty("TComponent", "Tag");
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->Default, "0");
  EXPECT_TRUE(tag->HasDefault());
  EXPECT_EQ(PublishedBaseClass("TComponent"), "TPersistent");
}

TEST(PropertyRegistryTest, LookUpsFallThroughToTheBase) {
  EXPECT_EQ(FindPublishedProperty("TRegTestEdit", "Width")->Default, "121") << "re-declared default wins";
  EXPECT_EQ(FindPublishedProperty("TRegTestControl", "Width")->Default, "64");
  EXPECT_EQ(FindPublishedProperty("TRegTestEdit", "Hint")->TypeName, "AnsiString");
  // Tag is found two steps up: TRegTestEdit, TRegTestControl, then TComponent.
  EXPECT_EQ(FindPublishedProperty("TRegTestEdit", "Tag")->Default, "0");
  EXPECT_FALSE(FindPublishedProperty("TRegTestControl", "MaxLength")) << "nothing leaks down to the base";
  EXPECT_FALSE(FindPublishedProperty("TRegTestEdit", "width")) << "names are exact";
  EXPECT_FALSE(FindPublishedProperty("TNoSuchClass", "Name"));
  EXPECT_FALSE(FindPublishedProperty("", ""));
}

TEST(PropertyRegistryTest, ListsInheritedFirstWithOverridesInPlace) {
  // The order runs from the root down: TComponent's Name and Tag, the control's Width and Hint,
  // then MaxLength. The edit's 121 stands in the slot the control gave Width.
  EXPECT_EQ(
      Describe(PublishedProperties("TRegTestEdit")),
      (Lines{"Name:AnsiString=none", "Tag:int=0", "Width:int=121", "Hint:AnsiString=none", "MaxLength:int=0"}));
  EXPECT_TRUE(PublishedProperties("TNoSuchClass").empty());
}

TEST(PropertyRegistryTest, RegisteringAgainReplacesTheEntry) {
  // No class entry names a base for TRegTestLate, so its listing holds its own properties only,
  // without TComponent's Name and Tag.
  RegisterPublishedProperty("TRegTestLate", "Color", "TColor", "clWindow");
  RegisterPublishedProperty("TRegTestLate", "Color", "TColor", "clBtnFace");
  EXPECT_EQ(Describe(PublishedProperties("TRegTestLate")), (Lines{"Color:TColor=clBtnFace"}));
  RegisterPublishedProperty("TRegTestLate", "Caption", "AnsiString", nullptr);
  EXPECT_EQ(FindPublishedProperty("TRegTestLate", "Caption")->Default, "none");
}

TEST(PropertyRegistryTest, MistakenBaseCycleEnds) {
  // Coming back at all is half of the check, since a climb that didn't notice the cycle would
  // never return.
  EXPECT_FALSE(FindPublishedProperty("TRegLoopA", "Anything"));
  EXPECT_TRUE(PublishedProperties("TRegLoopB").empty());
}
