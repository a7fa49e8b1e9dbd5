#include "platform/stdctrls/TCheckBox.h"

#include "platform/core/PropertyRegistry.h"

// TCheckBox publishes what TCustomCheckBox declares, with the same defaults.
DGSE_PUBLISHED_CLASS(TCheckBox, TCustomCheckBox);
