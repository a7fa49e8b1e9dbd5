#include "drawgridse/editors/TDrawGridSEEdit.h"

#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

DGSE_PUBLISHED_CLASS(TDrawGridSEEdit, TEdit);
DGSE_PUBLISHED(TDrawGridSEEdit, "OnTabDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TDrawGridSEEdit, "OnArrrowUpDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TDrawGridSEEdit, "OnDestroy", "TNotifyEvent", "none");

TDrawGridSEEdit::TDrawGridSEEdit(TComponent* AOwner)
    : TKeyForwardingControl(AOwner, DLGC_WANTTAB | DLGC_WANTARROWS) {}

// True when the key was taken here and must not reach the base edit.
bool TDrawGridSEEdit::ForwardedKeyDown(TMessage& Message) {
  // Without a handler Tab is the base edit's.
  if (IsKeyMessage(Message, VK_TAB)) return Report(OnTabDown, VK_TAB, ctHeld);
  if (OfferToOwner(Message)) return true;
  if (IsKeyMessage(Message, VK_RETURN)) {
    FocusParent(*this);
    return true;
  }
  if (IsKeyMessage(Message, VK_UP) || IsKeyMessage(Message, VK_DOWN)) {
    Report(OnArrrowUpDown, LOWORD(Message.WParam), ctHeld);
    return true;
  }
  return false;
}

}  // namespace dgse
