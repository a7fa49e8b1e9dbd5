#include "platform/stdctrls/TUpDown.h"

#include "platform/core/PropertyRegistry.h"

// TUpDown publishes what TCustomUpDown declares, with the same defaults. The
// constructor lives here so that the registration is linked with the class.
DGSE_PUBLISHED_CLASS(TUpDown, TCustomUpDown);

TUpDown::TUpDown(TComponent* AOwner) : TCustomUpDown(AOwner) {}
