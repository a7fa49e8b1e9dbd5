#include "drawgridse/platform/stdctrls/TCheckBox.h"

#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

// TCheckBox publishes what TCustomCheckBox declares, with the same defaults. The
// constructor lives here so that the registration is linked with the class.
DGSE_PUBLISHED_CLASS(TCheckBox, TCustomCheckBox);

TCheckBox::TCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}

}  // namespace dgse
