#include "drawgridse/platform/stdctrls/TComboBox.h"

#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

// TComboBox publishes what TCustomComboBox declares, with the same defaults. The
// constructor lives here so that the registration is linked with the class.
DGSE_PUBLISHED_CLASS(TComboBox, TCustomComboBox);

TComboBox::TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}

}  // namespace dgse
