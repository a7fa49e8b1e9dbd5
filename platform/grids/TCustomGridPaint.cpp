// TCustomGrid's paint loop.
//
//   Paint
//     PaintPass (again, at most three times, while a pass changed the layout:
//                DrawCell may set column widths, and the screen must not keep
//                a layout that is already stale)
//       the columns and rows in view -> two TPaintAxis lists
//       PaintBackground   Color right of and below the last cell
//       PaintArea x 4     fixed/fixed, fixed rows, fixed columns, the cells;
//                         the second and the last paint each row's grid lines
//                         after its cells (PaintRowLines: black in the fixed
//                         area, silver among the scrolled cells, each only
//                         with its option), while the row's pixels are still
//                         in the caches; no line meets a cell, so the order
//                         changes no pixel
//         PaintCell       save the canvas state, clip to the cell
//                         PrepareCanvas: grid font; FixedColor, Color, or the
//                           highlight for a selected cell; fill (DefaultDrawing,
//                           unless DrawCell paints the whole cell itself)
//                         DrawCell
//                         the raised edge of a fixed cell, the focus rectangle
//                         restore the canvas state; an exception is reported
//                         through Application and the loop goes on
//       PaintRowFocus     the focus rectangle around the row (goRowSelect)
//
// DrawCell may run host code that destroys the grid (a derived grid's cell
// events); the loop then ends at once, touching neither the canvas nor any
// member again.
#include <algorithm>
#include <vector>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TCanvasStateGuard.h"
#include "drawgridse/platform/grids/TCustomGrid.h"

namespace dgse {

// The cells in view along one axis: the fixed ones first, then the scrolled
// ones from the first in view, each with its start on screen.
struct TCustomGrid::TPaintAxis {
  struct TEntry {
    int Index;
    int Start;
    int Size;
  };
  std::vector<TEntry> Entries;
  int FixedEntries = 0;  // the first FixedEntries entries are fixed cells
  int FixedEnd = 0;      // where the fixed cells end, their lines included
  int GridEnd = 0;       // where the last cell in view ends, its line included
  int Line = 0;

