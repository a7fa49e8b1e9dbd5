// The paint pass: z-order, clipping to parents, frames, PNG output.
#include "ControlsTestSupport.h"

#include <cairo.h>

#include <filesystem>

#include "drawgridse/platform/graphics/TGraphic.h"

namespace {

using PaintTest = ControlsTest;

TEST_F(PaintTest, ControlsPaintInZOrderClippedToTheirParents) {
  Form->SetColor(clWhite);
  auto* panel = Probe("panel", TRect(10, 10, 110, 110));
  panel->PaintColor = clBlue;
  // Its position is relative to the panel, so on the form it would span 60 to 210, but the panel
  // ends at 110. Hence (105, 80) is red while (115, 80) shows the form.
  auto* child = Probe("child", TRect(50, 50, 200, 200), panel);  // reaches past the panel
  child->PaintColor = clRed;
  auto* over = Probe("over", TRect(90, 90, 130, 130));
  over->PaintColor = clLime;
  Form->PaintNow();
  EXPECT_EQ(Form->GetPixel(5, 5), clWhite);
  EXPECT_EQ(Form->GetPixel(20, 20), clBlue);
  EXPECT_EQ(Form->GetPixel(70, 70), clRed);
  EXPECT_EQ(Form->GetPixel(105, 80), clRed);
  EXPECT_EQ(Form->GetPixel(115, 80), clWhite);  // the child is cut at the panel's edge
  EXPECT_EQ(Form->GetPixel(100, 100), clLime);  // the later sibling on top
  over->BringToFront();
  // Raised last, the panel ends above over and takes its child along, so (100, 100) turns from
  // lime to the child's red.
  panel->BringToFront();
  EXPECT_EQ(Form->GetPixel(100, 100), clRed);
}

TEST_F(PaintTest, InvalidateRepaintsOnlyAfterTheLoopRuns) {
  auto* a = Probe("a", TRect(0, 0, 50, 50));
  a->PaintColor = clRed;
  Form->PaintNow();
  // Assigning the field alone requests no repaint; the Invalidate that follows does.
  a->PaintColor = clBlue;
  a->Invalidate();
  EXPECT_TRUE(Form->NeedsPaint());
  Application->ProcessMessages();
  EXPECT_FALSE(Form->NeedsPaint());
  EXPECT_EQ(Form->GetPixel(10, 10), clBlue);
  // Moving uncovers what lay below.
  a->SetLeft(100);
  Application->ProcessMessages();
  // Both the old and the new place must be repainted. The form's own colour is a system colour, so
  // it is resolved with ColorToRGB before being compared with a pixel.
  EXPECT_EQ(Form->GetPixel(10, 10), ColorToRGB(clBtnFace));
  EXPECT_EQ(Form->GetPixel(110, 10), clBlue);
}

TEST_F(PaintTest, BorderAndBevelsFrameTheClientArea) {
  auto* a = Probe("a", TRect(10, 10, 60, 60));
  a->PaintColor = clRed;
  a->SetBorderStyle(bsSingle);
  // The border takes 2 px on each side: 50 - 2 * 2 = 46, and the client origin moves from 10 to
  // 12.
  EXPECT_EQ(a->GetClientWidth(), 46);
  EXPECT_EQ(a->ClientToScreen(TPoint(0, 0)), TPoint(12, 12));
  Form->PaintNow();
  EXPECT_EQ(Form->GetPixel(10, 10), ColorToRGB(clBtnShadow));
  // The right and bottom edges are exclusive, so 59 is the last pixel of the frame.
  EXPECT_EQ(Form->GetPixel(59, 59), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(Form->GetPixel(11, 11), ColorToRGB(cl3DDkShadow));
  EXPECT_EQ(Form->GetPixel(12, 12), clRed);
  a->SetBevelKind(bkTile);  // adds a lowered outer and a raised inner ring
  // Two rings of 1 px on each side leave 46 - 4 = 42. They lie outside the border, which is why
  // (11, 11) changes from dark shadow to highlight and the client area now starts at 14.
  EXPECT_EQ(a->GetClientWidth(), 42);
  Form->PaintNow();
  EXPECT_EQ(Form->GetPixel(10, 10), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Form->GetPixel(11, 11), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(Form->GetPixel(14, 14), clRed);
}

TEST_F(PaintTest, CanvasOutsideAPaintDrawsOnTheForm) {
  auto* a = Probe("a", TRect(10, 10, 60, 60));
  Form->PaintNow();
  TCanvas* c = a->GetCanvas();
  c->GetPen()->SetColor(clBlack);
  // The canvas uses the control's client coordinates, so x = 5 is form column 15. The line stops
  // at the control's bottom edge, form row 60, which leaves (15, 70) untouched.
  c->MoveTo(5, 0);
  c->LineTo(5, 100);  // clipped to the control
  TControlCanvas::ReleaseOnDemandBindings();
  EXPECT_EQ(Form->GetPixel(15, 30), clBlack);
  EXPECT_NE(Form->GetPixel(15, 70), clBlack);
}

TEST_F(PaintTest, SavesAPngOfTheForm) {
  auto* a = Probe("a", TRect(10, 10, 60, 60));
  a->PaintColor = clRed;
  const std::string path = std::string(DGSE_BINARY_DIR) + "/controls_paint_test.png";
  TestInput::SavePng(Form, path.c_str());
  cairo_surface_t* back = cairo_image_surface_create_from_png(path.c_str());
  // Cairo reports a failed load through the status of the surface it returns, not through a null
  // pointer.
  ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(back), 400);
  TCanvas reader(back);
  EXPECT_EQ(reader.GetPixels(20, 20), clRed);
  cairo_surface_destroy(back);
  std::filesystem::remove(path);
  // A file that cannot be created has to raise an error instead of failing silently.
  EXPECT_THROW(Form->SavePng("/nonexistent-dir/x.png"), EFCreateError);
}

}  // namespace
