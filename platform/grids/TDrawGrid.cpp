#include "platform/grids/TDrawGrid.h"

TDrawGrid::TDrawGrid(TComponent* AOwner) : TCustomDrawGrid(AOwner) {}
TDrawGrid::~TDrawGrid() = default;
