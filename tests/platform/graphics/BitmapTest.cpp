#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GraphicsTestUtil.h"
#include "platform/core/Exception.h"
#include "platform/graphics/Resources.h"

namespace {

std::string TempPath(const std::string& name) {
  return std::string(DGSE_BINARY_DIR) + "/test_graphics_" + name;
}

std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A 3 x 2 bitmap: red, green, blue over black, white, grey.
std::unique_ptr<TBitmap> SixColours() {
  auto bmp = MakeBitmap(3, 2);
  const TColor colours[2][3] = {{clRed, clLime, clBlue}, {clBlack, clWhite, clGray}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) bmp->GetCanvas()->SetPixels(x, y, colours[y][x]);
  return bmp;
}

TEST(TBitmap, ANewBitmapIsWhiteAndResizingKeepsItsPixels) {
  TBitmap bmp;
  EXPECT_TRUE(bmp.GetEmpty());
  TCanvas* canvas = bmp.GetCanvas();  // taken while empty: drawing does nothing
  canvas->FillRect(TRect(0, 0, 5, 5));
  canvas->TextOut(0, 0, "x");
  bmp.SetSize(5, 4);
  EXPECT_EQ(bmp.GetCanvas(), canvas);
  canvas->GetBrush()->SetColor(clRed);
  canvas->FillRect(TRect(4, 3, 9, 9));  // the same canvas draws on the new pixels
  EXPECT_EQ(canvas->GetPixels(4, 3), clRed);
  canvas->SetPixels(4, 3, clWhite);
  EXPECT_EQ(bmp.GetWidth(), 5);
  EXPECT_EQ(bmp.GetHeight(), 4);
  EXPECT_EQ(CountPixels(bmp.GetCanvas(), TRect(0, 0, 5, 4), clWhite), 20);
  bmp.GetCanvas()->SetPixels(1, 1, clRed);
  bmp.SetWidth(8);
  EXPECT_EQ(bmp.GetCanvas()->GetPixels(1, 1), clRed);
  EXPECT_EQ(bmp.GetCanvas()->GetPixels(7, 3), clWhite);
}

TEST(TBitmap, DrawPutsThePixelsAtXYAndStretchDrawScales) {
  auto src = SixColours();
  auto dst = MakeBitmap(20, 20, clYellow);
  TCanvas* c = dst->GetCanvas();
  c->Draw(10, 5, src.get());
  EXPECT_EQ(c->GetPixels(10, 5), clRed);
  EXPECT_EQ(c->GetPixels(12, 5), clBlue);
  EXPECT_EQ(c->GetPixels(12, 6), clGray);
  EXPECT_EQ(c->GetPixels(13, 5), clYellow);
  EXPECT_EQ(c->GetPixels(10, 7), clYellow);

  c->StretchDraw(TRect(0, 10, 6, 14), src.get());
  EXPECT_EQ(c->GetPixels(0, 10), clRed);
  EXPECT_EQ(c->GetPixels(1, 11), clRed);
  EXPECT_EQ(c->GetPixels(5, 13), clGray);
  EXPECT_EQ(c->GetPixels(2, 12), clWhite);
  EXPECT_EQ(c->GetPixels(6, 10), clYellow);
}

TEST(TBitmap, DrawRespectsTheCanvasClip) {
  auto src = SixColours();
  auto dst = MakeBitmap(10, 10, clYellow);
  dst->GetCanvas()->IntersectClipRect(TRect(0, 0, 1, 10));
  dst->GetCanvas()->Draw(0, 0, src.get());
  EXPECT_EQ(dst->GetCanvas()->GetPixels(0, 0), clRed);
  EXPECT_EQ(dst->GetCanvas()->GetPixels(1, 0), clYellow);
}

TEST(TBitmap, ATransparentBitmapLeavesOutItsBottomLeftColour) {
  auto src = SixColours();
  src->SetTransparent(true);
  EXPECT_EQ(src->GetTransparentColor(), clBlack);
  auto dst = MakeBitmap(5, 5, clYellow);
  dst->GetCanvas()->Draw(0, 0, src.get());
  EXPECT_EQ(dst->GetCanvas()->GetPixels(0, 1), clYellow);
  EXPECT_EQ(dst->GetCanvas()->GetPixels(1, 1), clWhite);
  EXPECT_EQ(dst->GetCanvas()->GetPixels(0, 0), clRed);
}

TEST(TBitmap, AMissingResourceRaisesResNotFound) {
  TBitmap bmp;
  try {
    bmp.LoadFromResourceName(HInstance, "NOSUCHBITMAP");
    FAIL() << "no exception";
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.GetMessage(), "Resource NOSUCHBITMAP not found");
  }
  EXPECT_TRUE(bmp.GetEmpty());
}

