#pragma once
// TEditBtn: a one-line edit with a small "..." button at its right end, shown
// as one control with a sunken frame. The grid's ellipsis-edit cells use it,
// and a host can put it on a form by itself.
//
// The composite paints only its frame. Its two parts, a TDrawGridSEEdit and a
// TDrawGridSEButton that it owns, are not its children: they lie on the
// composite's own parent, beside it, and InitKomponenten lays them out from
// the composite's bounds (on every assignment of Left, Top, Width or Height;
// setting Parent alone moves nothing):
//
//   L,T +-------------------------------------------+
//       | edit: L+1, T+1, W-18 x H-2      |"..."    |  button: L+W-16, T+2,
//       |                                 | 15 x H-4|          15 x H-4
//       +-------------------------------------------+ L+W, T+H
//
// Events: the parts' events are fired again as the composite's, with the
// composite as Sender:
//   edit OnEnter -> OnEnter       edit OnChange -> OnChange
//   button OnClick -> OnClick     edit/button OnTabDown -> OnTabDown
//   edit/button OnExit -> OnExit, only when neither part holds the focus
//                         any more (moving between the parts is no exit)
// The composite never takes the focus itself: SetFocus gives it to the edit.
#include "drawgridse/editors/TDrawGridSEButton.h"
#include "drawgridse/editors/TEditComposite.h"

namespace dgse {

class TEditBtn : public TEditComposite {
public:
  explicit TEditBtn(TComponent* AOwner);
  ~TEditBtn() override;

  // InitEdit, then InitButton; each does nothing without its part.
  void InitKomponenten() override;
  void InitEdit();
  void InitButton();

  // --- Published properties ------------------------------------------------
  // The rest are the composite's (see TEditComposite); these two reach the
  // button too.
  void SetParentFont(bool Value);
  void SetFont(TFont* Value);
  void SetNavigationKeys(bool Value) override;

  // The parts, for a host that needs more of them than the composite shows.
  TDrawGridSEButton* GetButton() const { return static_cast<TDrawGridSEButton*>(GetSidePart()); }

  // Events: OnEnter, OnExit, OnClick, OnChange, OnTabDown and OnDestroy are
  // the composite's, fired with the composite as Sender.

  // Handlers wired to the parts (TabDown is the composite's).
  void Enter(TObject* Sender);
  void Exit(TObject* Sender);
  void BtnClick(TObject* Sender);
  void EditChange(TObject* Sender);
};

}  // namespace dgse
