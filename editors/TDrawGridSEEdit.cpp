#include "drawgridse/editors/TDrawGridSEEdit.h"

#include "drawgridse/editors/DestructionAnnouncement.h"
#include "drawgridse/editors/ForwardedKeys.h"
#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

DGSE_PUBLISHED_CLASS(TDrawGridSEEdit, TEdit);
DGSE_PUBLISHED(TDrawGridSEEdit, "OnTabDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TDrawGridSEEdit, "OnArrrowUpDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TDrawGridSEEdit, "OnDestroy", "TNotifyEvent", "none");

TDrawGridSEEdit::TDrawGridSEEdit(TComponent* AOwner) : TEdit(AOwner) { FDeleting = false; }

TDrawGridSEEdit::~TDrawGridSEEdit() = default;

void TDrawGridSEEdit::BeforeDestruction() {
  AnnounceDestruction(this, FDeleting, OnDestroy);
  TEdit::BeforeDestruction();
}

void TDrawGridSEEdit::Dispatch(void* Message) {
  TMessage& m = *static_cast<TMessage*>(Message);
  const auto keyTable = [this](TMessage& Key) { return KeyDown(Key); };
  const LRESULT code = DLGC_WANTTAB | DLGC_WANTARROWS | (FNavigationKeys ? kNavigationDlgCode : 0);
  if (TakeForwardedKeyMessage(m, code, keyTable)) return;
  TEdit::Dispatch(Message);
}

// True when the key was taken here and must not reach the base edit.
bool TDrawGridSEEdit::KeyDown(TMessage& Message) {
  // Without a handler Tab is the base edit's.
  if (IsKeyMessage(Message, VK_TAB)) return ReportKey(OnTabDown, this, FKey, VK_TAB, ctHeld);
  if (OfferCellKey(OnCellKey, this, Message)) return true;
  if (IsKeyMessage(Message, VK_RETURN)) {
    FocusParent(*this);
    return true;
  }
  if (IsKeyMessage(Message, VK_UP) || IsKeyMessage(Message, VK_DOWN)) {
    ReportKey(OnArrrowUpDown, this, FKey, LOWORD(Message.WParam), ctHeld);
    return true;
  }
  return false;
}

}  // namespace dgse