TEST(TBitmap, ARegisteredFourBitResourceDecodesToItsPixels) {
  static const std::vector<unsigned char> bytes = ReadBytes(std::string(DGSE_SOURCE_DIR) + "/resources/PLUSKASTEN.bmp");
  ASSERT_GT(bytes.size(), 54u);
  ASSERT_EQ(bytes[28], 4) << "the committed box is a 4-bit BMP";
  RegisterResource(HInstance, "TESTPLUS", bytes.data(), bytes.size());
  TBitmap bmp;
  bmp.LoadFromResourceName(HInstance, "TestPlus");  // names match in any case
  ASSERT_EQ(bmp.GetWidth(), 11);
  ASSERT_EQ(bmp.GetHeight(), 11);
  TCanvas* c = bmp.GetCanvas();
  EXPECT_EQ(c->GetPixels(0, 0), clBlack);
  EXPECT_EQ(c->GetPixels(10, 10), clBlack);
  EXPECT_EQ(c->GetPixels(1, 1), clWhite);
  EXPECT_EQ(c->GetPixels(5, 3), clBlack);
  EXPECT_EQ(c->GetPixels(3, 5), clBlack);
  EXPECT_EQ(c->GetPixels(3, 3), clWhite);
  EXPECT_TRUE(UnregisterResource(HInstance, "TESTPLUS"));
  EXPECT_THROW(bmp.LoadFromResourceName(HInstance, "TESTPLUS"), EResNotFound);
}

TEST(TBitmap, BytesThatAreNoPictureRaiseInvalidGraphic) {
  static const unsigned char junk[] = "BM this is not a bitmap at all";
  RegisterResource(HInstance, "TESTJUNK", junk, sizeof junk);
  TBitmap bmp;
  EXPECT_THROW(bmp.LoadFromResourceName(HInstance, "TESTJUNK"), EInvalidGraphic);
  UnregisterResource(HInstance, "TESTJUNK");
  EXPECT_THROW(bmp.LoadFromFile(TempPath("does_not_exist.bmp")), EFOpenError);
}

TEST(TBitmap, APngWrittenAndReadBackIsEqual) {
  auto bmp = MakeBitmap(17, 9, clTeal);
  TCanvas* c = bmp->GetCanvas();
  c->GetBrush()->SetColor(clFuchsia);
  c->FillRect(TRect(3, 2, 9, 7));
  c->MoveTo(0, 8);
  c->LineTo(17, 0);
  c->TextOut(8, 0, "x");
  const std::string path = TempPath("roundtrip.png");
  bmp->SaveToFile(path.c_str());
  TBitmap back;
  back.LoadFromFile(path.c_str());
  ASSERT_EQ(back.GetWidth(), 17);
  ASSERT_EQ(back.GetHeight(), 9);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 17; ++x) ASSERT_EQ(back.GetCanvas()->GetPixels(x, y), c->GetPixels(x, y)) << x << "," << y;
  std::remove(path.c_str());
}

