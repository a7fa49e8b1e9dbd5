#pragma once
// TUpDown: the up-down control as placed on forms; everything is
// TCustomUpDown's.
#include "drawgridse/platform/stdctrls/TCustomUpDown.h"

namespace dgse {

class TUpDown : public TCustomUpDown {
public:
  explicit TUpDown(TComponent* AOwner);
};

}  // namespace dgse
