// TCustomGrid's keyboard handling, the original's:
//
//   KeyDown(Key, Shift)
//     OnKeyDown first (it may take the key by setting it to 0)
//     the new view and current cell from the key:
//       Up / Down / Left / Right   one cell (with goRowSelect Left / Right
//                                  move the row)
//       Page Up / Page Down        a page of rows, the view with them
//       Home / End                 first / last column (Ctrl: first / last cell)
//       Ctrl+Up / Ctrl+Down        the view one row, the current cell stays
//       Ctrl+Left / Ctrl+Right     a page of columns, the view with them
//                                  (nothing with goRowSelect)
//       Ctrl+Page Up / Page Down   the top / bottom row in view
//       Tab / Shift+Tab            next / previous cell, row by row (goTabs)
//     the view moves first (MoveTopLeft), then the current cell through
//     SelectCell (MoveCurrent); with Shift the anchor stays, so the
//     selection stretches (goRangeSelect)
#include <algorithm>

#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/grids/TCustomGrid.h"

namespace dgse {

void TCustomGrid::WMGetDlgCode(TMessage& Message) {
  Message.Result = DLGC_WANTARROWS;
  if (FOptions.Contains(goTabs)) Message.Result |= DLGC_WANTTAB;
}

void TCustomGrid::KeyDown(Word& Key, TShiftState Shift) {
  TControlRef self(this);
  TCustomControl::KeyDown(Key, Shift);
  if (!self || Key == 0) return;

  const bool rowSelect = FOptions.Contains(goRowSelect);
  const int page = GetVisibleRowCount();
  const int pageWidth = GetVisibleColCount();
  TGridCoord topLeft = FTopLeft;
  TGridCoord cur = FCurrent;
  bool handled = true;
  if (Shift.Contains(ssCtrl)) {
    switch (Key) {
      case VK_UP: --topLeft.Y; break;
      case VK_DOWN: ++topLeft.Y; break;
      case VK_LEFT:
        if (!rowSelect) {
          cur.X -= pageWidth;
          topLeft.X -= pageWidth;
        }
        break;
      case VK_RIGHT:
        if (!rowSelect) {
          cur.X += pageWidth;
          topLeft.X += pageWidth;
        }
        break;
      case VK_PRIOR: cur.Y = GetTopRow(); break;
      case VK_NEXT: cur.Y = GetTopRow() + page - 1; break;
      case VK_HOME: cur = TGridCoord{GetFixedCols(), GetFixedRows()}; break;
      case VK_END: cur = TGridCoord{GetColCount() - 1, GetRowCount() - 1}; break;
      default: handled = false; break;
    }
  } else {
    switch (Key) {
      case VK_UP: --cur.Y; break;
      case VK_DOWN: ++cur.Y; break;
      case VK_LEFT:
        if (rowSelect) --cur.Y;
        else --cur.X;
        break;
      case VK_RIGHT:
        if (rowSelect) ++cur.Y;
        else ++cur.X;
        break;
      case VK_NEXT:
        cur.Y += page;
        topLeft.Y += page;
        break;
      case VK_PRIOR:
        cur.Y -= page;
        topLeft.Y -= page;
        break;
      case VK_HOME:
        if (rowSelect) cur.Y = GetFixedRows();
        else cur.X = GetFixedCols();
        break;
      case VK_END:
        if (rowSelect) cur.Y = GetRowCount() - 1;
        else cur.X = GetColCount() - 1;
        break;
      case VK_TAB:
        if (FOptions.Contains(goTabs) && !Shift.Contains(ssAlt)) {
          TabToNextCell(!Shift.Contains(ssShift));
          Key = 0;
        }
        return;
      default: handled = false; break;
    }
  }
  if (!handled) return;
  if (topLeft.X != FTopLeft.X || topLeft.Y != FTopLeft.Y) MoveTopLeft(topLeft.X, topLeft.Y);
  if (!self) return;
  cur.X = std::clamp(cur.X, GetFixedCols(), GetColCount() - 1);
  cur.Y = std::clamp(cur.Y, GetFixedRows(), GetRowCount() - 1);
  if (cur.X == FCurrent.X && cur.Y == FCurrent.Y) return;
  // With Shift the anchor stays where it was: the selection stretches.
  MoveCurrent(cur.X, cur.Y, !Shift.Contains(ssShift), true);
}

// Reading order over the scrollable cells: along the row, then the first
// scrollable column of the next row; it stops at the grid's ends.
void TCustomGrid::TabToNextCell(bool Forward) {
  TGridCoord cur = FCurrent;
  if (cur.X < GetFixedCols() || cur.Y < GetFixedRows()) cur = TGridCoord{GetFixedCols(), GetFixedRows()};
  else if (Forward) {
    if (cur.X < GetColCount() - 1) ++cur.X;
    else if (cur.Y < GetRowCount() - 1) cur = TGridCoord{GetFixedCols(), cur.Y + 1};
    else return;
  } else {
    if (cur.X > GetFixedCols()) --cur.X;
    else if (cur.Y > GetFixedRows()) cur = TGridCoord{GetColCount() - 1, cur.Y - 1};
    else return;
  }
  MoveCurrent(cur.X, cur.Y, true, true);
}

}  // namespace dgse
