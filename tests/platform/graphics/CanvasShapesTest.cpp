/*
 * Paints shapes through a TCanvas onto small in-memory bitmaps and checks the result pixel by
 * pixel. The fixture tests draw with the current pen and brush, then read back through GetPixels,
 * either directly or through Row, CountPixels and InkBounds. The expectations rely on a bitmap
 * that starts white, so an untouched pixel reads as clWhite. Later tests cover clipping, saved
 * state, and binding a canvas to a surface with BeginPaint and EndPaint, between which drawing is
 * allowed.
 */
#include <gtest/gtest.h>

#include <string>

#include "GraphicsTestUtil.h"
#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/graphics/TCanvasStateGuard.h"

namespace {

class CanvasShapes : public ::testing::Test {
protected:
  // Must stay declared before C: members are initialised in declaration order, and C is taken from
  // this bitmap.
  std::unique_ptr<TBitmap> Bmp = MakeBitmap(40, 30);
  TCanvas* C = Bmp->GetCanvas();

  // The row y from x0 to x1 (exclusive) as '#' for Color and '.' otherwise.
  std::string Row(int y, int x0, int x1, TColor Color = clBlack) {
    std::string s;
    for (int x = x0; x < x1; ++x) s += C->GetPixels(x, y) == Color ? '#' : '.';
    return s;
  }
};

TEST_F(CanvasShapes, FillRectFillsLeftTopInclusiveRightBottomExclusive) {
  C->GetBrush()->SetColor(clRed);
  C->FillRect(TRect(5, 6, 15, 12));
  EXPECT_EQ(C->GetPixels(5, 6), clRed);
  EXPECT_EQ(C->GetPixels(14, 11), clRed);
  EXPECT_EQ(C->GetPixels(15, 11), clWhite);
  EXPECT_EQ(C->GetPixels(14, 12), clWhite);
  EXPECT_EQ(C->GetPixels(4, 6), clWhite);
  EXPECT_EQ(C->GetPixels(5, 5), clWhite);
  // The count catches stray pixels that the corner probes miss: 15 - 5 columns by 12 - 6 rows.
  EXPECT_EQ(CountPixels(C, TRect(0, 0, 40, 30), clRed), 10 * 6);
}

// A fill of more pixels than the caches hold is written another way; it
// fills the same pixels, from any first column to any last.
TEST(CanvasLargeFill, FillsExactlyItsRectangle) {
  auto Big = MakeBitmap(703, 401);
  TCanvas* C = Big->GetCanvas();
  C->GetBrush()->SetColor(clRed);
  // Leaves an unpainted margin on each side, one column left and right, two rows above and one
  // below, so an overrun in any direction shows up.
  const TRect R(1, 2, 702, 400);
  // Keeps the test on the large path: 701 * 398 is 278998, above 262144. A smaller rectangle would
  // pass without testing it.
  ASSERT_GE(R.Width() * R.Height(), 1 << 18);
  C->FillRect(R);
  // Mismatches are counted and checked once, so a broken fill gives one failure instead of up to
  // 281903.
  int Wrong = 0;
  for (int y = 0; y < 401; ++y)
    for (int x = 0; x < 703; ++x) Wrong += C->GetPixels(x, y) != (R.Contains(TPoint(x, y)) ? clRed : clWhite);
  EXPECT_EQ(Wrong, 0);
}

// The checkerboard follows the surface's pixels, not the rectangle's: the
// colour of a pixel is told by its x + y on the surface, whatever the
// canvas's origin and wherever a rectangle (or a narrow one, or one of a
// single column) starts, and nothing outside it is touched.
TEST(CanvasFillChecked, EveryPixelTakesTheColourOfItsSurfaceParity) {
  auto Bmp = MakeBitmap(40, 30);
  const TPoint Origins[] = {{0, 0}, {3, 0}, {0, 5}, {7, 2}};
  const TRect Rects[] = {TRect(0, 0, 20, 10), TRect(1, 2, 18, 9), TRect(3, 1, 4, 12), TRect(2, 3, 5, 4)};
  for (const TPoint& O : Origins)
    for (const TRect& R : Rects) {
      // The bitmap is shared by the 16 combinations, so it is painted white again before each one.
      TCanvas* Whole = Bmp->GetCanvas();
      Whole->GetBrush()->SetColor(clWhite);
      Whole->FillRect(TRect(0, 0, 40, 30));
      TCanvas C;
      // The clip is given in canvas coordinates, so the origin is subtracted to end it at the
      // surface's edge: origin (7, 2) leaves 33 x 28.
      C.BeginPaint(Bmp->GetSurface(), O, TRect(0, 0, 40 - O.x, 30 - O.y));
      C.FillChecked(R, clRed, clBlue);
      C.EndPaint();
      int Wrong = 0;
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
          const bool Inside = R.Contains(TPoint(x - O.x, y - O.y));
          // Even sums take the first colour, odd ones the second. With origin (3, 0) the rectangle
          // at (0, 0) starts on surface pixel (3, 0), sum 3, so its first pixel is clBlue.
          const TColor Want = !Inside ? clWhite : (x + y) % 2 ? clBlue : clRed;
          Wrong += Whole->GetPixels(x, y) != Want;
        }
      EXPECT_EQ(Wrong, 0) << "origin " << O.x << "," << O.y << " rect " << R.Left << "," << R.Top << " "
                          << R.Width() << "x" << R.Height();
    }
}

