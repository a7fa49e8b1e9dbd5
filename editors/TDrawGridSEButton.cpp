#include "editors/TDrawGridSEButton.h"

#include "editors/ForwardedKeys.h"
#include "platform/core/PropertyRegistry.h"

DGSE_PUBLISHED_CLASS(TDrawGridSEButton, TButton);
DGSE_PUBLISHED(TDrawGridSEButton, "OnTabDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TDrawGridSEButton, "OnDestroy", "TNotifyEvent", "none");

TDrawGridSEButton::TDrawGridSEButton(TComponent* AOwner) : TButton(AOwner) { FDeleting = false; }

TDrawGridSEButton::~TDrawGridSEButton() = default;

void TDrawGridSEButton::BeforeDestruction() {
  FDeleting = true;
  if (OnDestroy) OnDestroy(this);
  TButton::BeforeDestruction();
}

void TDrawGridSEButton::Dispatch(void* Message) {
  TMessage& m = *static_cast<TMessage*>(Message);
  switch (m.Msg) {
    case WM_GETDLGCODE:
      m.Result = DLGC_WANTTAB;
      return;
    case WM_KEYDOWN:
      if (KeyDown(m)) return;
      break;
    default:
      break;
  }
  TButton::Dispatch(Message);
}

// True when the key was taken here and must not reach the base button.
bool TDrawGridSEButton::KeyDown(TMessage& Message) {
  if (IsKeyMessage(Message, VK_TAB)) {
    if (OnTabDown) {
      FKey = VK_TAB;
      OnTabDown(this, FKey, ForwardedShiftState(ctHeld));
    }
    return true;
  }
  return false;
}
