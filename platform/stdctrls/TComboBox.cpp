#include "platform/stdctrls/TComboBox.h"

#include "platform/core/PropertyRegistry.h"

// TComboBox publishes what TCustomComboBox declares, with the same defaults.
DGSE_PUBLISHED_CLASS(TComboBox, TCustomComboBox);
