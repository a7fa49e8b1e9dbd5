#include "platform/stdctrls/TEdit.h"

#include "platform/core/PropertyRegistry.h"

// TEdit publishes what TCustomEdit declares, with the same defaults.
DGSE_PUBLISHED_CLASS(TEdit, TCustomEdit);