TEST(TCanvasPng, APaintedAreaOfAnyCanvasCanBeSaved) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 30);
  TCanvas form(surface);
  form.FillRect(TRect(0, 0, 30, 30));
  TCanvas control;
  control.BeginPaint(surface, TPoint(5, 5), TRect(0, 0, 10, 4));
  control.GetBrush()->SetColor(clRed);
  control.FillRect(TRect(0, 0, 10, 4));
  control.SetPixels(9, 3, clBlue);
  const std::string part = TempPath("control.png"), whole = TempPath("form.png");
  ASSERT_TRUE(control.SaveToPNG(part.c_str()));
  control.EndPaint();
  ASSERT_TRUE(form.SaveToPNG(whole.c_str()));

  TBitmap a, b;
  a.LoadFromFile(part.c_str());
  b.LoadFromFile(whole.c_str());
  EXPECT_EQ(a.GetWidth(), 10);
  EXPECT_EQ(a.GetHeight(), 4);
  EXPECT_EQ(a.GetCanvas()->GetPixels(0, 0), clRed);
  EXPECT_EQ(a.GetCanvas()->GetPixels(9, 3), clBlue);
  EXPECT_EQ(b.GetWidth(), 30);
  EXPECT_EQ(b.GetCanvas()->GetPixels(14, 8), clBlue);
  EXPECT_EQ(b.GetCanvas()->GetPixels(4, 4), clWhite);
  std::remove(part.c_str());
  std::remove(whole.c_str());
  cairo_surface_destroy(surface);
}

TEST(TBitmap, AssignCopiesPixelsAndNullEmpties) {
  auto src = SixColours();
  TBitmap copy;
  copy.Assign(src.get());
  src->GetCanvas()->SetPixels(0, 0, clWhite);
  EXPECT_EQ(copy.GetWidth(), 3);
  EXPECT_EQ(copy.GetCanvas()->GetPixels(0, 0), clRed);
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.GetEmpty());
}

}  // namespace

namespace {

// A resource is decoded once: bitmaps loaded from it share its pixels
// until one is drawn on or handed out, and none sees another's drawing.
TEST(TBitmap, AResourceIsDecodedOnceAndItsBitmapsCopyBeforeTheyChange) {
  static std::vector<unsigned char> bytes = ReadBytes(std::string(DGSE_SOURCE_DIR) + "/resources/PLUSKASTEN.bmp");
  ASSERT_GT(bytes.size(), 54u);
  RegisterResource(HInstance, "TESTSHARED", bytes.data(), bytes.size());
  TBitmap first;
  first.LoadFromResourceName(HInstance, "TESTSHARED");
  // The bytes are read once: spoiling them afterwards changes no later load.
  const std::vector<unsigned char> kept = bytes;
  std::fill(bytes.begin() + 54, bytes.end(), 0xFF);
  TBitmap second, third;
  second.LoadFromResourceName(HInstance, "TESTSHARED");
  third.LoadFromResourceName(HInstance, "TESTSHARED");
  bytes = kept;
  EXPECT_EQ(second.GetCanvas()->GetPixels(3, 3), clWhite);
  EXPECT_EQ(second.GetCanvas()->GetPixels(5, 3), clBlack);

  // Drawing on one leaves the others and later loads alone.
  second.GetCanvas()->GetBrush()->SetColor(clRed);
  second.GetCanvas()->FillRect(TRect(0, 0, 11, 11));
  cairo_surface_t* handedOut = first.GetSurface();
  cairo_surface_flush(handedOut);
  std::memset(cairo_image_surface_get_data(handedOut), 0, 4);  // pixel (0, 0) through the raw surface
  cairo_surface_mark_dirty(handedOut);
  TBitmap fourth;
  fourth.LoadFromResourceName(HInstance, "TESTSHARED");
  auto under = MakeBitmap(11, 11, clYellow);
  under->GetCanvas()->Draw(0, 0, &third);
  for (TBitmap* b : {&third, &fourth}) {
    EXPECT_EQ(b->GetCanvas()->GetPixels(0, 0), clBlack);
    EXPECT_EQ(b->GetCanvas()->GetPixels(3, 3), clWhite);
  }
  EXPECT_EQ(under->GetCanvas()->GetPixels(3, 3), clWhite);
  EXPECT_EQ(second.GetCanvas()->GetPixels(3, 3), clRed);
  EXPECT_TRUE(UnregisterResource(HInstance, "TESTSHARED"));
  EXPECT_THROW(fourth.LoadFromResourceName(HInstance, "TESTSHARED"), EResNotFound);
}

}  // namespace