TEST_F(CanvasShapes, SystemColoursPaintTheirThemeValue) {
  C->GetBrush()->SetColor(clBtnFace);
  C->FillRect(TRect(0, 0, 2, 2));
  EXPECT_EQ(C->GetPixels(1, 1), RGB(212, 208, 200));
}

TEST_F(CanvasShapes, ClearBrushFillsNothing) {
  C->GetBrush()->SetColor(clRed);
  C->GetBrush()->SetStyle(bsClear);
  C->FillRect(TRect(0, 0, 40, 30));
  // FrameRect draws with the brush too, so a clear brush must suppress the frame as well as the
  // fill.
  C->FrameRect(TRect(0, 0, 40, 30));
  EXPECT_EQ(CountPixels(C, TRect(0, 0, 40, 30), clRed), 0);
}

TEST_F(CanvasShapes, FrameRectDrawsTheOnePixelBorderInsideWithTheBrush) {
  C->GetBrush()->SetColor(clBlack);
  C->FrameRect(TRect(5, 5, 15, 12));
  EXPECT_EQ(Row(5, 4, 16), ".##########.");
  EXPECT_EQ(Row(11, 4, 16), ".##########.");
  EXPECT_EQ(Row(8, 4, 16), ".#........#.");
  EXPECT_EQ(Row(12, 4, 16), "............");
  // Two full rows of 10, and two columns of 5 because the 7 high sides share their corners with
  // those rows.
  EXPECT_EQ(CountPixels(C, TRect(0, 0, 40, 30), clBlack), 2 * 10 + 2 * 5);
}

TEST_F(CanvasShapes, LineToStopsBeforeTheEndPointAndMovesThePen) {
  C->MoveTo(2, 3);
  C->LineTo(10, 3);
  EXPECT_EQ(Row(3, 0, 12), "..########..");
  EXPECT_EQ(C->GetPenPos(), TPoint(10, 3));

  C->MoveTo(10, 5);  // right to left: the start pixel is drawn, the end is not
  C->LineTo(2, 5);
  // Columns 3 to 10 are drawn: the open end follows the direction of the line, not the smaller
  // coordinate.
  EXPECT_EQ(Row(5, 0, 12), "...########.");

  C->MoveTo(20, 2);
  C->LineTo(20, 6);
  for (int y = 2; y < 6; ++y) EXPECT_EQ(C->GetPixels(20, y), clBlack) << y;
  EXPECT_EQ(C->GetPixels(20, 6), clWhite);

  C->MoveTo(25, 10);
  C->LineTo(30, 15);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(C->GetPixels(25 + i, 10 + i), clBlack) << i;
  EXPECT_EQ(C->GetPixels(30, 15), clWhite);
  // One pixel per column and no doubled steps along the diagonal.
  EXPECT_EQ(CountPixels(C, TRect(22, 8, 33, 18), clBlack), 5);
}

TEST_F(CanvasShapes, PenStylesColourAndClear) {
  C->GetPen()->SetColor(clBlue);
  C->GetPen()->SetStyle(psDot);
  C->MoveTo(0, 1);
  C->LineTo(14, 1);
  // Three pixels on, three off, starting with on; 14 pixels hold two periods of 6 and the first 2
  // of a third.
  EXPECT_EQ(Row(1, 0, 14, clBlue), "###...###...##");
  C->GetPen()->SetStyle(psClear);
  C->MoveTo(0, 2);
  C->LineTo(14, 2);
  EXPECT_EQ(Row(2, 0, 14, clWhite), "##############");
  // A clear pen paints nothing but still moves, so later LineTo calls start from the right place.
  EXPECT_EQ(C->GetPenPos(), TPoint(14, 2));
}

