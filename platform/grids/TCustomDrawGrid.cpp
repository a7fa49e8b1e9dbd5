/*
 * Publishes the two cell events and forwards the grid's virtual SelectCell and DrawCell to them,
 * with the grid as Sender.
 */
#include "drawgridse/platform/grids/TCustomDrawGrid.h"

#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

DGSE_PUBLISHED_CLASS(TCustomDrawGrid, TCustomGrid);
DGSE_PUBLISHED(TCustomDrawGrid, "OnDrawCell", "TDrawCellEvent", "none");
DGSE_PUBLISHED(TCustomDrawGrid, "OnSelectCell", "TSelectCellEvent", "none");

TCustomDrawGrid::TCustomDrawGrid(TComponent* AOwner) : TCustomGrid(AOwner) {}
TCustomDrawGrid::~TCustomDrawGrid() = default;

bool TCustomDrawGrid::SelectCell(int ACol, int ARow) {
  bool canSelect = true;
  // A handler that clears canSelect makes TCustomGrid::MoveCurrent return before it changes the
  // current cell.
  OnSelectCell(this, ACol, ARow, canSelect);
  return canSelect;
}

void TCustomDrawGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  OnDrawCell(this, ACol, ARow, ARect, AState);
}

}  // namespace dgse
