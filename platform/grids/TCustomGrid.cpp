// TCustomGrid: counts, sizes, options, the current cell, the selection and
// the view. Painting, keys, scrolling and the mouse live in the
// TCustomGrid*.cpp files beside this one.
//
// Every change of a count or size ends in LayoutChanged, which lays out the
// scroll bars again, pulls the current cell and the view back inside the grid
// and repaints (a width or height only from its cell on, while nothing else
// moved). Every change of the view goes through MoveTopLeft, the one place
// that runs TopLeftChanged; it moves the painted pixels when it can. Every
// move of the current cell goes through MoveCurrent (asks SelectCell) or
// SetSelection / MoveAnchor (do not), which end in SelectionMoved to repaint
// the cells that changed.
#include "drawgridse/platform/grids/TCustomGrid.h"

#include <algorithm>
#include <new>

#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

// The grid's properties as the draw grid publishes them, with the class
// library's declared defaults.
DGSE_PUBLISHED_CLASS(TCustomGrid, TCustomControl);
DGSE_PUBLISHED(TCustomGrid, "ColCount", "int", "5");
DGSE_PUBLISHED(TCustomGrid, "RowCount", "int", "5");
DGSE_PUBLISHED(TCustomGrid, "FixedCols", "int", "1");
DGSE_PUBLISHED(TCustomGrid, "FixedRows", "int", "1");
DGSE_PUBLISHED(TCustomGrid, "DefaultColWidth", "int", "64");
DGSE_PUBLISHED(TCustomGrid, "DefaultRowHeight", "int", "24");
DGSE_PUBLISHED(TCustomGrid, "Options", "TGridOptions",
               "[goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect]");
DGSE_PUBLISHED(TCustomGrid, "FixedColor", "TColor", "clBtnFace");
DGSE_PUBLISHED(TCustomGrid, "GridLineWidth", "int", "1");
DGSE_PUBLISHED(TCustomGrid, "ScrollBars", "TScrollStyle", "ssBoth");
DGSE_PUBLISHED(TCustomGrid, "BorderStyle", "TBorderStyle", "bsSingle");
DGSE_PUBLISHED(TCustomGrid, "DefaultDrawing", "bool", "true");
DGSE_PUBLISHED(TCustomGrid, "Color", "TColor", "clWindow");
DGSE_PUBLISHED(TCustomGrid, "ParentColor", "bool", "false");
DGSE_PUBLISHED(TCustomGrid, "TabStop", "bool", "true");
DGSE_PUBLISHED(TCustomGrid, "OnTopLeftChanged", "TNotifyEvent", "none");

namespace {

const char* const kIndexOutOfRange = "Grid index out of range";
const char* const kFixedColTooBig = "Fixed column count must be less than column count";
const char* const kFixedRowTooBig = "Fixed row count must be less than row count";
const char* const kGridTooLarge = "Grid too large for operation";

[[noreturn]] void InvalidOp(const char* Message) { throw EInvalidGridOperation(Message); }

int WithinCellExtent(int Value) { return std::clamp(Value, 0, kMaxCellExtent); }

TGridRect NormalisedRect(const TGridCoord& A, const TGridCoord& B) {
  return TGridRect{std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y)};
}

}  // namespace

TCustomGrid::TCustomGrid(TComponent* AOwner)
    : TCustomControl(AOwner), FCols(5, 1, 64), FRows(5, 1, 24), FFixedColor(clBtnFace) {
  FOptions << goFixedVertLine << goFixedHorzLine << goVertLine << goHorzLine << goRangeSelect;
  // The grid paints every pixel of its client area itself.
  SetControlStyle(GetControlStyle() << csOpaque << csCaptureMouse << csClickEvents << csDoubleClicks);
  FTopLeft = TGridCoord{GetFixedCols(), GetFixedRows()};
  FCurrent = FTopLeft;
  FAnchor = FCurrent;
  SetColor(clWindow);
  SetBorderStyle(bsSingle);
  SetTabStop(true);
  SetBounds(GetLeft(), GetTop(), 320, 120);
  LayoutChanged();
}

TCustomGrid::~TCustomGrid() { StopScrollTimer(); }

