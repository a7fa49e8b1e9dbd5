// The published properties every control inherits from TControl and
// TWinControl, with their declared defaults, and that a new control has them.
#include <gtest/gtest.h>

#include <string>

#include "drawgridse/platform/controls/TWinControl.h"
#include "drawgridse/platform/core/PropertyRegistry.h"

namespace {

// Defaults are compared as registry text, not as values read from a control. Asking TWinControl
// for "Left" or TCustomControl for "Enabled" checks that a lookup on a derived class also finds
// what its base publishes.
TEST(ControlPublishedProperties, DefaultsAsDeclared) {
  const struct {
    const char* Class;
    const char* Property;
    const char* Default;
  } cases[] = {
      {"TControl", "Left", "none"},           {"TControl", "Top", "none"},
      {"TControl", "Width", "none"},          {"TControl", "Height", "none"},
      {"TControl", "Visible", "true"},        {"TControl", "Enabled", "true"},
      {"TControl", "Font", "none"},           {"TControl", "Color", "clWindow"},
      {"TControl", "ParentFont", "true"},     {"TControl", "ParentColor", "true"},
      {"TControl", "Hint", "none"},           {"TControl", "ShowHint", "none"},
      {"TControl", "ParentShowHint", "true"}, {"TControl", "Cursor", "crDefault"},
      {"TControl", "OnClick", "none"},        {"TWinControl", "TabOrder", "-1"},
      {"TWinControl", "TabStop", "false"},    {"TWinControl", "BevelOuter", "bvLowered"},
      {"TWinControl", "Left", "none"},        {"TWinControl", "Name", "none"},
      {"TCustomControl", "Enabled", "true"},
  };
  for (const auto& c : cases) {
    // Names the class and property in a failure message, as the rows share the same assertions.
    SCOPED_TRACE(std::string(c.Class) + "." + c.Property);
    const auto p = FindPublishedProperty(c.Class, c.Property);
    // Ends the test when the entry is missing, since p is dereferenced next.
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->Default, c.Default);
  }
  // Each query yields the immediate base, so the three together check the chain from
  // TCustomControl up to TComponent.
  EXPECT_EQ(PublishedBaseClass("TControl"), "TComponent");
  EXPECT_EQ(PublishedBaseClass("TWinControl"), "TControl");
  EXPECT_EQ(PublishedBaseClass("TCustomControl"), "TWinControl");
}

TEST(ControlPublishedProperties, ANewControlHoldsTheDefaults) {
  TWinControl control(nullptr);
  EXPECT_TRUE(control.GetVisible());
  EXPECT_TRUE(control.GetEnabled());
  EXPECT_TRUE(control.GetParentFont());
  EXPECT_TRUE(control.GetParentShowHint());
  // With no parent to follow, the control shows its own default colour although ParentColor is on
  // by default.
  EXPECT_EQ(control.GetColor(), clWindow);
  EXPECT_EQ(control.GetCursor(), crDefault);
  EXPECT_FALSE(control.GetTabStop());
  EXPECT_EQ(control.GetTabOrder(), -1);
  EXPECT_EQ(control.GetBevelInner(), bvRaised);
  EXPECT_EQ(control.GetBevelOuter(), bvLowered);
  // The inner and outer edges have values from the start, but no bevel is drawn until a kind is
  // chosen.
  EXPECT_EQ(control.GetBevelKind(), bkNone);
  EXPECT_EQ(control.GetBevelWidth(), 1);
}

// A plain control takes its parent's colour, as the registry declares; one
// given a colour of its own stops following, and ParentColor brings it back.
TEST(ControlPublishedProperties, ParentColorFollowsTheParentFromTheStart) {
  TWinControl parent(nullptr);
  parent.SetColor(clYellow);
  // The argument makes parent the owner, which frees the child, so the test has no delete.
  // Ownership does not set the visual parent; that takes the SetParent call below.
  auto* child = new TWinControl(&parent);
  // Ties the registry's text to the state of a real control, so that a change to one without the
  // other fails.
  EXPECT_EQ(FindPublishedProperty("TWinControl", "ParentColor")->Default,
            child->GetParentColor() ? "true" : "false");
  EXPECT_TRUE(child->GetParentColor());
  child->SetParent(&parent);
  EXPECT_EQ(child->GetColor(), clYellow);
  // Nothing is called on the child here; the parent's change has to reach it by itself.
  parent.SetColor(clRed);
  EXPECT_EQ(child->GetColor(), clRed);
  child->SetColor(clBlue);
  EXPECT_FALSE(child->GetParentColor());
  parent.SetColor(clGreen);
  EXPECT_EQ(child->GetColor(), clBlue);
  child->SetParentColor(true);
  // Following again takes the parent's present green, not the red that the child last inherited.
  EXPECT_EQ(child->GetColor(), clGreen);
}

}  // namespace
