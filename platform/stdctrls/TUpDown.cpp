#include "drawgridse/platform/stdctrls/TUpDown.h"

#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

// TUpDown publishes what TCustomUpDown declares, with the same defaults. The
// constructor lives here so that the registration is linked with the class.
DGSE_PUBLISHED_CLASS(TUpDown, TCustomUpDown);

TUpDown::TUpDown(TComponent* AOwner) : TCustomUpDown(AOwner) {}

}  // namespace dgse
