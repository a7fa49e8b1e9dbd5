// The canvas blends text in itself: its pixels must be Cairo's to the bit,
// for every face, size and style, colour, background, clip and place, and
// where glyphs overlap.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "GraphicsTestUtil.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TFontEngine.h"
#include "drawgridse/platform/graphics/TRegion.h"

namespace {

struct TTextCase {
  const char* Name;
  int Height;
  bool Bold, Italic;
};

// A background with every kind of pixel under the text: a ramp of colours,
// and a half-transparent band (a bitmap may hold such pixels); or, as a
// cell's fill is, one colour.
std::unique_ptr<TBitmap> Background(int W, int H, TColor Solid = clNone) {
  auto Bmp = MakeBitmap(W, H, Solid == clNone ? clWhite : Solid);
  if (Solid != clNone) return Bmp;
  cairo_surface_t* S = Bmp->GetSurface();
  cairo_surface_flush(S);
  auto* Px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(S));
  const int Stride = cairo_image_surface_get_stride(S) / 4;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const std::uint32_t c = (x * 7 + y * 3) & 0xFF;
      Px[y * Stride + x] = y < H / 4 ? 0x80402010u : 0xFF000000u | c << 16 | (255 - c) << 8 | ((x ^ y) & 0xFF);
    }
  cairo_surface_mark_dirty(S);
  return Bmp;
}

std::vector<std::uint32_t> Pixels(TBitmap& Bmp) { return SurfacePixels(Bmp.GetSurface()); }

void SetSource(cairo_t* Cr, TColor Color) {
  const TColor Rgb = ColorToRGB(Color);
  cairo_set_source_rgb(Cr, GetRValue(Rgb) / 255.0, GetGValue(Rgb) / 255.0, GetBValue(Rgb) / 255.0);
}

// Cairo itself drawing Glyphs in Color on Bmp, clipped to the rectangles of
// Clip; Fill, when given, painted there first.
void CairoDraws(TBitmap& Bmp, const std::vector<TRect>& Clip, const TTextGlyphs& Glyphs, TColor Color,
                TColor Fill = clNone) {
  cairo_t* cr = cairo_create(Bmp.GetSurface());
  for (const TRect& R : Clip) cairo_rectangle(cr, R.Left, R.Top, R.Width(), R.Height());
  cairo_clip(cr);
  if (Fill != clNone) {
    SetSource(cr, Fill);
    cairo_paint(cr);
  }
  SetSource(cr, Color);
  for (const TGlyphRun& Run : Glyphs.Runs) {
    cairo_set_scaled_font(cr, Run.Face->Scaled);
    cairo_show_glyphs(cr, Glyphs.Glyphs.data() + Run.First, static_cast<int>(Run.Count));
  }
  cairo_destroy(cr);
}

// How many pixels of two pictures of one size differ, and the first of them.
struct TDifference {
  int Count = 0;
  int X = -1, Y = -1;
};

TDifference Compare(TBitmap& A, TBitmap& B) {
  const std::vector<std::uint32_t> PA = Pixels(A), PB = Pixels(B);
  TDifference D;
  for (std::size_t i = 0; i < PA.size(); ++i)
    if (PA[i] != PB[i] && !D.Count++) {
      D.X = static_cast<int>(i) % A.GetWidth();
      D.Y = static_cast<int>(i) / A.GetWidth();
    }
  return D;
}

TRect Intersect(const TRect& A, const TRect& B) {
  TRect R;
  IntersectRect(R, A, B);
  return R;
}

