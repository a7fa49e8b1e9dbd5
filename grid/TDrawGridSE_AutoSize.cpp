// Column auto-size: BestColSize gives a column the width of its widest
// content, each text measured in the font its cell is painted with plus the
// room its style needs beside the text (the editor's button, the check-box
// bitmap, the group-title box), never less than FMinColWidth.
//
// Measuring a column costs a text per row (a text per item for combo
// cells); a paint that shows k cells of the column would measure k times
// over. TColumnFitMemo keeps the measured width for the rest of the paint as
// long as nothing can have changed it.
#include <algorithm>

#include "drawgridse/grid/TDrawGridSE.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/core/TStringList.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TFontEngine.h"

namespace dgse {

namespace {

// Room beside a cell's text by style; -1 for a style that measures nothing.
int StyleMargin(TCellStyle Style) {
  switch (Style) {
    case stReadOnlyText:
    case stEdit:
    case stText:
    case stGroupTitle: return 10;
    case stComboBox:
    case stEllipseEdit: return 25;
    case stSpinEdit: return 27;
    case stCheckBox: return 29;
    default: return -1;
  }
}

constexpr int kGroupBoxRoom = 20;  // the group-title box, beyond the margin
constexpr int kLoneColumnGap = 10;
constexpr int kPrefetchRows = 8;

// Puts the font a cell is measured in on the canvas and measures texts in
// it. Consecutive cells in one face skip the assignment and the look-up of
// the width of "...": the face, and so every width, is the same. Texts are
// measured in the face the canvas resolves its font to, past the text-width
// cache: a column holds more distinct texts than the cache keeps, so looking
// each up would only cost the look-up before the same measurement. The
// face is resolved again when the engine let faces go since (host code in
// a GetCell override may have used many fonts). The grid font goes back on
// the canvas on every way out.
class TMeasuringFont {
public:
  TMeasuringFont(TCanvas* Canvas, TFont* GridFont) : FCanvas(Canvas), FGridFont(GridFont) {}
  ~TMeasuringFont() {
    if (FFace) FCanvas->GetFont()->Assign(FGridFont);
  }
  TMeasuringFont(const TMeasuringFont&) = delete;
  TMeasuringFont& operator=(const TMeasuringFont&) = delete;