TEST_F(CanvasShapes, XorPenDrawnTwiceLeavesThePixelsAsTheyWere) {
  C->GetBrush()->SetColor(clBtnFace);
  C->FillRect(TRect(0, 0, 40, 30));
  C->GetPen()->SetMode(pmXor);
  C->GetPen()->SetColor(clWhite);
  C->MoveTo(10, 0);
  C->LineTo(10, 30);
  EXPECT_EQ(C->GetPixels(10, 15), RGB(212 ^ 255, 208 ^ 255, 200 ^ 255));
  // The first LineTo left the pen at (10, 30), so it has to go back to retrace the same pixels.
  // The red channel goes 212, 43, 212.
  C->MoveTo(10, 0);
  C->LineTo(10, 30);
  EXPECT_EQ(CountPixels(C, TRect(0, 0, 40, 30), RGB(212, 208, 200)), 40 * 30);
}

TEST_F(CanvasShapes, RectangleFillsWithTheBrushAndOutlinesWithThePen) {
  C->GetBrush()->SetColor(clYellow);
  C->Rectangle(2, 2, 10, 8);
  EXPECT_EQ(Row(2, 1, 11), ".########.");
  EXPECT_EQ(Row(7, 1, 11), ".########.");
  EXPECT_EQ(Row(4, 1, 11), ".#......#.");
  EXPECT_EQ(Row(4, 1, 11, clYellow), "..######..");
  EXPECT_EQ(Row(8, 1, 11, clWhite), "##########");

  // Without a pen the right column and the bottom row stay as they were.
  C->GetPen()->SetStyle(psClear);
  C->GetBrush()->SetColor(clRed);
  C->Rectangle(20, 20, 25, 24);
  // The box is 5 x 4; without its last column and row 4 x 3 remain.
  EXPECT_EQ(CountPixels(C, TRect(0, 0, 40, 30), clRed), 4 * 3);
}

TEST_F(CanvasShapes, EllipseFillsItsMiddleAndLeavesItsCorners) {
  C->GetBrush()->SetColor(clRed);
  C->Ellipse(0, 0, 21, 21);
  EXPECT_EQ(C->GetPixels(10, 10), clRed);
  EXPECT_EQ(C->GetPixels(0, 0), clWhite);
  EXPECT_EQ(C->GetPixels(20, 20), clWhite);
  EXPECT_EQ(C->GetPixels(10, 0), clBlack);
  // An odd size of 21 puts the centre on pixel 10, and the outline touches all four sides of the
  // box.
  EXPECT_EQ(InkBounds(C, TRect(0, 0, 40, 30)), TRect(0, 0, 21, 21));
}

TEST_F(CanvasShapes, PolylineDrawsEverySegmentAndKeepsPenPos) {
  C->MoveTo(30, 25);
  C->Polyline({TPoint(1, 1), TPoint(6, 1), TPoint(6, 4)});
  // The first segment stops before (6, 1); that corner is drawn as the start of the second. The
  // last point, (6, 4), stays open as with LineTo.
  EXPECT_EQ(Row(1, 0, 8), ".######.");
  EXPECT_EQ(C->GetPixels(6, 3), clBlack);
  EXPECT_EQ(C->GetPixels(6, 4), clWhite);
  EXPECT_EQ(C->GetPenPos(), TPoint(30, 25));
}

TEST_F(CanvasShapes, DrawingStaysInsideTheClip) {
  C->IntersectClipRect(TRect(10, 10, 20, 15));
  EXPECT_EQ(C->GetClipRect(), TRect(10, 10, 20, 15));
  C->GetBrush()->SetColor(clRed);
  C->FillRect(TRect(0, 0, 40, 30));
  C->MoveTo(0, 12);
  C->LineTo(40, 12);
  EXPECT_EQ(InkBounds(C, TRect(0, 0, 40, 30)), TRect(10, 10, 20, 15));
  C->SetPixels(5, 5, clBlue);
  // The write at (5, 5) is dropped by the clip, yet the read there still works: the clip limits
  // drawing, not GetPixels.
  EXPECT_EQ(C->GetPixels(5, 5), clWhite);

  C->ResetClipRect();
  EXPECT_EQ(C->GetClipRect(), TRect(0, 0, 40, 30));
  C->SetClipRect(TRect(-100, -100, 100, 100));  // cannot grow past the surface
  EXPECT_EQ(C->GetClipRect(), TRect(0, 0, 40, 30));
}

