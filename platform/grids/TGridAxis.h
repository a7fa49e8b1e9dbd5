#pragma once
// TGridAxis: the columns or the rows of a grid: how many, how many of them are
// fixed, and how wide (or high) each is. The queries answer where a cell lies
// on screen for a given first scrollable cell and visible extent.
//
// Layout along one axis (pixels, from the client edge):
//
//   | fixed 0 |L| fixed 1 |L| first |L| first+1 |L| ... |L|        |
//   0                       ^FixedExtent                   ^Extent (client)
//
// Every cell is followed by its grid line of LineWidth pixels. The fixed cells
// always lie at the start; the scrollable ones follow from First on. Cells
// before First (but not fixed) are scrolled out of view.
//
// Every query walks only the fixed cells and the cells in view (it stops at
// Extent), so its cost does not depend on the count: a grid of a million rows
// answers as fast as one of ten. Sizes are kept per cell only once one of them
// differs from the default.
//
// Sizes lie within 0..kMaxCellExtent; a walk's position stops growing at
// kMaxPosition (far beyond any view), so the fixed cells of the largest
// size, however many, add up without overflow.
#include <vector>

#include "drawgridse/platform/grids/GridTypes.h"

namespace dgse {

class TGridAxis {
public:
  TGridAxis(int ACount, int AFixed, int ADefaultSize);

  static constexpr int kMaxPosition = 1 << 30;

  int GetCount() const { return FCount; }
  // Sizes of cells beyond the old count start at the default. When the
  // sizes cannot grow (std::bad_alloc), the axis is left as it was.
  void SetCount(int Value);
  int GetFixed() const { return FFixed; }
  void SetFixed(int Value) { FFixed = Value; }
  int GetDefaultSize() const { return FDefaultSize; }
  // Every cell takes the new default: cell sizes set before are dropped.
  // Taken within 0..kMaxCellExtent.
  void SetDefaultSize(int Value);
  // The default size for an index outside the axis.
  int GetSize(int Index) const;
  // Taken within 0..kMaxCellExtent.
  void SetSize(int Index, int Value);
  bool HasCustomSizes() const { return !FSizes.empty(); }

  // --- Queries for a view: First is the first scrollable cell shown, Extent
  //     the visible pixels, LineWidth the grid line after each cell. ---

  // Pixels taken by the fixed cells with their lines.
  int FixedExtent(int LineWidth) const;
  // Start of Index on screen, or -1 when it lies before First (and is not
  // fixed) or starts at or beyond Extent.
  int CellStart(int Index, int First, int Extent, int LineWidth) const;
  // The cell under pixel Pos (a line counts to the cell before it), or -1
  // outside the cells.
  int CellAt(int Pos, int First, int Extent, int LineWidth) const;
  // The last cell from First on that ends (without its line) within Extent,
  // First - 1 when not even First does.
  int LastFullyVisible(int First, int Extent, int LineWidth) const;
  // The last cell from First on that shows at least one pixel.
  int LastPartlyVisible(int First, int Extent, int LineWidth) const;
  // The end of the last cell shown, its line included, capped at Extent.
  int UsedExtent(int First, int Extent, int LineWidth) const;
  // The largest First that still shows the last cell fully (or as much of it
  // as fits when it alone is larger than the room), never below Fixed.
  int MaxFirst(int Extent, int LineWidth) const;
  // The First that brings Index fully into view with the least movement from
  // OldFirst (Index must be scrollable).
  int FirstToShow(int Index, int OldFirst, int Extent, int LineWidth) const;

private:
  // Pos + Size + Line, held at kMaxPosition.
  static int Advance(int Pos, int Size, int Line);

  int FCount;
  int FFixed;
  int FDefaultSize;
  std::vector<int> FSizes;  // empty while every cell has the default size
};

}  // namespace dgse
