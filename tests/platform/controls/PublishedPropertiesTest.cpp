// The published properties every control inherits from TControl and
// TWinControl, with their declared defaults, and that a new control has them.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/TWinControl.h"
#include "platform/core/PropertyRegistry.h"

namespace {

TEST(ControlPublishedProperties, DefaultsAsDeclared) {
  const struct {
    const char* Class;
    const char* Property;
    const char* Default;
  } cases[] = {
      {"TControl", "Left", "none"},          {"TControl", "Top", "none"},
      {"TControl", "Width", "none"},         {"TControl", "Height", "none"},
      {"TControl", "Visible", "true"},       {"TControl", "Enabled", "true"},
      {"TControl", "Font", "none"},          {"TControl", "Color", "clWindow"},
      {"TControl", "ParentFont", "true"},    {"TControl", "ParentColor", "true"},
      {"TControl", "Hint", "none"},          {"TControl", "ShowHint", "none"},
      {"TControl", "ParentShowHint", "true"}, {"TControl", "Cursor", "crDefault"},
      {"TControl", "OnClick", "none"},       {"TWinControl", "TabOrder", "-1"},
      {"TWinControl", "TabStop", "false"},   {"TWinControl", "BevelOuter", "bvLowered"},
      {"TWinControl", "Left", "none"},       {"TWinControl", "Name", "none"},
      {"TCustomControl", "Enabled", "true"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Class) + "." + c.Property);
    const auto p = FindPublishedProperty(c.Class, c.Property);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->Default, c.Default);
  }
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
  EXPECT_EQ(control.GetColor(), clWindow);
  EXPECT_EQ(control.GetCursor(), crDefault);
  EXPECT_FALSE(control.GetTabStop());
  EXPECT_EQ(control.GetTabOrder(), -1);
  EXPECT_EQ(control.GetBevelInner(), bvRaised);
  EXPECT_EQ(control.GetBevelOuter(), bvLowered);
  EXPECT_EQ(control.GetBevelKind(), bkNone);
  EXPECT_EQ(control.GetBevelWidth(), 1);
}

}  // namespace
