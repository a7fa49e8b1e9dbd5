#pragma once
// TCustomGrid: the class library's grid: a table of cells in columns and
// rows, the first FixedCols columns and FixedRows rows fixed at the left and
// top, the others scrolled by the scroll bars, the keyboard and the wheel.
// One cell is current (Col, Row); Selection is the range around it. What a
// cell shows is left to DrawCell, which the paint loop calls for every cell
// in view with its rectangle and draw state.
//
// The window, from outside in:
//
//   +--------------------------------------------+  Width x Height
//   | border (BorderStyle bsSingle: 2 px)         |
//   | +--------------------------------+------+  |
//   | | client area: fixed | scrolled  |  V   |  |  V: vertical scroll bar
//   | |  rows and columns, | cells     | bar  |  |  H: horizontal scroll bar
//   | |  then the cells    |           |      |  |  (ScrollBars; each shown
//   | +--------------------------------+------+  |   only while it has room
//   | |        H bar                   |corner|  |   to scroll)
//   | +--------------------------------+------+  |
//   +--------------------------------------------+
//
// The scroll bars lie in the frame, outside the client area, so ClientWidth
// and ClientHeight are what the cells can use. Presses, moves and releases on
// a bar are handled here and reach neither MouseDown nor OnMouseDown, as the
// desktop's non-client scroll bars do not.
//
// Geometry (CellRect, MouseCoord, VisibleRowCount, ...) walks the fixed cells
// and those in view only, so its cost does not grow with the counts; the
// pure layout queries sit in TGridAxis.
//
// Repainting: every change marks only what it changes: the cells of the old
// and the new selection, a cell, a row, the columns from a resized one to
// the right edge (the rows from a resized one down), the current cell (its
// row with goRowSelect) when the focus comes or goes, and the scroll bars
// when the view moves. A move of the view along one axis moves the pixels
// already painted (ScrollPixels) and paints the strip it uncovers; the
// paint loop paints only the cells the canvas can show (RectVisible).
//
// Changing the current cell: Col / Row ask SelectCell, move, scroll the cell
// into view and repaint old and new (MoveCurrent); Selection moves without
// asking and without scrolling; a left press on a scrollable cell focuses the
// grid, moves through SelectCell, and only then fires OnMouseDown; the arrow
// keys, Page Up/Down, Home and End move through SelectCell in KeyDown.
#include "drawgridse/platform/controls/TCustomControl.h"
#include "drawgridse/platform/grids/GridTypes.h"
#include "drawgridse/platform/grids/TGridAxis.h"
#include "drawgridse/platform/grids/TGridScrollBar.h"

namespace dgse {

class TCustomGrid : public TCustomControl {
public:
  explicit TCustomGrid(TComponent* AOwner);
  ~TCustomGrid() override;

  // --- Counts and sizes ----------------------------------------------------
  // Never below 1; FixedCols / FixedRows drop along when the count reaches
  // them. The current cell and the view stay inside the grid. A count beyond
  // kMaxGridCount (GridTypes.h), or one the memory cannot hold, raises
  // EInvalidGridOperation "Grid too large for operation" and changes nothing.
  int GetColCount() const { return FCols.GetCount(); }
  void SetColCount(int Value);
  int GetRowCount() const { return FRows.GetCount(); }
  void SetRowCount(int Value);
  // EInvalidGridOperation when not below the count (or negative). Changing
  // them puts the current cell and the view at the first scrollable cell.
  int GetFixedCols() const { return FCols.GetFixed(); }
  void SetFixedCols(int Value);
  int GetFixedRows() const { return FRows.GetFixed(); }
  void SetFixedRows(int Value);
  // Setting a default resets every column's width (row's height) to it.
  int GetDefaultColWidth() const { return FCols.GetDefaultSize(); }
  void SetDefaultColWidth(int Value);
  int GetDefaultRowHeight() const { return FRows.GetDefaultSize(); }
  void SetDefaultRowHeight(int Value);
  // Reading outside the grid gives the default; setting outside raises
  // EInvalidGridOperation. Negative sizes are taken as 0, sizes beyond
  // kMaxCellExtent as kMaxCellExtent, and so are the defaults and the line
  // width.
  int GetColWidths(int Index) const { return FCols.GetSize(Index); }
  void SetColWidths(int Index, int Value);
  int GetRowHeights(int Index) const { return FRows.GetSize(Index); }
  void SetRowHeights(int Index, int Value);
  int GetGridLineWidth() const { return FGridLineWidth; }
  void SetGridLineWidth(int Value);
  // Width and height of the cells in view with their lines.
  int GetGridWidth() const;
  int GetGridHeight() const;

  // --- Appearance and behaviour ----------------------------------------------
  TGridOptions GetOptions() const { return FOptions; }
  void SetOptions(TGridOptions Value);
  TColor GetFixedColor() const { return FFixedColor; }
  void SetFixedColor(TColor Value);
  bool GetDefaultDrawing() const { return FDefaultDrawing; }
  void SetDefaultDrawing(bool Value);
  TScrollStyle GetScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle Value);
  // Color (clWindow) and BorderStyle (bsSingle) are TControl's and
  // TWinControl's.

