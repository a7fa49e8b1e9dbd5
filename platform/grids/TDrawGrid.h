#pragma once
// TDrawGrid: the draw grid as placed on a form: TCustomDrawGrid with every
// property and event published.
#include "drawgridse/platform/grids/TCustomDrawGrid.h"

namespace dgse {

class TDrawGrid : public TCustomDrawGrid {
public:
  explicit TDrawGrid(TComponent* AOwner);
  ~TDrawGrid() override;
};

}  // namespace dgse