  // Returns the width of "..." in Font. The grid font given here is the
  // caller's own copy, which nothing else reaches: while it is the font in
  // use, a cell in it needs no comparison of attributes.
  int Use(TFont* Font) {
    const unsigned Generation = TFontEngine::GetGeneration();
    if (Font == FInUse && Font == FGridFont && FGeneration == Generation) return FDots;
    if (!FFace || FGeneration != Generation || !FCanvas->GetFont()->SameAttributes(*Font)) {
      FCanvas->GetFont()->Assign(Font);
      FFace = &TFontEngine::Get().Resolve(*FCanvas->GetFont());
      FGeneration = TFontEngine::GetGeneration();
      FDots = FCanvas->EllipsisWidth();
    }
    FInUse = Font;
    return FDots;
  }
  int Width(const AnsiString& Text) const { return TFontEngine::Get().MeasureWidth(*FFace, Text.view()); }

private:
  TCanvas* FCanvas;
  TFont* FGridFont;
  const TFontFace* FFace = nullptr;
  const TFont* FInUse = nullptr;  // the font of the last cell, whose attributes FFace has
  unsigned FGeneration = 0;
  int FDots = 0;
};

// The widest text of a combo cell's item source in force (the value lists
// before the plain items; the cell's own Text is not measured); -1 when the
// source is empty.
int WidestItem(const TMeasuringFont& Font, const TCell& Cell) {
  int Widest = -1;
  if (!Cell.WertList.empty()) {
    for (const TComboWert& Item : Cell.WertList) Widest = std::max(Widest, Font.Width(Item.Text));
  } else if (!Cell.PointerList.empty()) {
    for (const TComboPointer& Item : Cell.PointerList) Widest = std::max(Widest, Font.Width(Item.Text));
  } else if (Cell.Items) {
    for (int i = 0; i < Cell.Items->GetCount(); ++i) Widest = std::max(Widest, Font.Width(Cell.Items->Get(i)));
  }
  return Widest;
}

// With one scrollable column in view, the column must fit beside the fixed
// ones, even below FMinColWidth. A grid too narrow for its fixed columns
// has no room to offer at all: shrinking would only hide the column (and a
// column of width 0 is never painted, so never fitted again), so the
// content width stays.
//
// A first column whose content is wider than the room is alone in view at
// that width, whatever fits beside it at the width it has now (a column
// of width 0, or one narrower than the gap, beside the room): it is
// limited too, or its width would swing between the two at every paint.
int LimitLoneColumn(TDrawGridSE& Grid, int ACol, int Width) {
  if (ACol != Grid.GetLeftCol()) return Width;
  // Summed wide: thousands of fixed columns of the largest width pass an int.
  long long Fixed = 0;
  for (int i = 0; i < Grid.GetFixedCols(); ++i) Fixed += Grid.GetColWidths(i);
  const long long Room = Grid.GetClientWidth() - Fixed - kLoneColumnGap;
  if (Grid.GetVisibleColCount() != 1 && Width <= Room) return Width;
  return Room >= 0 ? static_cast<int>(std::min<long long>(Width, Room)) : Width;
}

}  // namespace

bool TDrawGridSE::MeasureColumn(int ACol, int& Width) {
  TCanvas* Canvas = GetCanvas();
  TFont GridFont;
  GridFont.Assign(GetFont());
  TMeasuringFont Font(Canvas, &GridFont);
  int Widest = FMinColWidth;
  const int Rows = GetRowCount();
  for (int Row = 0; Row < Rows; ++Row) {
    PrefetchText(ACol, Row + kPrefetchRows);
    TCell* Cell = GetCell(ACol, Row);
    if (!Cell) return false;
    const int Dots = Font.Use(Cell->ParentFont ? &GridFont : Cell->Font.Source());
    const int Margin = StyleMargin(Cell->Style);
    if (Margin < 0) continue;
    const int Room = std::max(Dots, Margin) + (Cell->Style == stGroupTitle ? kGroupBoxRoom : 0);
    // An empty item source measures nothing, not even an empty text.
    const int Text = Cell->Style == stComboBox ? WidestItem(Font, *Cell) : Font.Width(Cell->Text);
    if (Text >= 0) Widest = std::max(Widest, Text + Room);
  }
  Width = Widest;
  return true;
}

// The texts of a column lie scattered on the heap, and waiting for each in
// turn is most of what measuring a column costs; asking for one a few rows
// ahead lets the waits overlap. Only a hint: nothing is read.
void TDrawGridSE::PrefetchText(int ACol, int ARow) const {
  const std::size_t Index =
      static_cast<std::size_t>(ARow) * (static_cast<std::size_t>(TCustomGrid::GetColCount()) + 1) +
      static_cast<std::size_t>(ACol);
  if (ACol >= 0 && Index < FCells.size()) __builtin_prefetch(FCells[Index].Text.c_str());
}

void TDrawGridSE::BestColSize(int ACol) {
  int Width = 0;
  if (!FFitMemo.Find(ACol, Width)) {
    if (!MeasureColumn(ACol, Width)) return;
    FFitMemo.Store(ACol, Width);
  }

  Width = LimitLoneColumn(*this, ACol, Width);

  // A new width relays the grid, which may move the view and so run the
  // host's OnTopLeftChanged.
  if (GetColWidths(ACol) == Width) {
    SetColWidths(ACol, Width);
  } else {
    const TControlRef Alive(this);
    const TColumnFitMemo::THostCall Call(FFitMemo, this);
    SetColWidths(ACol, Width);
    if (!Alive) return;
  }
  GetCanvas()->SetFont(GetFont());
}

}  // namespace dgse