  // --- The current cell ----------------------------------------------------
  // Setting asks SelectCell; when it agrees the cell becomes current and is
  // scrolled into view. EInvalidGridOperation outside the grid.
  int GetCol() const { return FCurrent.X; }
  void SetCol(int Value);
  int GetRow() const { return FCurrent.Y; }
  void SetRow(int Value);
  // The range spanned by the anchor and the current cell, normalised
  // (Left <= Right, Top <= Bottom). Setting moves the anchor to the
  // rectangle's top-left and the current cell to its bottom-right, without
  // SelectCell and without scrolling. All -1 means no cell is current.
  TGridRect GetSelection() const;
  void SetSelection(const TGridRect& Value);

  // --- The view ------------------------------------------------------------
  // The first scrollable row / column in view. Clamped so that fixed cells
  // never scroll away and no view lies beyond the one that shows the last
  // row (column) fully. Every change runs TopLeftChanged.
  int GetTopRow() const { return FTopLeft.Y; }
  void SetTopRow(int Value);
  int GetLeftCol() const { return FTopLeft.X; }
  void SetLeftCol(int Value);
  // Scrollable columns / rows that are fully in view; at least 1, as in the
  // original (the first scrollable one counts even when it does not fit).
  int GetVisibleColCount() const;
  int GetVisibleRowCount() const;
  // Client coordinates of a cell without its grid lines; all zero when the
  // cell is not in view. A cell partly in view gets its whole rectangle,
  // which may reach past the client area.
  TRect CellRect(int ACol, int ARow) const;
  // The cell under a client point; -1 and -1 outside the cells.
  TGridCoord MouseCoord(int X, int Y) const;
  void MouseToCell(int X, int Y, int& ACol, int& ARow) const;

  // --- Painting ------------------------------------------------------------
  // Paints the whole grid at once on Canvas (also outside a paint pass):
  // grid lines, every cell in view through DrawCell, the focus rectangle.
  // A pass that changed the layout (DrawCell set a width) is followed by
  // another, three passes at most.
  void Paint() override;
  // Mark the cell, the row or the column (as far as it is in view, with its
  // grid lines) for the next paint.
  void InvalidateCell(int ACol, int ARow);
  void InvalidateRow(int ARow);
  void InvalidateCol(int ACol);
  void InvalidateGrid() { Invalidate(); }

  // --- Hooks ---------------------------------------------------------------
  // May the cell become current? (asked by Col, Row, the mouse, the keys)
  virtual bool SelectCell(int ACol, int ARow);
  // Paints one cell: ARect in client coordinates, the canvas prepared (see
  // Paint). The paint loop saves the canvas state before and restores it
  // after; an exception is reported through Application and the loop goes on.
  virtual void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) = 0;
  // Whether DrawCell will paint every pixel of the cell opaquely, so that
  // the loop's own fill before it (DefaultDrawing) can be left out; false
  // unless a subclass knows.
  virtual bool PaintsWholeCell(int ACol, int ARow, TGridDrawState AState);

  // --- State for tests and subclasses --------------------------------------
  TGridState GetGridState() const { return FGridState; }
  const TGridScrollBar& GetScrollBar(TScrollBarKind Kind) const;
  // Whether a bar shows now (ScrollBars allows it and there is room to scroll).
  bool IsScrollBarShown(TScrollBarKind Kind) const;
  // Grows by one whenever a size, a count or the view changes; a paint pass
  // that sees it move paints again.
  unsigned GetLayoutSerial() const { return FLayoutSerial; }

  // Fired by TopLeftChanged on every change of TopRow or LeftCol.
  TNotifyEvent OnTopLeftChanged;