TEST(GlyphBlend, TextIsCairosPixelForPixel) {
  REQUIRE_PINNED_FONT();
  const TTextCase Faces[] = {
      {"DejaVu Sans", -11, false, false}, {"DejaVu Sans", -8, false, false},
      {"DejaVu Sans", -13, true, false},  {"DejaVu Sans", -16, false, true},
      {"DejaVu Sans", -24, true, true},   {"DejaVu Sans Mono", -12, false, false},
      {"DejaVu Serif", -15, false, true}, {"DejaVu Sans", -60, false, false},
  };
  const char* const Texts[] = {
      "Yet another cell text, cut wit...",
      "ffi fj AV Wa To Ty T.,;:j",
      "\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF \u20AC \u00A9 \u00BF?",
      "Gr\u00FC\u00DFe \u6F22\u5B57 \u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 \U0001F600!",
      "WWWWWWWWWW",
      "il1|!.,'`",
      "x",
  };
  const TColor Colors[] = {clBlack, clRed, clGray, clWhite, TColor(0x123456)};
  const TRect Clips[] = {TRect(0, 0, 400, 90), TRect(13, 21, 97, 37), TRect(150, 0, 151, 90)};
  // The same texts again over fills, twice each: what was blended over a
  // fill once is kept and put back.
  const TColor Fills[] = {clNone, clWindow, TColor(0x123456), clWindow};
  int Case = 0;
  for (TColor Fill : Fills)
    for (const TTextCase& F : Faces)
      for (const char* Text : Texts)
        for (TColor Color : Colors)
          for (const TRect& Clip : Clips) {
            ++Case;
            const int X = -3 + Case % 7, Y = Case % 11;
            auto Mine = Background(400, 90, Fill);
            auto Cairos = Background(400, 90, Fill);

            TCanvas* C = Mine->GetCanvas();
            C->GetFont()->SetName(F.Name);
            C->GetFont()->SetHeight(F.Height);
            TFontStyles Style;
            if (F.Bold) Style << fsBold;
            if (F.Italic) Style << fsItalic;
            C->GetFont()->SetStyle(Style);
            C->GetFont()->SetColor(Color);
            C->GetBrush()->SetStyle(bsClear);
            C->SetClipRect(Clip);
            C->TextOut(X, Y, Text);

            const TFontFace& Face = TFontEngine::Get().Resolve(*C->GetFont());
            TTextGlyphs Glyphs;
            TFontEngine::Get().ToGlyphs(Face, Text, X, Y + Face.Ascent, Clip.Left, Clip.Right, Glyphs);
            CairoDraws(*Cairos, {Clip}, Glyphs, Color);

            const TDifference D = Compare(*Mine, *Cairos);
            ASSERT_EQ(D.Count, 0) << F.Name << " " << F.Height << (F.Bold ? " bold" : "")
                                  << (F.Italic ? " italic" : "") << " \"" << Text << "\" colour " << Color
                                  << " over " << Fill << " clip " << Clip.Left << "," << Clip.Top << ": first at "
                                  << D.X << "," << D.Y;
          }
}

// A paint through a region of several rectangles: a run inside one of them,
// one across two, one partly outside them all, in a face FreeType makes
// bold and slanted itself (whose pixels reach beyond their ink boxes) and
// in faces of its own.
TEST(GlyphBlend, TextThroughARegionIsCairosPixelForPixel) {
  REQUIRE_PINNED_FONT();
  const TRect Rects[] = {TRect(0, 0, 120, 40), TRect(130, 0, 400, 40), TRect(0, 50, 250, 90)};
  TRegion Region;
  for (const TRect& R : Rects) Region.Union(R);
  const char* const Texts[] = {"\u6F22\u5B57\u6F22", "Wavy AVAV", "\u0645\u0631\u062D\u0628\u0627 ok"};
  const TPoint Places[] = {{10, 8}, {100, 8}, {200, 55}, {-6, 60}, {240, 20}};
  for (const bool Bold : {false, true})
    for (const char* Text : Texts)
      for (const TPoint& At : Places) {
        auto Mine = Background(400, 90);
        auto Cairos = Background(400, 90);
        TCanvas C;
        C.BeginPaint(Mine->GetSurface(), TPoint(0, 0), Region);
        C.GetFont()->SetName("DejaVu Sans");
        C.GetFont()->SetHeight(-20);
        C.GetFont()->SetStyle(Bold ? TFontStyles() << fsBold << fsItalic : TFontStyles());
        C.GetFont()->SetColor(clNavy);
        C.GetBrush()->SetStyle(bsClear);
        C.TextOut(At.x, At.y, Text);
        const TFontFace& Face = TFontEngine::Get().Resolve(*C.GetFont());
        C.EndPaint();

        TTextGlyphs Glyphs;
        TFontEngine::Get().ToGlyphs(Face, Text, At.x, At.y + Face.Ascent, Region.GetExtents().Left,
                                    Region.GetExtents().Right, Glyphs);
        CairoDraws(*Cairos, Region.GetRects(), Glyphs, clNavy);

        const TDifference D = Compare(*Mine, *Cairos);
        ASSERT_EQ(D.Count, 0) << (Bold ? "bold italic " : "") << "\"" << Text << "\" at " << At.x << "," << At.y
                              << ": first at " << D.X << "," << D.Y;
      }
}

