#include "drawgridse/platform/grids/TDrawGrid.h"

#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

// TDrawGrid publishes what its bases declare, with the same defaults.
DGSE_PUBLISHED_CLASS(TDrawGrid, TCustomDrawGrid);

TDrawGrid::TDrawGrid(TComponent* AOwner) : TCustomDrawGrid(AOwner) {}
TDrawGrid::~TDrawGrid() = default;

}  // namespace dgse
