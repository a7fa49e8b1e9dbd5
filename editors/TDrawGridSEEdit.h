#pragma once
// TDrawGridSEEdit: an edit that reports Tab, Up and Down to its owner instead
// of handling them, hands Return on to its parent, and announces its own
// destruction. The grid's edit cells, TEditBtn and TRaSpinEdit use it.
//
// Keys (WM_KEYDOWN, in Dispatch):
//   Tab       OnTabDown assigned: reported, swallowed; else the base edit's
//   Up, Down  OnArrrowUpDown assigned: reported; swallowed either way
//   Return    the parent (if any) takes the focus; swallowed either way
//   others    the base edit's
// WM_GETDLGCODE answers DLGC_WANTTAB | DLGC_WANTARROWS, replacing the base
// edit's answer, so the form's navigation leaves these keys to the edit.
//
// For an owner that moves between cells by the keys (the grid's spreadsheet
// keys), two additions, both off until the owner sets them:
//   OnCellKey        every key-down but Tab is offered to it first; a
//                    handler that sets Key to 0 takes the key, else the
//                    table above goes on as before
//   NavigationKeys   WM_GETDLGCODE also claims Return and Escape
//                    (DLGC_WANTALLKEYS), so the form's navigation leaves
//                    them to the edit too
//
// Destruction: Deleting() turns true first, then OnDestroy fires, then the
// base's BeforeDestruction; an owner that finds Deleting() true must neither
// read nor free the control again (see TAnnouncingControl).
#include "drawgridse/editors/TKeyForwardingControl.h"
#include "drawgridse/platform/stdctrls/TEdit.h"

namespace dgse {

class TDrawGridSEEdit : public TKeyForwardingControl<TEdit> {
public:
  explicit TDrawGridSEEdit(TComponent* AOwner);

  // Fired with the edit as Sender; Key is 38 or 40 for Up and Down, and a
  // handler that changes it changes nothing. OnTabDown, OnCellKey and
  // OnDestroy are the frame's (TKeyForwardingControl).
  TKeyEvent OnArrrowUpDown;

protected:
  bool ForwardedKeyDown(TMessage& Message) override;
};

}  // namespace dgse
