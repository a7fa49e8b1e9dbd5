#include "platform/stdctrls/TComboBox.h"

#include "platform/core/PropertyRegistry.h"

// TComboBox publishes what TCustomComboBox declares, with the same defaults. The
// constructor lives here so that the registration is linked with the class.
DGSE_PUBLISHED_CLASS(TComboBox, TCustomComboBox);

TComboBox::TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}
