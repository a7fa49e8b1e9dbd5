/*
 * Checks that ColorToRGB resolves system colour constants to fixed RGB values and leaves plain
 * colours as they are, and that the channel getters take apart what RGB packs.
 */
#include <gtest/gtest.h>

#include "drawgridse/platform/graphics/Colors.h"

namespace {

struct TThemeCase {
  TColor System;
  TColor Rgb;
};

TEST(ColorToRGB, SystemColoursComeFromTheClassicTheme) {
  const TThemeCase cases[] = {
      {clBtnFace, RGB(212, 208, 200)},
      {clWindow, RGB(255, 255, 255)},
      {clWindowText, RGB(0, 0, 0)},
      {clHighlight, RGB(10, 36, 106)},
      {clHighlightText, RGB(255, 255, 255)},
      {clGrayText, RGB(128, 128, 128)},
      {clBtnShadow, RGB(128, 128, 128)},
      {clBtnHighlight, RGB(255, 255, 255)},
      {cl3DDkShadow, RGB(64, 64, 64)},
      {clInfoBk, RGB(255, 255, 225)},
      {clBtnText, RGB(0, 0, 0)},
      {clMenuBar, RGB(212, 208, 200)},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorToRGB(c.System), c.Rgb) << std::hex << c.System;
}

TEST(ColorToRGB, PlainColoursPassUnchangedAndUnknownSystemIndexIsBlack) {
  EXPECT_EQ(ColorToRGB(clRed), 0x0000FF);
  EXPECT_EQ(ColorToRGB(clSilver), 0xC0C0C0);
  // Red sits in the lowest byte and blue in the third, which is why clRed is 0x0000FF and RGB(1,
  // 2, 3) reads backwards in hex.
  EXPECT_EQ(ColorToRGB(RGB(1, 2, 3)), 0x030201);
  EXPECT_EQ(ColorToRGB(clNone), clNone);
  // An index with no system colour behind it falls back to black.
  EXPECT_EQ(ColorToRGB(clSystemColor | 99), clBlack);
  EXPECT_EQ(GetRValue(RGB(10, 20, 30)), 10);
  EXPECT_EQ(GetGValue(RGB(10, 20, 30)), 20);
  EXPECT_EQ(GetBValue(RGB(10, 20, 30)), 30);
}

}  // namespace