protected:
  virtual void TopLeftChanged();
  virtual void ColWidthsChanged();
  virtual void RowHeightsChanged();
  virtual void SizeChanged(int OldColCount, int OldRowCount);
  // Moves the current cell after asking SelectCell (EInvalidGridOperation
  // outside the grid); MoveAnchorToo sets the selection's anchor to it (else
  // the selection stretches with goRangeSelect); Show scrolls it into view.
  void MoveCurrent(int ACol, int ARow, bool MoveAnchorToo, bool Show);
  // Scrolls so that the cell is fully in view (as far as it fits).
  void ClampInView(const TGridCoord& Coord);
  // Moves the view; both are clamped. Runs TopLeftChanged when it moved.
  void MoveTopLeft(int ALeftCol, int ATopRow);
  // Line widths in effect along each axis (0 when the options draw no lines).
  int VertLineWidth() const;
  int HorzLineWidth() const;

  void KeyDown(Word& Key, TShiftState Shift) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;
  void Resize() override;

  TRect GetFrameInsets() const override;
  void PaintFrame(TCanvas* ACanvas) override;

  void WMVScroll(TMessage& Message) override;
  void WMHScroll(TMessage& Message) override;
  void WMGetDlgCode(TMessage& Message) override;
  void WMKillFocus(TMessage& Message) override;
  void InvalidateFocusLook() override;
  void WMCancelMode(TMessage& Message) override;
  void WMMouseMove(TMessage& Message) override;
  void WMLButtonDown(TMessage& Message) override;
  void WMLButtonDblClk(TMessage& Message) override;
  void WMLButtonUp(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  void CMColorChanged(TMessage& Message) override;

private:
  // --- changes (TCustomGrid.cpp) ---
  void ChangeSize(int NewColCount, int NewRowCount);
  void Initialize();
  void LayoutChanged();
  void ClampCurrentAndView();
  void SelectionMoved(const TGridRect& OldSel);
  void MoveAnchor(const TGridCoord& NewAnchor);
  void InvalidateGridRect(const TGridRect& R);
  TRect GridRectToClient(const TGridRect& R) const;
  void ScrollView(const TGridCoord& OldTopLeft);
  int ScrolledPixels(const TGridAxis& Axis, int From, int To, int Line, int Limit) const;
  void InvalidateScrollBars();
  struct TLayoutDamage;
  void SetGridState(TGridState Value);

  // --- painting (TCustomGridPaint.cpp) ---
  struct TPaintAxis;
  void PaintPass();
  void PaintBackground(const TPaintAxis& Cols, const TPaintAxis& Rows);
  void PaintRowLines(const TPaintAxis& Cols, const TPaintAxis& Rows, int Row);
  void PaintArea(const TPaintAxis& Cols, bool FixedCols, const TPaintAxis& Rows, bool FixedRows,
                 bool GridFocused);
  void PaintRowCells(const TPaintAxis& Cols, int FirstCol, int EndCol, const TPaintAxis& Rows, int Row,
                     bool Fixed, bool GridFocused);
  void PaintCell(int ACol, int ARow, const TRect& Where, TGridDrawState State);
  void PrepareCanvas(int ACol, int ARow, const TRect& Where, TGridDrawState State);
  void PaintFixedEdge(const TRect& Where);
  void PaintRowFocus(const TPaintAxis& Cols, const TPaintAxis& Rows, bool GridFocused);
  TGridDrawState CellDrawState(int ACol, int ARow, bool Fixed, bool GridFocused) const;

  // --- keys (TCustomGridKeys.cpp) ---
  void TabToNextCell(bool Forward);

  // --- scrolling (TCustomGridScroll.cpp) ---
  void ScrollMessage(TScrollBarKind Kind, int Code, int ThumbPos);
  void SendScroll(TScrollBarKind Kind, int Code, int ThumbPos);
  int ScrollUnitsToFirst(TScrollBarKind Kind, int Pos) const;
  int FirstToScrollUnits(TScrollBarKind Kind, int First) const;
  int ScrollUnits(TScrollBarKind Kind) const;
  void UpdateScrollBarVisibility();
  void UpdateScrollBars();
  void PlaceScrollBars();
  TPoint ClientToFrame(const TPoint& ClientPos) const;
  bool IsInFrame(const TPoint& ClientPos) const;
  bool ScrollBarPress(const TPoint& ClientPos);
  void ScrollBarDrag(const TPoint& ClientPos);
  void ScrollBarRelease();
  void ScrollBarStep();
  void ScrollBarRepeat();
  void StopScrollTimer();
  bool FrameMouseMessage(TMessage& Message, bool Press, bool Release);

  // --- mouse sizing (TCustomGridMouse.cpp) ---
  bool SizingZoneAt(int X, int Y, TGridState& State, int& Index) const;
  void ShowSizingCursor(TGridState Zone);

  TGridAxis FCols;
  TGridAxis FRows;
  int FGridLineWidth = 1;
  TGridOptions FOptions;
  TColor FFixedColor;
  bool FDefaultDrawing = true;
  TScrollStyle FScrollBars = ssBoth;

  TGridCoord FTopLeft;
  TGridCoord FCurrent;
  TGridCoord FAnchor;

  TGridState FGridState = gsNormal;
  int FSizingIndex = -1;  // the column or row whose border is dragged
  int FSizingStart = 0;   // its start on screen
  TGridScrollBar FVertBar{sbVertical};
  TGridScrollBar FHorzBar{sbHorizontal};
  TGridScrollBar* FActiveBar = nullptr;  // the bar that holds the mouse
  int FThumbGrab = 0;                    // where in the thumb it was grabbed
  TPoint FLastBarPoint;
  int FScrollTimer = 0;
  bool FVertShown = false;  // the scroll bars in the frame, as last laid out
  bool FHorzShown = false;
  bool FSizingCursor = false;  // the split cursor was set by the sizing zone
  bool FFramePress = false;    // the button went down on the frame (a scroll bar)
  unsigned FLayoutSerial = 0;
  // While a size changes: the client area it can change (from the cell to
  // the right or bottom edge), or null when all of it.
  const TRect* FLayoutDamage = nullptr;
  // While the layout changes under the pixels painted for the old one, a
  // move of the view repaints rather than moving them.
  bool FLayoutChanging = false;
};

}  // namespace dgse
