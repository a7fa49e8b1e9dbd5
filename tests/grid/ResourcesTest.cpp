// The eight bitmaps compiled into the component library: found through the
// module's instance handle, each with its size and the pixels that tell it
// from its siblings, and the committed files equal to what their readable
// source makes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/graphics/Resources.h"
#include "drawgridse/platform/graphics/TBitmap.h"

namespace {

struct TBitmapCase {
  const char* Name;
  int Size;
  TColor Interior;  // at (2, 2) for the check boxes, (1, 1) for the boxes
  TColor Mark;      // the tick's or the plus sign's distinguishing pixel
};

// The tick crosses (5, 7); the plus sign's upright crosses (5, 3).
const TBitmapCase kCheckBoxes[] = {
    {"CHKBOXCHECK", 12, clWhite, clBlack},
    {"CHKBOXUNCHECK", 12, clWhite, clWhite},
    {"CHKBOXCHECKGRAY", 13, clSilver, clGray},
    {"CHKBOXUNCHECKGRAY", 13, clSilver, clSilver},
};
const TBitmapCase kBoxes[] = {
    {"PLUSKASTEN", 11, clWhite, clBlack},
    {"MINUSKASTEN", 11, clWhite, clWhite},
    {"PLUSKASTENGRAY", 11, clSilver, clBlack},
    {"MINUSKASTENGRAY", 11, clSilver, clSilver},
};

std::vector<char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Resources, CheckBoxBitmapsHaveTheirSizeFrameAndTick) {
  for (const auto& c : kCheckBoxes) {
    SCOPED_TRACE(c.Name);
    TBitmap bmp;
    bmp.LoadFromResourceName(HInstance, c.Name);
    ASSERT_EQ(bmp.GetWidth(), c.Size);
    ASSERT_EQ(bmp.GetHeight(), c.Size);
    TCanvas* p = bmp.GetCanvas();
    // Sunken frame: grey outside and black inside at top and left, silver at
    // right and bottom.
    EXPECT_EQ(p->GetPixels(0, 0), clGray);
    EXPECT_EQ(p->GetPixels(10, 0), clGray);
    EXPECT_EQ(p->GetPixels(0, 10), clGray);
    EXPECT_EQ(p->GetPixels(1, 1), clBlack);
    EXPECT_EQ(p->GetPixels(10, 1), clBlack);
    EXPECT_EQ(p->GetPixels(11, 0), clSilver);
    EXPECT_EQ(p->GetPixels(11, 11), clSilver);
    EXPECT_EQ(p->GetPixels(0, 11), clSilver);
    EXPECT_EQ(p->GetPixels(2, 2), c.Interior);
    EXPECT_EQ(p->GetPixels(10, 10), c.Interior);
    EXPECT_EQ(p->GetPixels(5, 7), c.Mark);
    if (c.Size == 13) {  // the extra white column and row of the grey ones
      EXPECT_EQ(p->GetPixels(12, 0), clWhite);
      EXPECT_EQ(p->GetPixels(12, 12), clWhite);
      EXPECT_EQ(p->GetPixels(0, 12), clWhite);
    }
  }
}

TEST(Resources, TheTickIsSevenBySevenInsideTheInterior) {
  TBitmap check, empty;
  check.LoadFromResourceName(HInstance, "CHKBOXCHECK");
  empty.LoadFromResourceName(HInstance, "CHKBOXUNCHECK");
  TRect tick(12, 12, 0, 0);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      if (check.GetCanvas()->GetPixels(x, y) != empty.GetCanvas()->GetPixels(x, y)) {
        EXPECT_EQ(check.GetCanvas()->GetPixels(x, y), clBlack);
        tick = TRect(std::min(tick.Left, x), std::min(tick.Top, y), std::max(tick.Right, x + 1),
                     std::max(tick.Bottom, y + 1));
      }
  EXPECT_EQ(tick, TRect(3, 3, 10, 10));
}

TEST(Resources, BoxBitmapsHaveTheirFrameInteriorAndSign) {
  for (const auto& c : kBoxes) {
    SCOPED_TRACE(c.Name);
    TBitmap bmp;
    bmp.LoadFromResourceName(HInstance, c.Name);
    ASSERT_EQ(bmp.GetWidth(), 11);
    ASSERT_EQ(bmp.GetHeight(), 11);
    TCanvas* p = bmp.GetCanvas();
    for (int i = 0; i < 11; ++i) {
      EXPECT_EQ(p->GetPixels(i, 0), clBlack);
      EXPECT_EQ(p->GetPixels(i, 10), clBlack);
      EXPECT_EQ(p->GetPixels(0, i), clBlack);
      EXPECT_EQ(p->GetPixels(10, i), clBlack);
    }
    EXPECT_EQ(p->GetPixels(1, 1), c.Interior);
    for (int x = 3; x < 8; ++x) EXPECT_EQ(p->GetPixels(x, 5), clBlack) << x;  // the bar of both signs
    EXPECT_EQ(p->GetPixels(2, 5), c.Interior);
    EXPECT_EQ(p->GetPixels(8, 5), c.Interior);
    EXPECT_EQ(p->GetPixels(5, 3), c.Mark);
    EXPECT_EQ(p->GetPixels(5, 7), c.Mark);
    EXPECT_EQ(p->GetPixels(5, 2), c.Interior);
  }
}

TEST(Resources, AMissingNameRaisesResNotFound) {
  TBitmap bmp;
  try {
    bmp.LoadFromResourceName(HInstance, "CHKBOXMISSING");
    FAIL() << "no exception";
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.GetMessage(), "Resource CHKBOXMISSING not found");
  }
}

TEST(Resources, CommittedBitmapsAreFourBitAndEqualWhatTheirSourceMakes) {
  const char* names[] = {"CHKBOXCHECK", "CHKBOXCHECKGRAY", "CHKBOXUNCHECK", "CHKBOXUNCHECKGRAY",
                         "PLUSKASTEN",  "PLUSKASTENGRAY",  "MINUSKASTEN",   "MINUSKASTENGRAY"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::vector<char> committed = ReadBytes(std::string(DGSE_SOURCE_DIR) + "/resources/" + name + ".bmp");
    const std::vector<char> generated =
        ReadBytes(std::string(DGSE_BINARY_DIR) + "/resources/generated/" + name + ".bmp");
    ASSERT_GT(committed.size(), 54u + 64u);
    EXPECT_EQ(committed[0], 'B');
    EXPECT_EQ(committed[1], 'M');
    EXPECT_EQ(committed[28], 4) << "bits per pixel";
    // Palette entry 7 (silver) and 15 (white) of the standard 16 colours, as blue, green, red, 0.
    EXPECT_EQ(std::string(&committed[54 + 7 * 4], 4), std::string("\xC0\xC0\xC0\x00", 4));
    EXPECT_EQ(std::string(&committed[54 + 15 * 4], 4), std::string("\xFF\xFF\xFF\x00", 4));
    EXPECT_EQ(committed, generated)
        << "run the build target dgse_update_bitmaps after editing resources/bitmaps.txt";
  }
}

}  // namespace
