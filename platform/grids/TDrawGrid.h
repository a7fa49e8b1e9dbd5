#pragma once
// TDrawGrid: the draw grid as placed on a form: TCustomDrawGrid with every
// property and event published.
#include "platform/grids/TCustomDrawGrid.h"

class TDrawGrid : public TCustomDrawGrid {
public:
  explicit TDrawGrid(TComponent* AOwner);
  ~TDrawGrid() override;
};
