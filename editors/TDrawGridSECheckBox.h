#pragma once
// TDrawGridSECheckBox: a check box that reports Tab to its owner, hands
// Return on to its parent, and announces its own destruction. The grid's
// check-box cells use it.
//
// Keys (WM_KEYDOWN, in Dispatch):
//   Tab     reported through OnTabDown when assigned; swallowed either way
//   Return  the parent (if any) takes the focus; swallowed either way
//   others  the base check box's
// WM_GETDLGCODE answers DLGC_WANTTAB alone, replacing the base's answer.
//
// OnCellKey and NavigationKeys, for an owner that moves between cells by
// the keys, as in TDrawGridSEEdit: every key-down but Tab offered first,
// and the arrows, Return and Escape claimed from the form's navigation.
//
// Destruction: Deleting() turns true first, then OnDestroy fires, then the
// base's BeforeDestruction.
#include "drawgridse/platform/core/Events.h"
#include "drawgridse/platform/stdctrls/TCheckBox.h"

namespace dgse {

class TDrawGridSECheckBox : public TCheckBox {
public:
  explicit TDrawGridSECheckBox(TComponent* AOwner);
  ~TDrawGridSECheckBox() override;

  void BeforeDestruction() override;
  void Dispatch(void* Message) override;

  bool Deleting() const { return FDeleting; }
  bool GetNavigationKeys() const { return FNavigationKeys; }
  void SetNavigationKeys(bool Value) { FNavigationKeys = Value; }

  // Events (fired with the check box as Sender); Key is 9.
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
