#include "platform/grids/TDrawGrid.h"

#include "platform/core/PropertyRegistry.h"

// TDrawGrid publishes what its bases declare, with the same defaults.
DGSE_PUBLISHED_CLASS(TDrawGrid, TCustomDrawGrid);

TDrawGrid::TDrawGrid(TComponent* AOwner) : TCustomDrawGrid(AOwner) {}
TDrawGrid::~TDrawGrid() = default;
