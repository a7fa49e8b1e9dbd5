#include "drawgridse/platform/stdctrls/TEdit.h"

#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

// TEdit publishes what TCustomEdit declares, with the same defaults. The
// constructor lives here so that the registration is linked with the class.
DGSE_PUBLISHED_CLASS(TEdit, TCustomEdit);

TEdit::TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

}  // namespace dgse