// --- Counts and sizes ----------------------------------------------------------

void TCustomGrid::SetColCount(int Value) {
  Value = std::max(Value, 1);
  if (Value == GetColCount()) return;
  if (Value > kMaxGridCount) InvalidOp(kGridTooLarge);
  if (Value <= GetFixedCols()) SetFixedCols(Value - 1);
  ChangeSize(Value, GetRowCount());
}

void TCustomGrid::SetRowCount(int Value) {
  Value = std::max(Value, 1);
  if (Value == GetRowCount()) return;
  if (Value > kMaxGridCount) InvalidOp(kGridTooLarge);
  if (Value <= GetFixedRows()) SetFixedRows(Value - 1);
  ChangeSize(GetColCount(), Value);
}

// Only one count changes at a time, and an axis that cannot grow its sizes
// stays as it was, so a failed growth leaves the grid unchanged.
void TCustomGrid::ChangeSize(int NewColCount, int NewRowCount) {
  const int oldCols = GetColCount();
  const int oldRows = GetRowCount();
  try {
    FCols.SetCount(NewColCount);
    FRows.SetCount(NewRowCount);
  } catch (const std::bad_alloc&) {
    FCols.SetCount(oldCols);
    InvalidOp(kGridTooLarge);
  }
  SizeChanged(oldCols, oldRows);
  LayoutChanged();
}

void TCustomGrid::SetFixedCols(int Value) {
  if (Value < 0) InvalidOp(kIndexOutOfRange);
  if (Value >= GetColCount()) InvalidOp(kFixedColTooBig);
  if (Value == GetFixedCols()) return;
  FCols.SetFixed(Value);
  TControlRef self(this);
  Initialize();
  if (self) LayoutChanged();
}

void TCustomGrid::SetFixedRows(int Value) {
  if (Value < 0) InvalidOp(kIndexOutOfRange);
  if (Value >= GetRowCount()) InvalidOp(kFixedRowTooBig);
  if (Value == GetFixedRows()) return;
  FRows.SetFixed(Value);
  TControlRef self(this);
  Initialize();
  if (self) LayoutChanged();
}

void TCustomGrid::SetDefaultColWidth(int Value) {
  Value = WithinCellExtent(Value);
  if (Value == GetDefaultColWidth() && !FCols.HasCustomSizes()) return;
  FCols.SetDefaultSize(Value);
  ColWidthsChanged();
}

void TCustomGrid::SetDefaultRowHeight(int Value) {
  Value = WithinCellExtent(Value);
  if (Value == GetDefaultRowHeight() && !FRows.HasCustomSizes()) return;
  FRows.SetDefaultSize(Value);
  RowHeightsChanged();
}

// The part of the client area a size change of one cell can change, for
// the scope of the change: from where the cell starts to the far edge, or
// nothing for a cell out of view (its change moves no pixel in view; a
// move of the view it causes repaints by itself).
struct TCustomGrid::TLayoutDamage {
  TCustomGrid& Grid;
  TRect Rect;
  const TRect* Saved;
  TLayoutDamage(TCustomGrid& AGrid, bool Cols, int Index) : Grid(AGrid), Saved(AGrid.FLayoutDamage) {
    const int w = Grid.GetClientWidth(), h = Grid.GetClientHeight();
    if (Cols) {
      const int x = Grid.FCols.CellStart(Index, Grid.GetLeftCol(), w, Grid.VertLineWidth());
      if (x >= 0) Rect = TRect(x, 0, w, h);
    } else {
      const int y = Grid.FRows.CellStart(Index, Grid.GetTopRow(), h, Grid.HorzLineWidth());
      if (y >= 0) Rect = TRect(0, y, w, h);
    }
    Grid.FLayoutDamage = &Rect;
  }
  ~TLayoutDamage() { Grid.FLayoutDamage = Saved; }
  TLayoutDamage(const TLayoutDamage&) = delete;
  TLayoutDamage& operator=(const TLayoutDamage&) = delete;
};

