#pragma once
// A TDrawGridSE on a headless form for the painting tests, with helpers that
// read the painted pixels and render the reference pictures they are
// compared with. Text measurements are pinned to DejaVu Sans.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawgridse/platform/graphics/Resources.h"
#include "drawgridse/platform/graphics/TBitmap.h"
#include "platform/graphics/GraphicsTestUtil.h"
#include "tests/grid/DrawGridSEFixture.h"

class GridPaintFixture : public DrawGridSEFixture {
protected:
  void SetUp() override {
    REQUIRE_PINNED_FONT();
    DrawGridSEFixture::SetUp();
    PlaceGrid(TRect(10, 10, 610, 410), 5, 8);
    Grid->SetDefaultColWidth(120);
    Grid->SetDefaultRowHeight(24);
  }

  TColor Pixel(int X, int Y) { return Form->GetPixel(X, Y); }
  // A reader of the form's surface in form coordinates.
  TCanvas* Screen() {
    Reader = std::make_unique<TCanvas>(Form->GetSurface());
    return Reader.get();
  }
  TRect Ink(const TRect& Area, TColor Background) { return InkBounds(Screen(), Area, ColorToRGB(Background)); }

  // What TextRect(Rect, X, Y, Text) paints in Font on Background, as a
  // bitmap of Rect's size (X and Y relative to Rect).
  static std::unique_ptr<TBitmap> RenderText(const TRect& Rect, TColor Background, TFont* Font, TColor Color,
                                             int X, int Y, const AnsiString& Text) {
    auto Bmp = MakeBitmap(Rect.Width(), Rect.Height(), ColorToRGB(Background));
    TCanvas* C = Bmp->GetCanvas();
    C->SetFont(Font);
    C->GetFont()->SetColor(Color);
    C->GetBrush()->SetColor(Background);
    C->TextRect(TRect(0, 0, Rect.Width(), Rect.Height()), X, Y, Text);
    return Bmp;
  }
  // Counts the pixels of Area (form coordinates) that differ from Bmp.
  int Mismatches(const TRect& Area, TBitmap* Bmp) {
    TCanvas* S = Screen();
    int n = 0;
    for (int y = 0; y < Area.Height(); ++y)
      for (int x = 0; x < Area.Width(); ++x)
        n += S->GetPixels(Area.Left + x, Area.Top + y) != Bmp->GetCanvas()->GetPixels(x, y);
    return n;
  }
  // Whether the picture of a named resource lies at (X, Y) of the form.
  bool ShowsBitmap(const char* Name, int X, int Y) {
    TBitmap Bmp;
    Bmp.LoadFromResourceName(HInstance, Name);
    TCanvas* S = Screen();
    for (int y = 0; y < Bmp.GetHeight(); ++y)
      for (int x = 0; x < Bmp.GetWidth(); ++x)
        if (S->GetPixels(X + x, Y + y) != Bmp.GetCanvas()->GetPixels(x, y)) return false;
    return true;
  }

  std::unique_ptr<TCanvas> Reader;
};

// Takes a resource out of the module for a scope, to make its loading fail.
class TMissingResource {
public:
  explicit TMissingResource(const char* Name) : FName(Name) {
    const TResourceData* D = FindResource(HInstance, Name);
    EXPECT_NE(D, nullptr) << Name;
    if (D) FData = *D;
    UnregisterResource(HInstance, Name);
  }
  ~TMissingResource() {
    if (FData.Data) RegisterResource(HInstance, FName, FData.Data, FData.Size);
  }
  TMissingResource(const TMissingResource&) = delete;
  TMissingResource& operator=(const TMissingResource&) = delete;

private:
  const char* FName;
  TResourceData FData;
};
