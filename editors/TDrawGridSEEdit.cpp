#include "editors/TDrawGridSEEdit.h"

#include "editors/ForwardedKeys.h"
#include "platform/core/PropertyRegistry.h"

DGSE_PUBLISHED_CLASS(TDrawGridSEEdit, TEdit);
DGSE_PUBLISHED(TDrawGridSEEdit, "OnTabDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TDrawGridSEEdit, "OnArrrowUpDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TDrawGridSEEdit, "OnDestroy", "TNotifyEvent", "none");

TDrawGridSEEdit::TDrawGridSEEdit(TComponent* AOwner) : TEdit(AOwner) { FDeleting = false; }

TDrawGridSEEdit::~TDrawGridSEEdit() = default;

void TDrawGridSEEdit::BeforeDestruction() {
  FDeleting = true;
  if (OnDestroy) OnDestroy(this);
  TEdit::BeforeDestruction();
}

void TDrawGridSEEdit::Dispatch(void* Message) {
  TMessage& m = *static_cast<TMessage*>(Message);
  switch (m.Msg) {
    case WM_GETDLGCODE:
      m.Result = DLGC_WANTTAB | DLGC_WANTARROWS;
      return;
    case WM_KEYDOWN:
      if (KeyDown(m)) return;
      break;
    default:
      break;
  }
  TEdit::Dispatch(Message);
}

// True when the key was taken here and must not reach the base edit.
bool TDrawGridSEEdit::KeyDown(TMessage& Message) {
  if (IsKeyMessage(Message, VK_TAB)) {
    if (!OnTabDown) return false;
    FKey = VK_TAB;
    OnTabDown(this, FKey, ForwardedShiftState(ctHeld));
    return true;
  }
  if (IsKeyMessage(Message, VK_RETURN)) {
    if (TWinControl* parent = GetParent()) parent->SetFocus();
    return true;
  }
  if (IsKeyMessage(Message, VK_UP) || IsKeyMessage(Message, VK_DOWN)) {
    if (OnArrrowUpDown) {
      FKey = LOWORD(Message.WParam);
      OnArrrowUpDown(this, FKey, ForwardedShiftState(ctHeld));
    }
    return true;
  }
  return false;
}