// The first size that differs from the default makes the axis keep a size
// per cell; a grid too large for that keeps its sizes.
void TCustomGrid::SetColWidths(int Index, int Value) {
  if (Index < 0 || Index >= GetColCount()) InvalidOp(kIndexOutOfRange);
  Value = WithinCellExtent(Value);
  if (Value == GetColWidths(Index)) return;
  const TLayoutDamage damage(*this, true, Index);
  try {
    FCols.SetSize(Index, Value);
  } catch (const std::bad_alloc&) {
    InvalidOp(kGridTooLarge);
  }
  ColWidthsChanged();
}

void TCustomGrid::SetRowHeights(int Index, int Value) {
  if (Index < 0 || Index >= GetRowCount()) InvalidOp(kIndexOutOfRange);
  Value = WithinCellExtent(Value);
  if (Value == GetRowHeights(Index)) return;
  const TLayoutDamage damage(*this, false, Index);
  try {
    FRows.SetSize(Index, Value);
  } catch (const std::bad_alloc&) {
    InvalidOp(kGridTooLarge);
  }
  RowHeightsChanged();
}

void TCustomGrid::SetGridLineWidth(int Value) {
  Value = WithinCellExtent(Value);
  if (Value == FGridLineWidth) return;
  FGridLineWidth = Value;
  LayoutChanged();
}

int TCustomGrid::GetGridWidth() const {
  return FCols.UsedExtent(GetLeftCol(), GetClientWidth(), VertLineWidth());
}

int TCustomGrid::GetGridHeight() const {
  return FRows.UsedExtent(GetTopRow(), GetClientHeight(), HorzLineWidth());
}

int TCustomGrid::VertLineWidth() const {
  return FOptions.Contains(goVertLine) || FOptions.Contains(goFixedVertLine) ? FGridLineWidth : 0;
}

int TCustomGrid::HorzLineWidth() const {
  return FOptions.Contains(goHorzLine) || FOptions.Contains(goFixedHorzLine) ? FGridLineWidth : 0;
}

void TCustomGrid::TopLeftChanged() { OnTopLeftChanged(this); }
void TCustomGrid::ColWidthsChanged() { LayoutChanged(); }
void TCustomGrid::RowHeightsChanged() { LayoutChanged(); }
void TCustomGrid::SizeChanged(int, int) {}

// --- Appearance ------------------------------------------------------------------

void TCustomGrid::SetOptions(TGridOptions Value) {
  if (Value == FOptions) return;
  FOptions = Value;
  LayoutChanged();
}

void TCustomGrid::SetFixedColor(TColor Value) {
  if (Value == FFixedColor) return;
  FFixedColor = Value;
  Invalidate();
}

void TCustomGrid::SetDefaultDrawing(bool Value) {
  if (Value == FDefaultDrawing) return;
  FDefaultDrawing = Value;
  Invalidate();
}

void TCustomGrid::SetScrollBars(TScrollStyle Value) {
  if (Value == FScrollBars) return;
  FScrollBars = Value;
  LayoutChanged();
}

void TCustomGrid::CMFontChanged(TMessage& Message) {
  TCustomControl::CMFontChanged(Message);
  Invalidate();
}

void TCustomGrid::CMColorChanged(TMessage& Message) {
  TCustomControl::CMColorChanged(Message);
  Invalidate();
}

void TCustomGrid::Resize() {
  TControlRef self(this);
  LayoutChanged();
  if (self) TCustomControl::Resize();
}

// --- Layout ----------------------------------------------------------------------

// After a change of the fixed counts: the current cell and the view start
// again at the first scrollable cell.
void TCustomGrid::Initialize() {
  FCurrent = TGridCoord{GetFixedCols(), GetFixedRows()};
  FAnchor = FCurrent;
  const TFlagGuard changing(this, FLayoutChanging);
  MoveTopLeft(GetFixedCols(), GetFixedRows());
}

