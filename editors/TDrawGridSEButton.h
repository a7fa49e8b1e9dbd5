#pragma once
// TDrawGridSEButton: a button that reports Tab to its owner and announces
// its own destruction. TEditBtn uses it as its "..." button.
//
// Keys (WM_KEYDOWN, in Dispatch): the key table of TKeyForwardingControl as
// it is:
//   Tab     reported through OnTabDown when assigned; swallowed either way
//   others  the base button's (Return among them: it clicks the button)
// WM_GETDLGCODE answers DLGC_WANTTAB alone, replacing the base's answer.
//
// OnCellKey and NavigationKeys, for an owner that moves between cells by
// the keys, as in TDrawGridSEEdit: every key-down but Tab offered first,
// and the arrows, Return and Escape claimed from the form's navigation.
//
// Destruction: Deleting() turns true first, then OnDestroy fires, then the
// base's BeforeDestruction (see TAnnouncingControl).
#include "drawgridse/editors/TKeyForwardingControl.h"
#include "drawgridse/platform/stdctrls/TButton.h"

namespace dgse {

class TDrawGridSEButton : public TKeyForwardingControl<TButton> {
public:
  explicit TDrawGridSEButton(TComponent* AOwner);
};

}  // namespace dgse
