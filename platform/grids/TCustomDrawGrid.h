#pragma once
// TCustomDrawGrid: a grid whose cells the application paints: DrawCell fires
// OnDrawCell with the prepared canvas, SelectCell asks OnSelectCell. CellRect
// and MouseToCell (TCustomGrid's) are the geometry it offers for that.
#include "drawgridse/platform/grids/TCustomGrid.h"

namespace dgse {

class TCustomDrawGrid : public TCustomGrid {
public:
  explicit TCustomDrawGrid(TComponent* AOwner);
  ~TCustomDrawGrid() override;

  // Asks OnSelectCell (CanSelect starts true); true without a handler.
  bool SelectCell(int ACol, int ARow) override;
  // Fires OnDrawCell; without a handler the cell keeps the background the
  // paint loop filled in.
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;

  TSelectCellEvent OnSelectCell;
  TDrawCellEvent OnDrawCell;
};

}  // namespace dgse
