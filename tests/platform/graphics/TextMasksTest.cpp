// The text masks a canvas keeps are bounded: a host drawing ever new texts
// does not make them grow past kMaxBytes, and what was dropped is composed
// again, to the same pixels.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "GraphicsTestUtil.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TTextMasks.h"

namespace {

std::vector<std::uint32_t> Pixels(TBitmap& Bmp) { return SurfacePixels(Bmp.GetSurface()); }

TEST(TextMasks, EverNewTextsStayWithinTheBound) {
  REQUIRE_PINNED_FONT();
  auto Bmp = MakeBitmap(15000, 80, clWindow);
  TCanvas* C = Bmp->GetCanvas();
  C->GetFont()->SetName("DejaVu Sans");
  C->GetFont()->SetHeight(-60);
  C->GetBrush()->SetStyle(bsClear);
  const auto Text = [](int I) { return AnsiString((std::string(240, 'W') + std::to_string(I)).c_str()); };
  C->TextOut(0, 0, Text(0));
  const std::vector<std::uint32_t> First = Pixels(*Bmp);
  // Each mask is some 1 MB, and the canvas is wide enough to show it whole:
  // two hundred of them hold many times the bound.
  for (int I = 1; I <= 200; ++I) {
    C->TextOut(0, 0, Text(I));
    ASSERT_LE(TTextMasks::GetKeptBytes(), TTextMasks::kMaxBytes) << "after " << I << " texts";
  }
  C->GetBrush()->SetStyle(bsSolid);
  C->FillRect(TRect(0, 0, 15000, 80));
  C->GetBrush()->SetStyle(bsClear);
  C->TextOut(0, 0, Text(0));
  EXPECT_TRUE(Pixels(*Bmp) == First) << "the text composed again draws as it did";
}

}  // namespace
