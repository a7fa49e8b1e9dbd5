#include "drawgridse/editors/TDrawGridSECheckBox.h"

#include "drawgridse/editors/DestructionAnnouncement.h"
#include "drawgridse/editors/ForwardedKeys.h"
#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

DGSE_PUBLISHED_CLASS(TDrawGridSECheckBox, TCheckBox);
DGSE_PUBLISHED(TDrawGridSECheckBox, "OnTabDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TDrawGridSECheckBox, "OnDestroy", "TNotifyEvent", "none");

TDrawGridSECheckBox::TDrawGridSECheckBox(TComponent* AOwner) : TCheckBox(AOwner) { FDeleting = false; }

TDrawGridSECheckBox::~TDrawGridSECheckBox() = default;

void TDrawGridSECheckBox::BeforeDestruction() {
  AnnounceDestruction(this, FDeleting, OnDestroy);
  TCheckBox::BeforeDestruction();
}

void TDrawGridSECheckBox::Dispatch(void* Message) {
  TMessage& m = *static_cast<TMessage*>(Message);
  const auto keyTable = [this](TMessage& Key) { return KeyDown(Key); };
  const LRESULT code = DLGC_WANTTAB | (FNavigationKeys ? kNavigationDlgCode : 0);
  if (TakeForwardedKeyMessage(m, code, keyTable)) return;
  TCheckBox::Dispatch(Message);
}

// True when the key was taken here and must not reach the base check box.
bool TDrawGridSECheckBox::KeyDown(TMessage& Message) {
  if (IsKeyMessage(Message, VK_TAB)) {
    ReportKey(OnTabDown, this, FKey, VK_TAB, ctHeld);
    return true;
  }
  if (OfferCellKey(OnCellKey, this, Message)) return true;
  if (IsKeyMessage(Message, VK_RETURN)) {
    FocusParent(*this);
    return true;
  }
  return false;
}

}  // namespace dgse