// The pixels on the form were painted for the old layout; only a change of
// one size that moved neither the view nor the scroll bars (so not the
// client area) repaints just from its cell on. The view's move may run the
// host's OnTopLeftChanged, which may destroy the grid.
void TCustomGrid::LayoutChanged() {
  ++FLayoutSerial;
  const TRect* damage = FLayoutDamage;
  const bool vertWas = FVertShown, horzWas = FHorzShown;
  const TGridCoord topLeftWas = FTopLeft;
  UpdateScrollBarVisibility();
  TControlRef self(this);
  {
    const TFlagGuard changing(this, FLayoutChanging);
    ClampCurrentAndView();
  }
  if (!self) return;
  UpdateScrollBars();
  if (damage && vertWas == FVertShown && horzWas == FHorzShown && topLeftWas == FTopLeft) {
    InvalidateRect(*damage);
    InvalidateScrollBars();
  } else {
    Invalidate();
  }
}

// After a count or size change: the current cell and the anchor stay inside
// the grid (no cell at all, -1, stays so), the view inside its limits.
void TCustomGrid::ClampCurrentAndView() {
  auto clampCoord = [](int V, int Count) { return V < 0 ? V : std::min(V, Count - 1); };
  FCurrent.X = clampCoord(FCurrent.X, GetColCount());
  FCurrent.Y = clampCoord(FCurrent.Y, GetRowCount());
  FAnchor.X = clampCoord(FAnchor.X, GetColCount());
  FAnchor.Y = clampCoord(FAnchor.Y, GetRowCount());
  MoveTopLeft(FTopLeft.X, FTopLeft.Y);
}

void TCustomGrid::MoveTopLeft(int ALeftCol, int ATopRow) {
  const int maxLeft = FCols.MaxFirst(GetClientWidth(), VertLineWidth());
  const int maxTop = FRows.MaxFirst(GetClientHeight(), HorzLineWidth());
  const TGridCoord next{std::clamp(ALeftCol, GetFixedCols(), maxLeft),
                        std::clamp(ATopRow, GetFixedRows(), maxTop)};
  if (next == FTopLeft) return;
  const TGridCoord old = FTopLeft;
  FTopLeft = next;
  ++FLayoutSerial;
  UpdateScrollBars();
  ScrollView(old);
  InvalidateScrollBars();
  TopLeftChanged();
}

// Along one axis the cells in view keep their pixels and only move; the
// fixed cells stay. So the band of the scrollable cells (across the fixed
// ones of the other axis) moves by the pixels of the cells that left, and
// only the strip it uncovers is painted. A move along both axes, or by a
// band or more, paints the band.
void TCustomGrid::ScrollView(const TGridCoord& OldTopLeft) {
  const int w = GetClientWidth(), h = GetClientHeight();
  const bool rows = OldTopLeft.Y != FTopLeft.Y, cols = OldTopLeft.X != FTopLeft.X;
  if (FLayoutChanging || (rows && cols)) {
    InvalidateRect(TRect(0, 0, w, h));
    return;
  }
  if (rows) {
    const int line = HorzLineWidth();
    const TRect band(0, std::min(FRows.FixedExtent(line), h), w, h);
    const int shift = ScrolledPixels(FRows, OldTopLeft.Y, FTopLeft.Y, line, band.Height());
    ScrollPixels(band, 0, FTopLeft.Y > OldTopLeft.Y ? -shift : shift);
  } else {
    const int line = VertLineWidth();
    const TRect band(std::min(FCols.FixedExtent(line), w), 0, w, h);
    const int shift = ScrolledPixels(FCols, OldTopLeft.X, FTopLeft.X, line, band.Width());
    ScrollPixels(band, FTopLeft.X > OldTopLeft.X ? -shift : shift, 0);
  }
}

// The pixels the cells between two first cells take with their lines;
// Limit (the band moves out of itself) once they reach it, or when more
// cells lie between than are worth adding up.
int TCustomGrid::ScrolledPixels(const TGridAxis& Axis, int From, int To, int Line, int Limit) const {
  constexpr int kMaxCellsAddedUp = 256;
  const int lo = std::min(From, To), hi = std::max(From, To);
  if (hi - lo > kMaxCellsAddedUp) return Limit;
  int pixels = 0;
  for (int i = lo; i < hi && pixels < Limit; ++i) pixels += Axis.GetSize(i) + Line;
  return std::min(pixels, Limit);
}

