/*
 * A button whose key handling is all inherited; its constructor only picks the dialog code, which
 * claims Tab but not the arrows.
 */
#include "drawgridse/editors/TDrawGridSEButton.h"

#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

DGSE_PUBLISHED_CLASS(TDrawGridSEButton, TButton);
DGSE_PUBLISHED(TDrawGridSEButton, "OnTabDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TDrawGridSEButton, "OnDestroy", "TNotifyEvent", "none");

TDrawGridSEButton::TDrawGridSEButton(TComponent* AOwner) : TKeyForwardingControl(AOwner, DLGC_WANTTAB) {}

}  // namespace dgse
