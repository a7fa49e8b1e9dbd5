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
#include "editors/TDrawGridSEButton.h"
#include "editors/TDrawGridSEEdit.h"
#include "platform/controls/TWinControl.h"

class TEditBtn : public TWinControl {
public:
  explicit TEditBtn(TComponent* AOwner);
  ~TEditBtn() override;

  void BeforeDestruction() override;
  bool Deleting() const { return FDeleting; }

  // Gives the focus to the edit.
  void SetFocus() override;

  // Each of Left, Top, Width and Height (and SetBounds) lays the parts out
  // again, even when the value does not change.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  // InitEdit, then InitButton; each does nothing without its part.
  void InitKomponenten();
  void InitEdit();
  void InitButton();

  // --- Published properties ------------------------------------------------
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);
  TFont* GetFont() const { return TWinControl::GetFont(); }
  void SetFont(TFont* Value);
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);  // the button keeps its own colour
  TColor GetColor() const { return TWinControl::GetColor(); }
  void SetColor(TColor Value);      // the button keeps its own colour
  bool GetModified() const;
  void SetModified(bool Value);
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);
  int GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(int Value);
  TCursor GetCursor() const { return TWinControl::GetCursor(); }
  void SetCursor(TCursor Value);
  bool GetShowHint() const { return TWinControl::GetShowHint(); }
  void SetShowHint(bool Value);
  AnsiString GetHint() const { return TWinControl::GetHint(); }
  void SetHint(const AnsiString& Value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool Value) override;
  // Not published by the composite, but passed on to both parts.
  void SetEnabled(bool Value) override;
  // Text is the edit's ("0" should the edit be gone); GetText and SetText
  // are the inherited ones, reaching it through the text buffer.

  // The parts, for a host that needs more of them than the composite shows.
  TDrawGridSEEdit* GetEdit() const { return FEdit; }
  TDrawGridSEButton* GetButton() const { return FButton; }

  // Events, fired with the composite as Sender. OnEnter, OnExit and OnClick
  // hide the inherited ones, which the composite never fires.
  TNotifyEvent OnClick;
  TNotifyEvent OnChange;
  TNotifyEvent OnExit;
  TNotifyEvent OnEnter;
  TKeyEvent OnTabDown;
  TNotifyEvent OnDestroy;

  // Handlers wired to the parts.
  void Enter(TObject* Sender);
  void Exit(TObject* Sender);
  void BtnClick(TObject* Sender);
  void EditChange(TObject* Sender);
  void TabDown(TObject* Sender, Word& Key, TShiftState Shift);

protected:
  AnsiString GetTextBuf() const override;
  void SetTextBuf(const AnsiString& Value) override;
  // A part destroyed by someone else (its parent going away) is forgotten.
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:

  bool FDeleting = false;
  int FButtonWidth = 15;
  TDrawGridSEEdit* FEdit = nullptr;
  TDrawGridSEButton* FButton = nullptr;
  bool FReadOnly = false;
  // Starts false although the declared default is true: a composite made
  // in code keeps the font it is given when its parts are laid out.
  bool FParentFont = false;
  bool FParentColor = false;
  bool FVisible = true;
  int FMaxLength = 0;
};
