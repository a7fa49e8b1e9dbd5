// TRegion, and a canvas bound to a region: nothing is drawn outside its
// rectangles, whatever draws (fills, pixels, text, pictures, Cairo paths).
#include <gtest/gtest.h>

#include <cairo.h>

#include "GraphicsTestUtil.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TRegion.h"

namespace {

// Adds up the rectangles one by one, so the expected areas below hold only if GetRects returns
// pieces that do not overlap.
int Area(const TRegion& R) {
  int n = 0;
  for (const TRect& r : R.GetRects()) n += r.Width() * r.Height();
  return n;
}

TEST(Region, OverlapsCountOncePiecesGoAndComeBack) {
  TRegion R;
  EXPECT_TRUE(R.IsEmpty());
  R.Union(TRect(0, 0, 10, 10));
  R.Union(TRect(5, 5, 15, 15));
  R.Union(TRect(3, 3, 3, 9));  // empty: nothing
  // Two squares of 100 share a 5 by 5 corner: 100 + 100 - 25.
  EXPECT_EQ(Area(R), 175);
  EXPECT_EQ(R.GetExtents(), TRect(0, 0, 15, 15));
  EXPECT_TRUE(R.Covers(TRect(0, 0, 10, 10)));
  EXPECT_FALSE(R.Covers(TRect(0, 0, 15, 15)));
  EXPECT_TRUE(R.Intersects(TRect(12, 12, 20, 20)));
  // Lies inside the extents but in the empty top right corner, so a test against the extents alone
  // would wrongly say yes.
  EXPECT_FALSE(R.Intersects(TRect(11, 0, 20, 4)));
  EXPECT_TRUE(R.Contains(TPoint(14, 14)));
  // Right and bottom edges are exclusive: 14 is the last column and row inside.
  EXPECT_FALSE(R.Contains(TPoint(15, 15)));

  // Only the first square has pixels in rows 0..5, 10 columns of them, so 50 go.
  R.Subtract(TRect(0, 0, 15, 5));
  EXPECT_EQ(Area(R), 175 - 50 - 0);
  R.Intersect(TRect(0, 0, 8, 20));
  // Cut at column 8, rows 5..10 keep columns 0..8 and rows 10..15 keep columns 5..8, which makes
  // 55.
  EXPECT_EQ(Area(R), 8 * 5 + 3 * 5);
  R.Offset(100, 10);
  EXPECT_EQ(R.GetExtents(), TRect(100, 15, 108, 25));

  TRegion Copy = R;
  R.Clear();
  EXPECT_TRUE(R.IsEmpty());
  EXPECT_FALSE(Copy.IsEmpty());
  TRegion Moved = std::move(Copy);
  EXPECT_TRUE(Copy.IsEmpty());  // NOLINT: a moved-from region is empty and usable
  Copy.Union(TRect(1, 1, 2, 2));
  EXPECT_EQ(Area(Copy), 1);
  EXPECT_FALSE(Moved == TRegion(Moved.GetExtents())) << "not one rectangle";
  TRegion Other;
  Other.Union(Moved);
  EXPECT_TRUE(Other == Moved);
  Other.Subtract(Moved);
  EXPECT_TRUE(Other.IsEmpty());
}

class RegionCanvas : public ::testing::Test {
protected:
  void SetUp() override {
    Bitmap = MakeBitmap(60, 40, clWhite);
    Canvas.GetBrush()->SetColor(clRed);
    // Two strips: rows 5..10 and columns 30..40 of the surface, through a
    // canvas whose origin lies at (2, 1).
    Region.Union(TRect(0, 5, 60, 10));
    Region.Union(TRect(30, 0, 40, 40));
    // BeginPaint gets the clip in canvas coordinates, while Region stays in surface coordinates
    // for ExpectNothingOutside. With the origin at (2, 1), surface column 30 is canvas column 28.
    TRegion Clip = Region;
    Clip.Offset(-2, -1);
    Canvas.BeginPaint(Bitmap->GetSurface(), TPoint(2, 1), Clip);
  }
  // Runs before the members are destroyed, so the canvas lets go while Bitmap still owns the
  // surface.
  void TearDown() override { Canvas.EndPaint(); }
  // Every pixel outside the region is still white.
  void ExpectNothingOutside() {
    // Reads through the bitmap's own canvas, whose coordinates are those of the surface and so
    // match Region without an offset.
    TCanvas* Reader = Bitmap->GetCanvas();
    int Outside = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x)
        if (!Region.Contains(TPoint(x, y)) && Reader->GetPixels(x, y) != clWhite) ++Outside;
    EXPECT_EQ(Outside, 0);
  }

