/*
 * A check box that adds Return to the inherited key table, acting on it only when the base class
 * has left the message alone.
 */
#include "drawgridse/editors/TDrawGridSECheckBox.h"

#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

DGSE_PUBLISHED_CLASS(TDrawGridSECheckBox, TCheckBox);
DGSE_PUBLISHED(TDrawGridSECheckBox, "OnTabDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TDrawGridSECheckBox, "OnDestroy", "TNotifyEvent", "none");

TDrawGridSECheckBox::TDrawGridSECheckBox(TComponent* AOwner) : TKeyForwardingControl(AOwner, DLGC_WANTTAB) {}

// Return hands the focus on unless the owner took it.
bool TDrawGridSECheckBox::ForwardedKeyDown(TMessage& Message) {
  // After true the owner's handler may have destroyed this control, so no member is touched.
  if (TKeyForwardingControl::ForwardedKeyDown(Message)) return true;
  if (IsKeyMessage(Message, VK_RETURN)) {
    FocusParent(*this);
    return true;
  }
  return false;
}

}  // namespace dgse