// The scroll bars lie in the frame: left of and above the client area by
// the border, past its right and bottom edges.
void TCustomGrid::InvalidateScrollBars() {
  const TRect frame = GetFrameInsets();
  for (const TGridScrollBar* bar : {&FVertBar, &FHorzBar}) {
    if (bar == &FVertBar ? !FVertShown : !FHorzShown) continue;
    TRect r = bar->GetBounds();
    OffsetRect(r, -frame.Left, -frame.Top);
    InvalidateRect(r);
  }
}

void TCustomGrid::SetTopRow(int Value) { MoveTopLeft(GetLeftCol(), Value); }
void TCustomGrid::SetLeftCol(int Value) { MoveTopLeft(Value, GetTopRow()); }

int TCustomGrid::GetVisibleColCount() const {
  const int last = FCols.LastFullyVisible(GetLeftCol(), GetClientWidth(), VertLineWidth());
  // As in the original: the first scrollable column counts even when it is
  // wider than the room it has.
  return std::max(1, last - GetLeftCol() + 1);
}

int TCustomGrid::GetVisibleRowCount() const {
  const int last = FRows.LastFullyVisible(GetTopRow(), GetClientHeight(), HorzLineWidth());
  return std::max(1, last - GetTopRow() + 1);
}

TRect TCustomGrid::CellRect(int ACol, int ARow) const {
  const int x = FCols.CellStart(ACol, GetLeftCol(), GetClientWidth(), VertLineWidth());
  const int y = FRows.CellStart(ARow, GetTopRow(), GetClientHeight(), HorzLineWidth());
  if (x < 0 || y < 0) return TRect();
  return TRect(x, y, x + GetColWidths(ACol), y + GetRowHeights(ARow));
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const {
  const int c = FCols.CellAt(X, GetLeftCol(), GetClientWidth(), VertLineWidth());
  const int r = FRows.CellAt(Y, GetTopRow(), GetClientHeight(), HorzLineWidth());
  if (c < 0 || r < 0) return TGridCoord{-1, -1};
  return TGridCoord{c, r};
}

void TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
  const TGridCoord c = MouseCoord(X, Y);
  ACol = c.X;
  ARow = c.Y;
}

// --- The current cell ------------------------------------------------------------

bool TCustomGrid::SelectCell(int, int) { return true; }

void TCustomGrid::SetCol(int Value) {
  if (Value == GetCol()) return;
  // Without a current cell (Selection set to -1) the row starts at the first
  // scrollable one rather than failing.
  MoveCurrent(Value, GetRow() < 0 ? GetFixedRows() : GetRow(), true, true);
}

void TCustomGrid::SetRow(int Value) {
  if (Value == GetRow()) return;
  MoveCurrent(GetCol() < 0 ? GetFixedCols() : GetCol(), Value, true, true);
}

void TCustomGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchorToo, bool Show) {
  if (ACol < 0 || ARow < 0 || ACol >= GetColCount() || ARow >= GetRowCount()) InvalidOp(kIndexOutOfRange);
  TControlRef self(this);
  if (!SelectCell(ACol, ARow) || !self) return;
  const TGridRect oldSel = GetSelection();
  FCurrent = TGridCoord{ACol, ARow};
  if (MoveAnchorToo || !FOptions.Contains(goRangeSelect)) FAnchor = FCurrent;
  if (Show) ClampInView(FCurrent);
  if (self) SelectionMoved(oldSel);
}

// The selection's far corner follows the mouse or Shift+key; with range
// selection it moves without SelectCell, otherwise the current cell moves.
void TCustomGrid::MoveAnchor(const TGridCoord& NewAnchor) {
  if (!FOptions.Contains(goRangeSelect) || FOptions.Contains(goEditing)) {
    MoveCurrent(NewAnchor.X, NewAnchor.Y, true, true);
    return;
  }
  const TGridRect oldSel = GetSelection();
  FAnchor = NewAnchor;
  ClampInView(NewAnchor);
  SelectionMoved(oldSel);
}

void TCustomGrid::ClampInView(const TGridCoord& Coord) {
  int left = GetLeftCol();
  int top = GetTopRow();
  if (Coord.X >= GetFixedCols() && Coord.X < GetColCount())
    left = FCols.FirstToShow(Coord.X, left, GetClientWidth(), VertLineWidth());
  if (Coord.Y >= GetFixedRows() && Coord.Y < GetRowCount())
    top = FRows.FirstToShow(Coord.Y, top, GetClientHeight(), HorzLineWidth());
  MoveTopLeft(left, top);
}

