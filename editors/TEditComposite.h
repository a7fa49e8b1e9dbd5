#pragma once
// TEditComposite: what TEditBtn and TRaSpinEdit share. Each is one control
// with a sunken frame around two parts it owns: a TDrawGridSEEdit, made here,
// and a part beside it (a button, an up-down) that the subclass makes and
// hands over with SetSidePart. The parts are not children of the composite:
// they lie on the composite's own parent, and the subclass's InitKomponenten
// lays them out from the composite's bounds on every assignment of Left,
// Top, Width or Height.
//
// Kept here: the edit and the side part (forgotten when someone else frees
// them), the published properties every composite forwards to its parts,
// the text (the edit's), Tab reports and offered keys (OnCellKey) from the
// parts, their NavigationKeys, the destruction announcement (a
// TAnnouncingControl), and the events OnEnter, OnExit, OnClick and OnChange
// (they hide the inherited ones). Each subclass keeps the handlers that fire
// those four, and its own property registrations.
#include "drawgridse/editors/TAnnouncingControl.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/platform/controls/TWinControl.h"

namespace dgse {

class TEditComposite : public TAnnouncingControl<TWinControl> {
public:
  explicit TEditComposite(TComponent* AOwner);
  ~TEditComposite() override;

  // Gives the focus to the edit.
  void SetFocus() override;

  // Each of Left, Top, Width and Height (and SetBounds) lays the parts out
  // again, even when the value does not change.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  virtual void InitKomponenten() = 0;

  // --- Published properties ------------------------------------------------
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);  // the edit's; a subclass may pass it on further
  TFont* GetFont() const { return TWinControl::GetFont(); }
  void SetFont(TFont* Value);  // the edit's; a subclass may pass it on further
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);  // the side part keeps its own colour
  TColor GetColor() const { return TWinControl::GetColor(); }
  void SetColor(TColor Value);  // the side part keeps its own colour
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

  TDrawGridSEEdit* GetEdit() const { return FEdit; }

  // For an owner that moves between cells by the keys: the parts claim the
  // arrows, Return and Escape from the form's navigation (see
  // TDrawGridSEEdit). Off at first; a subclass passes it on to its side
  // part where that forwards keys.
  bool GetNavigationKeys() const { return FNavigationKeys; }
  virtual void SetNavigationKeys(bool Value);

  // Events, fired with the composite as Sender. OnCellKey: a key-down of a
  // part offered before the part's own keys; set Key to 0 to take it.
  // OnDestroy is TAnnouncingControl's.
  TKeyEvent OnTabDown;
  TKeyEvent OnCellKey;
  // Fired by the subclass's handlers of its parts' events. OnEnter, OnExit
  // and OnClick hide the inherited ones, which the composite never fires.
  TNotifyEvent OnClick;
  TNotifyEvent OnChange;
  TNotifyEvent OnExit;
  TNotifyEvent OnEnter;

  // Wired to both parts' OnTabDown.
  void TabDown(TObject* Sender, Word& Key, TShiftState Shift);
  // Wired to the parts' OnCellKey.
  void CellKey(TObject* Sender, Word& Key, TShiftState Shift);

protected:
  // The width the side part takes at the composite's right end.
  static constexpr int SidePartWidth = 15;

  TWinControl* GetSidePart() const { return FSidePart; }
  void SetSidePart(TWinControl* Part) { FSidePart = Part; }

  // The edit laid out at L+1, T+1, (W-18) x (H-2) on the composite's parent,
  // with the composite's edit settings and the subclass's handlers for its
  // enter, exit and change.
  void PlaceEdit(const TNotifyEvent& EditEnter, const TNotifyEvent& EditExit, const TNotifyEvent& EditChange);
  // The top and height the side part lines up with: the edit's, or where
  // the edit would be.
  int EditTop() const { return FEdit ? FEdit->GetTop() : GetTop() + 1; }
  int EditHeight() const { return FEdit ? FEdit->GetHeight() : GetHeight() - 2; }
  // True when both parts are there and neither holds the focus. The focus
  // has already arrived where it went when a part reports its exit, so this
  // tells whether it left the composite as a whole.
  bool FocusLeftParts() const;

  // For the subclass's destructor, which lets the parts go in its own order
  // while the composite is still whole. UnhookEdit clears the edit's events
  // wired here and by PlaceEdit.
  void UnhookEdit();
  void FreeEdit() { FreeAndNil(FEdit); }
  void FreeSidePart() { FreeAndNil(FSidePart); }

  AnsiString GetTextBuf() const override;
  void SetTextBuf(const AnsiString& Value) override;
  // A part destroyed by someone else (its parent going away) is forgotten.
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  TDrawGridSEEdit* FEdit = nullptr;
  TWinControl* FSidePart = nullptr;
  bool FReadOnly = false;
  // Starts false although the declared default is true: a composite made
  // in code keeps the font it is given when its parts are laid out.
  bool FParentFont = false;
  bool FParentColor = false;
  bool FVisible = true;
  bool FNavigationKeys = false;
  int FMaxLength = 0;
};

}  // namespace dgse
