#include "platform/stdctrls/TUpDown.h"

#include "platform/core/PropertyRegistry.h"

// TUpDown publishes what TCustomUpDown declares, with the same defaults.
DGSE_PUBLISHED_CLASS(TUpDown, TCustomUpDown);
