#pragma once
// TDrawGridSEButton: a button that reports Tab to its owner and announces
// its own destruction. TEditBtn uses it as its "..." button.
//
// Keys (WM_KEYDOWN, in Dispatch):
//   Tab     reported through OnTabDown when assigned; swallowed either way
//   others  the base button's (Return among them: it clicks the button)
// WM_GETDLGCODE answers DLGC_WANTTAB alone, replacing the base's answer.
//
// OnCellKey and NavigationKeys, for an owner that moves between cells by
// the keys, as in TDrawGridSEEdit: every key-down but Tab offered first,
// and the arrows, Return and Escape claimed from the form's navigation.
//
// Destruction: Deleting() turns true first, then OnDestroy fires, then the
// base's BeforeDestruction.
#include "drawgridse/platform/core/Events.h"
#include "drawgridse/platform/stdctrls/TButton.h"

namespace dgse {

class TDrawGridSEButton : public TButton {
public:
  explicit TDrawGridSEButton(TComponent* AOwner);
  ~TDrawGridSEButton() override;

  void BeforeDestruction() override;
  void Dispatch(void* Message) override;

  bool Deleting() const { return FDeleting; }
  bool GetNavigationKeys() const { return FNavigationKeys; }
  void SetNavigationKeys(bool Value) { FNavigationKeys = Value; }

  // Events (fired with the button as Sender); Key is 9.
  TKeyEvent OnTabDown;
  TNotifyEvent OnDestroy;
  // Key is the key pressed; set it to 0 to take the key.
  TKeyEvent OnCellKey;

private:
  bool KeyDown(TMessage& Message);

  Word FKey = 0;
  bool FDeleting = false;
  bool FNavigationKeys = false;
};

}  // namespace dgse
