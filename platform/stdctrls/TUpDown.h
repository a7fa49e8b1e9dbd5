#pragma once
// TUpDown: the up-down control as placed on forms; everything is
// TCustomUpDown's.
#include "platform/stdctrls/TCustomUpDown.h"

class TUpDown : public TCustomUpDown {
public:
  explicit TUpDown(TComponent* AOwner);
};