  TPaintAxis(const TGridAxis& Axis, int First, int Extent, int ALine) : Line(ALine) {
    int pos = 0;
    for (int i = 0; i < Axis.GetFixed() && pos < Extent; ++i) {
      Entries.push_back(TEntry{i, pos, Axis.GetSize(i)});
      pos += Axis.GetSize(i) + Line;
    }
    FixedEntries = static_cast<int>(Entries.size());
    FixedEnd = pos;
    for (int i = First; i < Axis.GetCount() && pos < Extent; ++i) {
      Entries.push_back(TEntry{i, pos, Axis.GetSize(i)});
      pos += Axis.GetSize(i) + Line;
    }
    GridEnd = std::min(pos, Extent);
    FixedEnd = std::min(FixedEnd, Extent);
  }
};

namespace {

void Fill(TCanvas* C, const TRect& R, TColor Color) {
  if (R.IsEmpty()) return;
  C->GetBrush()->SetStyle(bsSolid);
  C->GetBrush()->SetColor(Color);
  C->FillRect(R);
}

// The dotted rectangle of the desktop's focus: every other pixel of the
// outline inverted, so that drawing it twice takes it away again. Only the
// part within the clip is walked: a cell may be far larger than the view.
void DrawFocusRect(TCanvas* C, const TRect& R) {
  if (R.IsEmpty()) return;
  const TRect clip = C->GetClipRect();
  auto invert = [&](int x, int y) {
    if (!clip.Contains(TPoint(x, y))) return;
    const TColor c = C->GetPixels(x, y);
    if (c != CLR_INVALID) C->SetPixels(x, y, c ^ 0xFFFFFF);
  };
  const int x0 = std::max(R.Left, clip.Left), x1 = std::min(R.Right, clip.Right);
  for (int x = x0; x < x1; ++x) {
    if (((x - R.Left) & 1) == 0) invert(x, R.Top);
    if (R.Bottom - 1 > R.Top && ((x - R.Left + R.Bottom - 1 - R.Top) & 1) == 0) invert(x, R.Bottom - 1);
  }
  const int y0 = std::max(R.Top + 1, clip.Top), y1 = std::min(R.Bottom - 1, clip.Bottom);
  for (int y = y0; y < y1; ++y) {
    if (((y - R.Top) & 1) == 0) invert(R.Left, y);
    if (R.Right - 1 > R.Left && ((R.Right - 1 - R.Left + y - R.Top) & 1) == 0) invert(R.Right - 1, y);
  }
}

}  // namespace

void TCustomGrid::Paint() {
  const TControlRef self(this);
  for (int pass = 0; pass < 3; ++pass) {
    const unsigned serial = FLayoutSerial;
    PaintPass();
    if (!self || serial == FLayoutSerial) break;
  }
}

void TCustomGrid::PaintPass() {
  const TPaintAxis cols(FCols, GetLeftCol(), GetClientWidth(), VertLineWidth());
  const TPaintAxis rows(FRows, GetTopRow(), GetClientHeight(), HorzLineWidth());
  const bool gridFocused = Focused();
  const TControlRef self(this);
  PaintBackground(cols, rows);
  for (const bool fixedRows : {true, false}) {
    for (const bool fixedCols : {true, false}) {
      PaintArea(cols, fixedCols, rows, fixedRows, gridFocused);
      if (!self) return;
    }
  }
  PaintRowFocus(cols, rows, gridFocused);
}

void TCustomGrid::PaintBackground(const TPaintAxis& Cols, const TPaintAxis& Rows) {
  TCanvas* c = GetCanvas();
  TCanvasStateGuard guard(c);
  Fill(c, TRect(Cols.GridEnd, 0, GetClientWidth(), GetClientHeight()), GetColor());
  Fill(c, TRect(0, Rows.GridEnd, Cols.GridEnd, GetClientHeight()), GetColor());
}

// Row's band: the vertical lines beside its cells, then the horizontal line
// under it, which takes the pixels where the two cross.
void TCustomGrid::PaintRowLines(const TPaintAxis& Cols, const TPaintAxis& Rows, int Row) {
  if (Cols.Line <= 0 && Rows.Line <= 0) return;
  const auto& row = Rows.Entries[static_cast<size_t>(Row)];
  const int bottom = std::min(row.Start + row.Size, Rows.GridEnd);
  TCanvas* c = GetCanvas();
  if (!c->RectVisible(TRect(0, row.Start, Cols.GridEnd, std::min(bottom + Rows.Line, Rows.GridEnd)))) return;
  TCanvasStateGuard guard(c);
  // A line not asked for by the options leaves its gap in the colour of the
  // cells around it.
  const TColor fixedVert = FOptions.Contains(goFixedVertLine) ? clBlack : FFixedColor;
  const TColor fixedHorz = FOptions.Contains(goFixedHorzLine) ? clBlack : FFixedColor;
  const TColor vert = FOptions.Contains(goVertLine) ? clSilver : GetColor();
  const TColor horz = FOptions.Contains(goHorzLine) ? clSilver : GetColor();
  const bool fixedRow = Row < Rows.FixedEntries;
  if (Cols.Line > 0) {
    for (size_t i = 0; i < Cols.Entries.size(); ++i) {
      const auto& e = Cols.Entries[i];
      const int x = e.Start + e.Size;
      const bool fixed = fixedRow || static_cast<int>(i) < Cols.FixedEntries;
      Fill(c, TRect(x, row.Start, x + Cols.Line, bottom), fixed ? fixedVert : vert);
    }
  }
  if (Rows.Line > 0) {
    const TRect line(0, bottom, Cols.GridEnd, std::min(bottom + Rows.Line, Rows.GridEnd));
    if (fixedRow) {
      Fill(c, line, fixedHorz);
    } else {
      Fill(c, TRect(line.Left, line.Top, Cols.FixedEnd, line.Bottom), fixedHorz);
      Fill(c, TRect(Cols.FixedEnd, line.Top, line.Right, line.Bottom), horz);
    }
  }
}

TGridDrawState TCustomGrid::CellDrawState(int ACol, int ARow, bool Fixed, bool GridFocused) const {
  TGridDrawState state;
  if (Fixed) return state << gdFixed;
  const TGridRect sel = GetSelection();
  if (ACol >= sel.Left && ACol <= sel.Right && ARow >= sel.Top && ARow <= sel.Bottom) state << gdSelected;
  if (GridFocused && ACol == FCurrent.X && ARow == FCurrent.Y) state << gdFocused;
  return state;
}

void TCustomGrid::PaintArea(const TPaintAxis& Cols, bool FixedCols, const TPaintAxis& Rows, bool FixedRows,
                            bool GridFocused) {
  const int c0 = FixedCols ? 0 : Cols.FixedEntries;
  const int c1 = FixedCols ? Cols.FixedEntries : static_cast<int>(Cols.Entries.size());
  const int r0 = FixedRows ? 0 : Rows.FixedEntries;
  const int r1 = FixedRows ? Rows.FixedEntries : static_cast<int>(Rows.Entries.size());
  const TControlRef self(this);
  for (int ri = r0; ri < r1; ++ri) {
    PaintRowCells(Cols, c0, c1, Rows, ri, FixedCols || FixedRows, GridFocused);
    if (!self) return;
    if (!FixedCols) PaintRowLines(Cols, Rows, ri);
  }
}

// Row's cells from column entry FirstCol up to EndCol. A cell without
// pixels, or outside what this paint may touch, is not painted (as the
// original asks RectVisible).
void TCustomGrid::PaintRowCells(const TPaintAxis& Cols, int FirstCol, int EndCol, const TPaintAxis& Rows, int Row,
                                bool Fixed, bool GridFocused) {
  if (FirstCol >= EndCol) return;
  TCanvas* canvas = GetCanvas();
  const auto& row = Rows.Entries[static_cast<size_t>(Row)];
  const auto& last = Cols.Entries[static_cast<size_t>(EndCol - 1)];
  const TRect span(Cols.Entries[static_cast<size_t>(FirstCol)].Start, row.Start, last.Start + last.Size,
                   row.Start + row.Size);
  if (!canvas->RectVisible(span)) return;
  const TControlRef self(this);
  for (int ci = FirstCol; ci < EndCol; ++ci) {
    const auto& col = Cols.Entries[static_cast<size_t>(ci)];
    const TRect where(col.Start, row.Start, col.Start + col.Size, row.Start + row.Size);
    if (where.IsEmpty() || !canvas->RectVisible(where)) continue;
    PaintCell(col.Index, row.Index, where, CellDrawState(col.Index, row.Index, Fixed, GridFocused));
    if (!self) return;
  }
}

void TCustomGrid::PaintCell(int ACol, int ARow, const TRect& Where, TGridDrawState State) {
  TCanvas* c = GetCanvas();
  const TControlRef self(this);
  try {
    // Every cell starts from the canvas as it was before the cell and leaves
    // it so, whatever DrawCell changed or however it ended. Nothing a cell
    // paints lands outside it: a bitmap wider than a narrow column shows
    // the part that fits, and the grid line and the next cell stay.
    TCanvasStateGuard guard(c, [self] { return static_cast<bool>(self); });
    c->IntersectClipRect(Where);
    PrepareCanvas(ACol, ARow, Where, State);
    DrawCell(ACol, ARow, Where, State);
    if (!self) return;
    if (FDefaultDrawing) {
      if (State.Contains(gdFixed)) PaintFixedEdge(Where);
      const bool editorShown = FOptions.Contains(goEditing) && FOptions.Contains(goAlwaysShowEditor);
      if (State.Contains(gdFocused) && !editorShown && !FOptions.Contains(goRowSelect)) DrawFocusRect(c, Where);
    }
  } catch (...) {
    if (Application) Application->HandleException(self ? this : nullptr);
  }
}

bool TCustomGrid::PaintsWholeCell(int, int, TGridDrawState) { return false; }

void TCustomGrid::PrepareCanvas(int ACol, int ARow, const TRect& Where, TGridDrawState State) {
  TCanvas* c = GetCanvas();
  c->SetFont(GetFont());
  c->GetBrush()->SetStyle(bsSolid);
  const bool highlight =
      State.Contains(gdSelected) &&
      (!State.Contains(gdFocused) || FOptions.Contains(goDrawFocusSelected) || FOptions.Contains(goRowSelect));
  if (State.Contains(gdFixed)) {
    c->GetBrush()->SetColor(FFixedColor);
  } else if (highlight) {
    c->GetBrush()->SetColor(clHighlight);
    c->GetFont()->SetColor(clHighlightText);
  } else {
    c->GetBrush()->SetColor(GetColor());
  }
  if (FDefaultDrawing && !PaintsWholeCell(ACol, ARow, State)) c->FillRect(Where);
}

// The raised inner edge of the classic fixed cells: white at the left and top,
// grey at the right and bottom, on the sides that have fixed lines.
void TCustomGrid::PaintFixedEdge(const TRect& Where) {
  TCanvas* c = GetCanvas();
  const bool vert = FOptions.Contains(goFixedVertLine);
  const bool horz = FOptions.Contains(goFixedHorzLine);
  if (vert) Fill(c, TRect(Where.Left, Where.Top, Where.Left + 1, Where.Bottom), clBtnHighlight);
  if (horz) Fill(c, TRect(Where.Left, Where.Top, Where.Right, Where.Top + 1), clBtnHighlight);
  if (vert) Fill(c, TRect(Where.Right - 1, Where.Top, Where.Right, Where.Bottom), clBtnShadow);
  if (horz) Fill(c, TRect(Where.Left, Where.Bottom - 1, Where.Right, Where.Bottom), clBtnShadow);
}

void TCustomGrid::PaintRowFocus(const TPaintAxis& Cols, const TPaintAxis& Rows, bool GridFocused) {
  if (!FDefaultDrawing || !GridFocused || !FOptions.Contains(goRowSelect)) return;
  for (size_t i = static_cast<size_t>(Rows.FixedEntries); i < Rows.Entries.size(); ++i) {
    const auto& row = Rows.Entries[i];
    if (row.Index != FCurrent.Y) continue;
    TCanvas* c = GetCanvas();
    TCanvasStateGuard guard(c);
    DrawFocusRect(c, TRect(Cols.FixedEnd, row.Start, Cols.GridEnd, row.Start + row.Size));
  }
}

}  // namespace dgse
