#pragma once
// A TDrawGridSE on a headless form for the painting tests, with helpers that
// read the painted pixels and render the reference pictures they are
// compared with. Text measurements are pinned to DejaVu Sans.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/graphics/Resources.h"
#include "drawgridse/platform/graphics/TBitmap.h"
#include "platform/graphics/GraphicsTestUtil.h"

class GridPaintFixture : public ::testing::Test {
protected:
  void SetUp() override {
    REQUIRE_PINNED_FONT();
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 800, 600);
    Grid = new TDrawGridSE(Form);
    Grid->SetParent(Form);
    Grid->SetBounds(10, 10, 600, 400);
    Grid->SetColCount(5);
    Grid->SetRowCount(8);
    Grid->SetDefaultColWidth(120);
    Grid->SetDefaultRowHeight(24);
    Application->OnException = TExceptionEvent([this](TObject*, Exception* E) {
      Reported.push_back(E->GetMessage().ToStdString());
      if (auto* G = dynamic_cast<TDrawGridSE::E_DrawGridSE*>(E)) ReportedNumbers.push_back(G->GetErrorNo());
    });
  }
  void TearDown() override {
    Application->OnException = nullptr;
    delete Form;
  }

  TCell* Cell(int ACol, int ARow) {
    TCell* C = Grid->GetCell(ACol, ARow);
    EXPECT_NE(C, nullptr) << ACol << "," << ARow;
    return C;
  }
  TCell* SetUpCell(int ACol, int ARow, TCellStyle Style, const char* Text) {
    TCell* C = Cell(ACol, ARow);
    C->Style = Style;
    C->Text = Text;
    return C;
  }
  // The cell's rectangle in form coordinates.
  TRect FormRect(int ACol, int ARow) const {
    const TRect r = Grid->CellRect(ACol, ARow);
    const TPoint o = Grid->GetClientFormOffset();
    return TRect(r.Left + o.x, r.Top + o.y, r.Right + o.x, r.Bottom + o.y);
  }
  // Makes a cell current without asking SelectCell.
  void MakeCurrent(int ACol, int ARow) { Grid->SetSelection(TGridRect{ACol, ARow, ACol, ARow}); }

  void Paint() { Form->PaintNow(); }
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

  TForm* Form = nullptr;
  TDrawGridSE* Grid = nullptr;
  std::vector<std::string> Reported;
  std::vector<int> ReportedNumbers;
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
