// The owned image surface a form paints into: its size, its replacement by
// one of another size while a canvas still draws on the old one, and its
// PNG file.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <memory>
#include <string>

#include "drawgridse/platform/graphics/TBitmap.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TImageSurface.h"

TEST(ImageSurfaceTest, ANewSizeIsANewSurfaceAndABoundCanvasKeepsTheOld) {
  TImageSurface Surface;
  EXPECT_FALSE(Surface.HandleAllocated());
  EXPECT_EQ(Surface.GetWidth(), 0);
  EXPECT_THROW(Surface.SaveToPng(DGSE_BINARY_DIR "/image-surface-none.png"), EFCreateError);

  Surface.SetSize(30, 20);
  ASSERT_TRUE(Surface.HandleAllocated());
  EXPECT_EQ(Surface.GetWidth(), 30);
  EXPECT_EQ(Surface.GetHeight(), 20);

  TCanvas Old(Surface.GetHandle());
  Old.GetBrush()->SetColor(clRed);
  Old.FillRect(TRect(0, 0, 30, 20));
  Surface.SetSize(8, 4);
  EXPECT_EQ(Surface.GetWidth(), 8);
  // The old pixels stay with the canvas still bound to them.
  EXPECT_EQ(Old.GetPixels(29, 19), clRed);
  TCanvas New(Surface.GetHandle());
  EXPECT_NE(New.GetPixels(0, 0), clRed);
}

// A window-sized surface has a block of memory of its own; it behaves as a
// small one does: transparent black at first, every pixel drawable, its
// memory kept while a canvas still holds it after the form has a new one
// (ASan sees a block freed too soon or never).
TEST(ImageSurfaceTest, AWindowSizedSurfaceIsLikeAnyOther) {
  for (const TSize Size : {TSize{1280, 720}, TSize{2561, 1441}}) {
    TImageSurface Surface(Size.cx, Size.cy);
    ASSERT_EQ(Surface.GetWidth(), Size.cx);
    cairo_surface_t* S = Surface.GetHandle();
    ASSERT_EQ(cairo_surface_status(S), CAIRO_STATUS_SUCCESS);
    const unsigned char* Data = cairo_image_surface_get_data(S);
    const std::size_t Bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(S)) * Size.cy;
    std::size_t NotBlack = 0;
    for (std::size_t i = 0; i < Bytes; ++i) NotBlack += Data[i] != 0;
    EXPECT_EQ(NotBlack, 0u);

    auto Old = std::make_unique<TCanvas>(S);
    Old->GetBrush()->SetColor(clRed);
    Old->FillRect(TRect(0, 0, Size.cx, Size.cy));
    Surface.SetSize(10, 10);
    EXPECT_EQ(Old->GetPixels(Size.cx - 1, Size.cy - 1), clRed);
    Old.reset();
  }
}

TEST(ImageSurfaceTest, SavesWhatWasDrawnAsPng) {
  TImageSurface Surface(6, 5);
  TCanvas Canvas(Surface.GetHandle());
  Canvas.GetBrush()->SetColor(clBlue);
  Canvas.FillRect(TRect(0, 0, 6, 5));
  const std::string File = DGSE_BINARY_DIR "/image-surface.png";
  Surface.SaveToPng(File.c_str());
  TBitmap Loaded;
  Loaded.LoadFromFile(File.c_str());
  std::remove(File.c_str());
  EXPECT_EQ(Loaded.GetWidth(), 6);
  EXPECT_EQ(Loaded.GetCanvas()->GetPixels(5, 4), clBlue);

  EXPECT_THROW(Surface.SaveToPng("/nonexistent-dir/x.png"), EFCreateError);
}