  std::unique_ptr<TBitmap> Bitmap;
  TCanvas Canvas;
  TRegion Region;
};

TEST_F(RegionCanvas, FillsAndPixelsStayInsideTheRegion) {
  Canvas.FillRect(TRect(-10, -10, 100, 100));
  Canvas.SetPixels(0, 0, clBlue);  // surface (2, 1): outside
  // Xor undoes itself: a stroke applied twice to a pixel would leave it red, so this pen also
  // shows up double drawing.
  Canvas.GetPen()->SetMode(pmXor);
  Canvas.GetPen()->SetColor(clWhite);
  // Canvas row 20 is surface row 21, which only the column strip crosses.
  Canvas.MoveTo(0, 20);
  Canvas.LineTo(50, 20);
  Canvas.Changed();
  ExpectNothingOutside();
  TCanvas* Reader = Bitmap->GetCanvas();
  EXPECT_EQ(Reader->GetPixels(10, 7), clRed);
  EXPECT_EQ(Reader->GetPixels(35, 30), clRed);
  EXPECT_EQ(Reader->GetPixels(35, 21), clRed ^ 0xFFFFFF) << "the xor pen inverts the red once";
  EXPECT_EQ(Reader->GetPixels(20, 21), clWhite) << "outside: not inverted";
}

TEST_F(RegionCanvas, TextPicturesAndPathsStayInsideTheRegion) {
  REQUIRE_PINNED_FONT();
  Canvas.GetFont()->SetColor(clBlack);
  Canvas.GetBrush()->SetStyle(bsClear);
  for (int y = -2; y < 40; y += 9) Canvas.TextOut(-1, y, "WWWWWWWWWWWWWWW");
  auto Picture = MakeBitmap(60, 40, clGreen);
  Canvas.Draw(0, 0, Picture.get());
  Canvas.GetBrush()->SetStyle(bsSolid);
  Canvas.GetBrush()->SetColor(clBlue);
  // Drawn last and over the middle of the strip, so the blue checked at (35, 20) must cover both
  // the text and the green picture.
  Canvas.Ellipse(-5, -5, 70, 50);
  Canvas.Changed();
  ExpectNothingOutside();
  EXPECT_EQ(Bitmap->GetCanvas()->GetPixels(35, 20), clBlue);
}

TEST_F(RegionCanvas, TellsWhatMayShow) {
  EXPECT_TRUE(Canvas.RectVisible(TRect(30, 0, 31, 1)));  // surface (32, 1)
  EXPECT_FALSE(Canvas.RectVisible(TRect(0, 0, 20, 3)));  // surface rows 1..4, left of the column
  EXPECT_TRUE(Canvas.RectVisible(TRect(0, 0, 20, 5)));   // reaches row 5
  // The clip rectangle is the extents of both strips, (0, 0, 60, 40) on the surface, moved by (-2,
  // -1).
  EXPECT_EQ(Canvas.GetClipRect(), TRect(-2, -1, 58, 39));
  Canvas.IntersectClipRect(TRect(0, 0, 20, 39));
  EXPECT_FALSE(Canvas.RectVisible(TRect(0, 10, 20, 20)));
  // The row strip is canvas rows 4..9. The column strip starts at canvas column 28, past the new
  // right edge of 20, so one rectangle is left.
  TRegion Expected(TRect(0, 4, 20, 9));
  EXPECT_TRUE(Canvas.GetClipRegion() == Expected);
}

}  // namespace
