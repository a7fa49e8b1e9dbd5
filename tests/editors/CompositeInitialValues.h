#pragma once
// The initial values that TEditBtn and TRaSpinEdit share through
// TEditComposite, checked against the class's declared defaults.
#include <gtest/gtest.h>

#include "drawgridse/platform/controls/TControl.h"
#include "drawgridse/platform/core/PropertyRegistry.h"

// Made in code, a composite starts with ParentFont off although a form
// file's default is on, and without a size; the rest agrees with the
// declared defaults.
template <class TComposite>
void ExpectCompositeInitialValues(TComposite* Fresh, const char* ClassName) {
  auto def = [ClassName](const char* Name) { return FindPublishedProperty(ClassName, Name)->Default; };
  auto text = [](bool b) { return AnsiString(b ? "true" : "false"); };
  EXPECT_FALSE(Fresh->GetParentFont());
  EXPECT_EQ(def("ParentFont"), "true");
  EXPECT_EQ(Fresh->GetWidth(), 0);
  EXPECT_EQ(Fresh->GetHeight(), 0);
  EXPECT_EQ(def("Width"), "100");
  EXPECT_EQ(def("Height"), "24");
  EXPECT_EQ(text(Fresh->GetParentColor()), def("ParentColor"));
  EXPECT_EQ(text(Fresh->GetVisible()), def("Visible"));
  EXPECT_EQ(text(Fresh->GetReadOnly()), def("ReadOnly"));
  EXPECT_EQ(AnsiString(Fresh->GetMaxLength()), def("MaxLength"));
  EXPECT_EQ(Fresh->GetColor(), clWindow);
  EXPECT_EQ(def("Color"), "clWindow");
  EXPECT_EQ(Fresh->GetCursor(), crDefault);
}