TEST_F(CanvasShapes, SavedStateComesBackOnEveryWayOut) {
  C->GetBrush()->SetColor(clRed);
  C->GetFont()->SetSize(8);
  C->MoveTo(3, 4);
  try {
    // Lives inside the try block so that unwinding destroys it, and restores the state, before the
    // checks below run.
    TCanvasStateGuard guard(C);
    C->GetBrush()->SetColor(clBlue);
    C->GetBrush()->SetStyle(bsClear);
    C->GetFont()->SetSize(14);
    C->GetFont()->SetColor(clRed);
    C->GetPen()->SetColor(clLime);
    C->IntersectClipRect(TRect(0, 0, 5, 5));
    C->MoveTo(9, 9);
    // The guard has to return to the depth it started from; undoing a single save would leave the
    // count at 1 and the blue brush in place.
    C->SaveState();  // left unbalanced on purpose
    C->GetPen()->SetWidth(4);
    throw std::runtime_error("painting failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(C->GetSavedStateCount(), 0);
  EXPECT_EQ(C->GetBrush()->GetColor(), clRed);
  EXPECT_EQ(C->GetBrush()->GetStyle(), bsSolid);
  EXPECT_EQ(C->GetFont()->GetSize(), 8);
  EXPECT_EQ(C->GetFont()->GetColor(), clWindowText);
  EXPECT_EQ(C->GetPen()->GetColor(), clBlack);
  EXPECT_EQ(C->GetPen()->GetWidth(), 1);
  EXPECT_EQ(C->GetClipRect(), TRect(0, 0, 40, 30));
  EXPECT_EQ(C->GetPenPos(), TPoint(3, 4));
  C->RestoreState();  // nothing saved: no effect
  EXPECT_EQ(C->GetBrush()->GetColor(), clRed);
}

TEST(CanvasBinding, PaintOnAnOutsideSurfaceWithOriginAndClip) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 50, 50);
  {
    TCanvas whole(surface);
    // Gives the new surface a white background; cairo creates it fully transparent.
    whole.FillRect(TRect(0, 0, 50, 50));
  }
  TCanvas control;
  EXPECT_FALSE(control.HandleAllocated());
  control.BeginPaint(surface, TPoint(10, 20), TRect(0, 0, 15, 10));
  EXPECT_EQ(control.GetClipRect(), TRect(0, 0, 15, 10));
  control.GetBrush()->SetColor(clRed);
  // Reaches past the clip on each side, so the clip alone decides what is painted.
  control.FillRect(TRect(-5, -5, 100, 100));
  control.SetPixels(0, 0, clBlue);
  EXPECT_EQ(control.GetPixels(0, 0), clBlue);
  control.EndPaint();
  EXPECT_FALSE(control.HandleAllocated());
  EXPECT_THROW(control.FillRect(TRect(0, 0, 1, 1)), EInvalidOperation);

  TCanvas whole(surface);
  // The 15 x 10 clip moved by the origin (10, 20) ends at (25, 30) on the surface.
  EXPECT_EQ(InkBounds(&whole, TRect(0, 0, 50, 50)), TRect(10, 20, 25, 30));
  EXPECT_EQ(whole.GetPixels(10, 20), clBlue);
  EXPECT_EQ(whole.GetPixels(11, 20), clRed);
  // Column 50 is the first one past the right edge; reading there returns a marker value and does
  // not throw.
  EXPECT_EQ(whole.GetPixels(50, 0), CLR_INVALID);
  cairo_surface_destroy(surface);
}

TEST(CanvasBinding, UnboundDrawingRaisesWithTheLibraryMessage) {
  TCanvas c;
  try {
    c.LineTo(1, 1);
    // FAIL also returns from the test, so the checks after the catch run only if the exception
    // came.
    FAIL() << "no exception";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.GetMessage(), "Canvas does not allow drawing");
  }
  // Without a surface only drawing raises; reading a pixel and saving report failure through their
  // return values.
  EXPECT_EQ(c.GetPixels(0, 0), CLR_INVALID);
  EXPECT_FALSE(c.SaveToPNG("unused.png"));
}

}  // namespace