// TextRect with a solid brush fills its rectangle and draws the text over
// the fill, whose colour it then knows without reading the pixels: but only
// where it filled. A text's box reaching past the rectangle, past the clip
// or into a gap of the paint's region lies partly over other pixels.
TEST(GlyphBlend, TextRectOverItsOwnFillIsCairosPixelForPixel) {
  REQUIRE_PINNED_FONT();
  const char* const Text = "Kept cell text";
  const TRect Cell(20, 10, 140, 30);
  const TRect Narrower(30, 12, 150, 26);
  const TRect Rects[] = {TRect(0, 0, 70, 90), TRect(74, 0, 400, 90)};
  TRegion Gapped;
  for (const TRect& R : Rects) Gapped.Union(R);
  const TPoint Places[] = {{22, 14}, {22, 5}, {22, 26}, {18, 14}, {90, 14}, {60, 14}, {-40, 14}};
  for (const bool ThroughRegion : {false, true})
    for (const bool Clipped : {false, true})
      for (const TPoint& At : Places) {
        auto Mine = Background(400, 90);
        auto Cairos = Background(400, 90);
        TCanvas C;
        if (ThroughRegion) C.BeginPaint(Mine->GetSurface(), TPoint(0, 0), Gapped);
        else C.BeginPaint(Mine->GetSurface(), TPoint(0, 0), TRect(0, 0, 400, 90));
        if (Clipped) C.IntersectClipRect(Narrower);
        C.GetFont()->SetName("DejaVu Sans");
        C.GetFont()->SetHeight(-11);
        C.GetFont()->SetColor(clBlack);
        C.GetBrush()->SetColor(clWindow);
        C.TextRect(Cell, At.x, At.y, Text);
        C.TextRect(Cell, At.x, At.y, Text);  // the second time from the kept mask
        const TFontFace& Face = TFontEngine::Get().Resolve(*C.GetFont());
        C.EndPaint();

        const TRect Clip = Clipped ? Intersect(Cell, Narrower) : Cell;
        std::vector<TRect> Parts;
        if (ThroughRegion) {
          for (const TRect& R : Rects)
            if (const TRect P = Intersect(Clip, R); !P.IsEmpty()) Parts.push_back(P);
        } else {
          Parts.push_back(Clip);
        }
        TTextGlyphs Glyphs;
        TFontEngine::Get().ToGlyphs(Face, Text, At.x, At.y + Face.Ascent, Clip.Left, Clip.Right, Glyphs);
        CairoDraws(*Cairos, Parts, Glyphs, clBlack, clWindow);

        const TDifference D = Compare(*Mine, *Cairos);
        ASSERT_EQ(D.Count, 0) << (ThroughRegion ? "through a region, " : "") << (Clipped ? "clipped, " : "")
                              << "at " << At.x << "," << At.y << ": first at " << D.X << "," << D.Y;
      }
}

}  // namespace
