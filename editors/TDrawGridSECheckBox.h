#pragma once
// TDrawGridSECheckBox: a check box that reports Tab to its owner, hands
// Return on to its parent, and announces its own destruction. The grid's
// check-box cells use it.
//
// Keys (WM_KEYDOWN, in Dispatch): the key table of TKeyForwardingControl,
// then Return:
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
// base's BeforeDestruction (see TAnnouncingControl).
#include "drawgridse/editors/TKeyForwardingControl.h"
#include "drawgridse/platform/stdctrls/TCheckBox.h"

namespace dgse {

class TDrawGridSECheckBox : public TKeyForwardingControl<TCheckBox> {
public:
  explicit TDrawGridSECheckBox(TComponent* AOwner);

protected:
  bool ForwardedKeyDown(TMessage& Message) override;
};

}  // namespace dgse
