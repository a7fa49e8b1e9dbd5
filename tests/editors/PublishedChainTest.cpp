// The editors' published properties as a form file sees them: each class's
// own entries, and the inherited ones found through the standard controls'
// entries down to TControl. Nothing here creates a standard control, so the
// standard controls' entries are there only because their registrations are
// linked together with the classes the editors derive from.
#include <gtest/gtest.h>

#include <string>

#include "drawgridse/platform/core/PropertyRegistry.h"

namespace {

TEST(PublishedChain, InheritedPropertiesAreFoundThroughTheStandardControls) {
  const struct {
    const char* Class;
    const char* Property;
    const char* Default;
  } cases[] = {
      {"TEdit", "MaxLength", "0"},
      {"TEdit", "ReadOnly", "false"},
      {"TEdit", "Left", "none"},
      {"TEdit", "Visible", "true"},
      {"TEdit", "TabOrder", "-1"},
      {"TEdit", "ParentFont", "true"},
      {"TDrawGridSEEdit", "AutoSelect", "true"},
      {"TDrawGridSEEdit", "Enabled", "true"},
      {"TDrawGridSEComboBox", "Style", "csDropDown"},
      {"TDrawGridSEComboBox", "Hint", "none"},
      {"TDrawGridSECheckBox", "Checked", "false"},
      {"TDrawGridSECheckBox", "Cursor", "crDefault"},
      {"TDrawGridSEButton", "Cancel", "false"},
      {"TDrawGridSEButton", "ParentShowHint", "true"},
      {"TUpDown", "Wrap", "false"},
      {"TUpDown", "Height", "none"},
      {"TRaSpinEdit", "Enabled", "true"},
      {"TEditBtn", "BevelWidth", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Class) + "." + c.Property);
    const auto p = FindPublishedProperty(c.Class, c.Property);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->Default, c.Default);
  }
}

TEST(PublishedChain, EachEditorReachesTComponentThroughItsBases) {
  const std::vector<std::vector<const char*>> chains = {
      {"TDrawGridSEEdit", "TEdit", "TCustomEdit", "TWinControl", "TControl", "TComponent"},
      {"TDrawGridSEComboBox", "TComboBox", "TCustomComboBox", "TWinControl"},
      {"TDrawGridSECheckBox", "TCheckBox", "TCustomCheckBox", "TButtonControl", "TWinControl"},
      {"TDrawGridSEButton", "TButton", "TButtonControl", "TWinControl"},
      {"TEditBtn", "TWinControl"},
      {"TRaSpinEdit", "TWinControl"},
      {"TUpDown", "TCustomUpDown", "TWinControl"},
  };
  for (const auto& chain : chains)
    for (size_t i = 0; i + 1 < chain.size(); ++i)
      EXPECT_EQ(PublishedBaseClass(chain[i]), chain[i + 1]) << chain[i];
}

}  // namespace
