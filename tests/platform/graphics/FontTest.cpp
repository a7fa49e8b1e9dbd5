/*
 * Pins down how TFont, TBrush and TPen behave as seen through their getters: font defaults, the
 * conversion between size and height, copying with Assign, and when OnChange fires. The
 * notification tests hang a counter on OnChange, so changes made before it is attached go
 * uncounted.
 */
#include <gtest/gtest.h>

#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/graphics/TBrush.h"
#include "drawgridse/platform/graphics/TFont.h"
#include "drawgridse/platform/graphics/TPen.h"

namespace {

TEST(TFont, DefaultsAreSizeEightInTheDefaultFaceAndWindowText) {
  TFont f;
  EXPECT_EQ(f.GetSize(), 8);
  EXPECT_EQ(f.GetHeight(), -11);
  EXPECT_EQ(f.GetColor(), clWindowText);
  EXPECT_EQ(f.GetName(), TFont::DefaultName());
  EXPECT_TRUE(f.GetStyle().Empty());
}

TEST(TFont, SizeAndHeightConvertAtNinetySixDpiRoundingToNearest) {
  // The height is the size times 96/72, rounded and negated: 8 gives 10.67, so -11, and 10 gives
  // 13.33, so -13. Back again, 11 * 72/96 is 8.25, so 8.
  const struct {
    int Size, Height;
  } cases[] = {{7, -9}, {8, -11}, {9, -12}, {10, -13}, {12, -16}, {14, -19}, {20, -27}};
  for (const auto& c : cases) {
    TFont f;
    f.SetSize(c.Size);
    EXPECT_EQ(f.GetHeight(), c.Height) << "size " << c.Size;
    TFont g;
    g.SetHeight(c.Height);
    EXPECT_EQ(g.GetSize(), c.Size) << "height " << c.Height;
  }
}

TEST(TFont, AssignCopiesEveryAttributeAndNotifiesOnce) {
  TFont src, dst;
  src.SetName("DejaVu Serif");
  src.SetSize(12);
  src.SetStyle(TFontStyles() << fsBold << fsItalic);
  src.SetColor(clRed);
  int changes = 0;
  dst.OnChange = [&](TObject* Sender) {
    ++changes;
    EXPECT_EQ(Sender, &dst);
  };
  dst.Assign(&src);
  // Name, size, style and colour all differ here, yet the copy reports them as one change, not
  // four.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dst.GetName(), "DejaVu Serif");
  EXPECT_EQ(dst.GetHeight(), -16);
  EXPECT_TRUE(dst.GetStyle().Contains(fsBold) && dst.GetStyle().Contains(fsItalic));
  EXPECT_EQ(dst.GetColor(), clRed);
  EXPECT_TRUE(dst.SameAttributes(src));
}

TEST(TFont, SettersNotifyOnlyWhenTheValueChanges) {
  TFont f;
  int changes = 0;
  f.OnChange = [&](TObject*) { ++changes; };
  // These three calls set the values a new font already has, so the counter must stay at 0.
  f.SetSize(8);
  f.SetColor(clWindowText);
  f.SetName(f.GetName());
  EXPECT_EQ(changes, 0);
  f.SetSize(10);
  f.SetColor(clBlue);
  f.SetStyle(TFontStyles() << fsUnderline);
  EXPECT_EQ(changes, 3);
}

TEST(TFont, SameAttributesIgnoresColour) {
  TFont a, b;
  b.SetColor(clRed);
  EXPECT_TRUE(a.SameAttributes(b));
  b.SetStyle(TFontStyles() << fsBold);
  EXPECT_FALSE(a.SameAttributes(b));
}

TEST(TFont, AssignFromAnotherClassRaises) {
  TFont f;
  TBrush b;
  EXPECT_THROW(f.Assign(&b), EConvertError);
}

TEST(TFont, StaysSmallAndNewFontsShareTheirFaceName) {
  static_assert(sizeof(TFont) <= 40);
  TFont a, b;
  // On char pointers EXPECT_EQ compares addresses, not text, so this holds only while both fonts
  // point at one shared buffer.
  EXPECT_EQ(a.GetName().c_str(), b.GetName().c_str());
}

TEST(TBrushAndPen, ColourMakesAClearBrushSolidAndPenWidthIsAtLeastOne) {
  TBrush brush;
  int changes = 0;
  brush.OnChange = [&](TObject*) { ++changes; };
  brush.SetStyle(bsClear);
  brush.SetColor(clRed);
  EXPECT_EQ(brush.GetStyle(), bsSolid);
  // One change for bsClear and one for the colour; the switch back to solid is part of the second
  // and adds none.
  EXPECT_EQ(changes, 2);

  TPen pen;
  pen.SetWidth(0);
  EXPECT_EQ(pen.GetWidth(), 1);
  TPen copy;
  pen.SetStyle(psDot);
  pen.SetColor(clBlue);
  pen.SetWidth(3);
  copy.Assign(&pen);
  EXPECT_EQ(copy.GetStyle(), psDot);
  EXPECT_EQ(copy.GetColor(), clBlue);
  EXPECT_EQ(copy.GetWidth(), 3);
}

}  // namespace
