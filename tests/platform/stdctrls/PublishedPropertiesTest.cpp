// The standard controls' published properties with their declared defaults,
// and that a new control really has those values.
#include <gtest/gtest.h>

#include <string>

#include "StdCtrlsTestSupport.h"
#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/stdctrls/TButton.h"
#include "drawgridse/platform/stdctrls/TCheckBox.h"
#include "drawgridse/platform/stdctrls/TComboBox.h"
#include "drawgridse/platform/stdctrls/TEdit.h"
#include "drawgridse/platform/stdctrls/TUpDown.h"

namespace {

// Checks the defaults of the standard controls from two sides: the text stored in the property
// registry, looked up by class and property name, and the values a newly built control returns.
// The first test reads only the registry, the second only the controls, and the third compares the
// two for ParentColor. The expected values are spelled out separately in the first two tests, so a
// changed default may have to be changed in both.
TEST(PublishedPropertiesTest, DefaultsAsRegistered) {
  const struct {
    const char* Class;
    const char* Property;
    const char* Default;
  } cases[] = {
      {"TEdit", "MaxLength", "0"},
      {"TEdit", "ReadOnly", "false"},
      {"TEdit", "AutoSelect", "true"},
      {"TEdit", "Text", "none"},
      {"TEdit", "BorderStyle", "bsSingle"},
      {"TComboBox", "Style", "csDropDown"},
      {"TComboBox", "DropDownCount", "8"},
      {"TComboBox", "ItemIndex", "-1"},
      {"TComboBox", "Sorted", "false"},
      {"TCheckBox", "State", "cbUnchecked"},
      {"TCheckBox", "Checked", "false"},
      {"TCheckBox", "AllowGrayed", "false"},
      {"TButton", "Default", "false"},
      {"TButton", "Cancel", "false"},
      {"TUpDown", "Min", "0"},
      {"TUpDown", "Max", "100"},
      {"TUpDown", "Position", "0"},
      {"TUpDown", "Increment", "1"},
      {"TUpDown", "Thousands", "true"},
      {"TUpDown", "Wrap", "false"},
      {"TUpDown", "ArrowKeys", "true"},
      {"TUpDown", "AlignButton", "udRight"},
      {"TUpDown", "Orientation", "udVertical"},
      {"TUpDown", "Associate", "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Class) + "." + c.Property);
    const auto p = FindPublishedProperty(c.Class, c.Property);
    // Ends the test at the first property not found, as p->Default below needs a value.
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->Default, c.Default);
  }
  // The lookup goes one level at a time: TCheckBox, then TCustomCheckBox, then TButtonControl.
  EXPECT_EQ(PublishedBaseClass("TCheckBox"), "TCustomCheckBox");
  EXPECT_EQ(PublishedBaseClass("TCustomCheckBox"), "TButtonControl");
}

class PublishedValuesTest : public StdCtrlsTest {};

TEST_F(PublishedValuesTest, NewControlsHaveTheirDeclaredDefaults) {
  // No parent is set, so the values are those the constructor left.
  auto* edit = new TEdit(Form);
  EXPECT_EQ(edit->GetMaxLength(), 0);
  EXPECT_FALSE(edit->GetReadOnly());
  EXPECT_TRUE(edit->GetAutoSelect());
  EXPECT_EQ(edit->GetBorderStyle(), bsSingle);
  EXPECT_EQ(edit->GetColor(), clWindow);
  EXPECT_TRUE(edit->GetTabStop());
  auto* combo = new TComboBox(Form);
  EXPECT_EQ(combo->GetStyle(), csDropDown);
  EXPECT_EQ(combo->GetDropDownCount(), 8);
  EXPECT_EQ(combo->GetItemIndex(), -1);
  EXPECT_FALSE(combo->GetSorted());
  auto* box = new TCheckBox(Form);
  EXPECT_EQ(box->GetState(), cbUnchecked);
  EXPECT_FALSE(box->GetAllowGrayed());
  auto* button = new TButton(Form);
  EXPECT_FALSE(button->GetDefault());
  EXPECT_FALSE(button->GetCancel());
  auto* up = new TUpDown(Form);
  EXPECT_FALSE(up->GetTabStop());
}

// Every standard control paints a colour of its own, so none follows its
// parent's colour at first, and the registry must say so for each class:
// a host that stores only differences from the defaults would otherwise
// lose the setting.
TEST_F(PublishedValuesTest, ParentColorStartsAsRegisteredPerClass) {
  const auto registered = [](const char* Class) {
    const auto p = FindPublishedProperty(Class, "ParentColor");
    // "missing" equals neither "true" nor "false", so an unregistered ParentColor fails the
    // comparison below instead of reading an empty result.
    return p ? p->Default : std::string("missing");
  };
  // Set before the controls are placed, and unlike the colours expected below: a control that
  // followed its parent would report clYellow, where a form in clBtnFace would hide it for the
  // check box, button and up-down.
  Form->SetColor(clYellow);
  const struct {
    const char* Class;
    TControl* Control;
    TColor Own;
  } cases[] = {
      {"TEdit", Place<TEdit>(0, 0, 50, 20), clWindow},
      {"TComboBox", Place<TComboBox>(0, 30, 50, 20), clWindow},
      {"TCheckBox", Place<TCheckBox>(0, 60, 50, 20), clBtnFace},
      {"TButton", Place<TButton>(0, 90, 50, 20), clBtnFace},
      {"TUpDown", Place<TUpDown>(0, 120, 15, 20), clBtnFace},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Class);
    EXPECT_EQ(registered(c.Class), c.Control->GetParentColor() ? "true" : "false");
    // Needed beside the line above, which would also pass if registry and control agreed on true.
    EXPECT_FALSE(c.Control->GetParentColor());
    EXPECT_EQ(c.Control->GetColor(), c.Own);
  }
}

}  // namespace