TGridRect TCustomGrid::GetSelection() const {
  TGridRect r = NormalisedRect(FAnchor, FCurrent);
  if (FOptions.Contains(goRowSelect) && r.Top >= 0) {
    r.Left = GetFixedCols();
    r.Right = GetColCount() - 1;
  }
  return r;
}

void TCustomGrid::SetSelection(const TGridRect& Value) {
  auto clampCoord = [](int V, int Count) { return std::clamp(V, -1, Count - 1); };
  const TGridRect oldSel = GetSelection();
  FAnchor = TGridCoord{clampCoord(Value.Left, GetColCount()), clampCoord(Value.Top, GetRowCount())};
  FCurrent = TGridCoord{clampCoord(Value.Right, GetColCount()), clampCoord(Value.Bottom, GetRowCount())};
  SelectionMoved(oldSel);
}

void TCustomGrid::SelectionMoved(const TGridRect& OldSel) {
  InvalidateGridRect(OldSel);
  InvalidateGridRect(GetSelection());
}

// --- Invalidation ----------------------------------------------------------------

void TCustomGrid::InvalidateCell(int ACol, int ARow) { InvalidateGridRect(TGridRect{ACol, ARow, ACol, ARow}); }

void TCustomGrid::InvalidateRow(int ARow) { InvalidateGridRect(TGridRect{0, ARow, GetColCount() - 1, ARow}); }

void TCustomGrid::InvalidateCol(int ACol) { InvalidateGridRect(TGridRect{ACol, 0, ACol, GetRowCount() - 1}); }

namespace {

// The pixels [Start, End) that the cells From..To (with their lines) take on
// screen along one axis; empty when none of them is in view. Walks the fixed
// cells and the cells in view only.
void AxisSpan(const TGridAxis& Axis, int From, int To, int First, int Extent, int Line, int& Start, int& End) {
  Start = Extent;
  End = 0;
  From = std::max(From, 0);
  To = std::min(To, Axis.GetCount() - 1);
  int pos = 0;
  for (int i = 0; i < Axis.GetFixed() && pos < Extent; ++i) {
    const int next = pos + Axis.GetSize(i) + Line;
    if (i >= From && i <= To) {
      Start = std::min(Start, pos);
      End = std::max(End, next);
    }
    pos = next;
  }
  for (int i = First; i < Axis.GetCount() && pos < Extent && i <= To; ++i) {
    const int next = pos + Axis.GetSize(i) + Line;
    if (i >= From) {
      Start = std::min(Start, pos);
      End = std::max(End, next);
    }
    pos = next;
  }
  End = std::min(End, Extent);
}

}  // namespace

TRect TCustomGrid::GridRectToClient(const TGridRect& R) const {
  if (R.Right < 0 || R.Bottom < 0) return TRect();
  int x0, x1, y0, y1;
  AxisSpan(FCols, R.Left, R.Right, GetLeftCol(), GetClientWidth(), VertLineWidth(), x0, x1);
  AxisSpan(FRows, R.Top, R.Bottom, GetTopRow(), GetClientHeight(), HorzLineWidth(), y0, y1);
  if (x1 <= x0 || y1 <= y0) return TRect();
  return TRect(x0, y0, x1, y1);
}

void TCustomGrid::InvalidateGridRect(const TGridRect& R) {
  const TRect r = GridRectToClient(R);
  if (!r.IsEmpty()) InvalidateRect(r);
}

// The focus changes the current cell's draw state (gdFocused: the focus
// rectangle, the highlight) and, with goRowSelect, the focus rectangle
// around the current row.
void TCustomGrid::InvalidateFocusLook() {
  if (FOptions.Contains(goRowSelect)) InvalidateRow(FCurrent.Y);
  else InvalidateCell(FCurrent.X, FCurrent.Y);
}

void TCustomGrid::SetGridState(TGridState Value) { FGridState = Value; }

}  // namespace dgse
