#include "editors/TDrawGridSECheckBox.h"

#include "editors/ForwardedKeys.h"
#include "platform/core/PropertyRegistry.h"

DGSE_PUBLISHED_CLASS(TDrawGridSECheckBox, TCheckBox);
DGSE_PUBLISHED(TDrawGridSECheckBox, "OnTabDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TDrawGridSECheckBox, "OnDestroy", "TNotifyEvent", "none");

TDrawGridSECheckBox::TDrawGridSECheckBox(TComponent* AOwner) : TCheckBox(AOwner) { FDeleting = false; }

TDrawGridSECheckBox::~TDrawGridSECheckBox() = default;

void TDrawGridSECheckBox::BeforeDestruction() {
  FDeleting = true;
  if (OnDestroy) OnDestroy(this);
  TCheckBox::BeforeDestruction();
}

void TDrawGridSECheckBox::Dispatch(void* Message) {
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
  TCheckBox::Dispatch(Message);
}

// True when the key was taken here and must not reach the base check box.
bool TDrawGridSECheckBox::KeyDown(TMessage& Message) {
  if (IsKeyMessage(Message, VK_TAB)) {
    if (OnTabDown) {
      FKey = VK_TAB;
      OnTabDown(this, FKey, ForwardedShiftState(ctHeld));
    }
    return true;
  }
  if (IsKeyMessage(Message, VK_RETURN)) {
    if (TWinControl* parent = GetParent()) parent->SetFocus();
    return true;
  }
  return false;
}
