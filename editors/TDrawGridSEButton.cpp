#include "drawgridse/editors/TDrawGridSEButton.h"

#include "drawgridse/editors/DestructionAnnouncement.h"
#include "drawgridse/editors/ForwardedKeys.h"
#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

DGSE_PUBLISHED_CLASS(TDrawGridSEButton, TButton);
DGSE_PUBLISHED(TDrawGridSEButton, "OnTabDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TDrawGridSEButton, "OnDestroy", "TNotifyEvent", "none");

TDrawGridSEButton::TDrawGridSEButton(TComponent* AOwner) : TButton(AOwner) { FDeleting = false; }

TDrawGridSEButton::~TDrawGridSEButton() = default;

void TDrawGridSEButton::BeforeDestruction() {
  AnnounceDestruction(this, FDeleting, OnDestroy);
  TButton::BeforeDestruction();
}

void TDrawGridSEButton::Dispatch(void* Message) {
  TMessage& m = *static_cast<TMessage*>(Message);
  const auto keyTable = [this](TMessage& Key) { return KeyDown(Key); };
  const LRESULT code = DLGC_WANTTAB | (FNavigationKeys ? kNavigationDlgCode : 0);
  if (TakeForwardedKeyMessage(m, code, keyTable)) return;
  TButton::Dispatch(Message);
}

// True when the key was taken here and must not reach the base button.
bool TDrawGridSEButton::KeyDown(TMessage& Message) {
  if (IsKeyMessage(Message, VK_TAB)) {
    ReportKey(OnTabDown, this, FKey, VK_TAB, ctHeld);
    return true;
  }
  return OfferCellKey(OnCellKey, this, Message);
}

}  // namespace dgse
