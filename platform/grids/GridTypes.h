#pragma once
// The draw grid's option set, draw state, scroll-bar choice, interaction
// state and event shapes, with the class library's names and element order.
#include "drawgridse/platform/core/Closure.h"
#include "drawgridse/platform/core/Set.h"
#include "drawgridse/platform/core/Types.h"

namespace dgse {

class TObject;

enum TGridOption {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goDrawFocusSelected,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goRowSelect,
  goAlwaysShowEditor,
  goThumbTracking
};
using TGridOptions = Set<TGridOption, goFixedVertLine, goThumbTracking>;

// What the paint loop tells DrawCell about a cell.
enum TGridDrawStateElement { gdSelected = 0, gdFocused = 1, gdFixed = 2 };
using TGridDrawState = Set<TGridDrawStateElement, gdSelected, gdFixed>;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// The largest grid the toolkit lays out. A ColCount or RowCount beyond
// kMaxGridCount is refused (EInvalidGridOperation "Grid too large for
// operation") and leaves the grid as it was; a column width, row height,
// default size or grid line width beyond kMaxCellExtent pixels is taken as
// kMaxCellExtent. Within these, positions, sums and steps along an axis fit
// an int.
constexpr int kMaxGridCount = 100000000;
constexpr int kMaxCellExtent = 1000000;

// What a press on the grid started. The mouse handlers switch on it, and
// only TCustomGrid::SetGridState changes it.
enum TGridState {
  gsNormal,     // nothing under way
  gsSelecting,  // left button held after a press on a cell (range selection)
  gsRowSizing,  // a row border is being dragged (goRowSizing)
  gsColSizing,  // a column border is being dragged (goColSizing)
  gsRowMoving,  // reserved: row moving is not offered
  gsColMoving,  // reserved: column moving is not offered
  gsScrolling   // a scroll bar holds the mouse (arrow, page area or thumb)
};

using TSelectCellEvent = TClosure<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TDrawCellEvent =
    TClosure<void(TObject* Sender, int ACol, int ARow, const TRect& Rect, TGridDrawState State)>;

}  // namespace dgse
