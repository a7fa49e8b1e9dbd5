// TEditComposite: the edit, the forwarded properties and the part
// bookkeeping of the two-part editors.
#include "drawgridse/editors/TEditComposite.h"

#include "drawgridse/platform/controls/TControlRef.h"

namespace dgse {

// No size is given here: the user of the control sizes it, and that first
// assignment of the bounds places the parts.
TEditComposite::TEditComposite(TComponent* AOwner) : TAnnouncingControl(AOwner) {
  FEdit = new TDrawGridSEEdit(this);
  FEdit->OnTabDown = TKeyEvent(this, &TEditComposite::TabDown);
  FEdit->OnCellKey = TKeyEvent(this, &TEditComposite::CellKey);
  SetBevelInner(bvNone);
  SetBevelOuter(bvLowered);
  SetBevelKind(bkSoft);
  TWinControl::SetParentColor(false);  // the composite starts in its own window colour
}

// The subclass has let both parts go by now.
TEditComposite::~TEditComposite() = default;

void TEditComposite::UnhookEdit() {
  if (!FEdit) return;
  FEdit->OnEnter = nullptr;
  FEdit->OnExit = nullptr;
  FEdit->OnChange = nullptr;
  FEdit->OnTabDown = nullptr;
  FEdit->OnCellKey = nullptr;
}

void TEditComposite::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FEdit) FEdit = nullptr;
  if (AComponent == FSidePart) FSidePart = nullptr;
}

void TEditComposite::SetFocus() {
  if (FEdit) FEdit->SetFocus();
}

bool TEditComposite::FocusLeftParts() const {
  if (!FEdit || !FSidePart) return false;
  return !FEdit->Focused() && !FSidePart->Focused();
}

void TEditComposite::TabDown(TObject*, Word& Key, TShiftState Shift) {
  if (OnTabDown) OnTabDown(this, Key, Shift);
}

void TEditComposite::CellKey(TObject*, Word& Key, TShiftState Shift) {
  if (OnCellKey) OnCellKey(this, Key, Shift);
}

void TEditComposite::SetNavigationKeys(bool Value) {
  FNavigationKeys = Value;
  if (FEdit) FEdit->SetNavigationKeys(Value);
}

// --- Layout --------------------------------------------------------------------

void TEditComposite::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  const TControlRef Alive(this);
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (Alive) InitKomponenten();
}

void TEditComposite::PlaceEdit(const TNotifyEvent& EditEnter, const TNotifyEvent& EditExit,
                               const TNotifyEvent& EditChange) {
  if (!FEdit) return;
  FEdit->SetParent(GetParent());
  FEdit->SetBounds(GetLeft() + 1, GetTop() + 1, GetWidth() - SidePartWidth - 3, GetHeight() - 2);
  FEdit->SetReadOnly(FReadOnly);
  FEdit->SetParentFont(FParentFont);
  FEdit->SetParentColor(FParentColor);
  FEdit->SetMaxLength(FMaxLength);
  FEdit->OnEnter = EditEnter;
  FEdit->OnExit = EditExit;
  FEdit->OnChange = EditChange;
}

// --- Properties ----------------------------------------------------------------

void TEditComposite::SetParentFont(bool Value) {
  FParentFont = Value;
  TWinControl::SetParentFont(Value);
  if (FEdit) FEdit->SetParentFont(Value);
}

void TEditComposite::SetFont(TFont* Value) {
  TWinControl::SetFont(Value);
  if (FEdit) FEdit->SetFont(Value);
}

void TEditComposite::SetParentColor(bool Value) {
  FParentColor = Value;
  TWinControl::SetParentColor(Value);
  if (FEdit) FEdit->SetParentColor(Value);
}

void TEditComposite::SetColor(TColor Value) {
  TWinControl::SetColor(Value);
  if (FEdit) FEdit->SetColor(Value);
}

AnsiString TEditComposite::GetTextBuf() const { return FEdit ? FEdit->GetText() : AnsiString("0"); }

void TEditComposite::SetTextBuf(const AnsiString& Value) {
  if (FEdit) FEdit->SetText(Value);
}

bool TEditComposite::GetModified() const { return FEdit ? FEdit->GetModified() : false; }

void TEditComposite::SetModified(bool Value) {
  if (FEdit) FEdit->SetModified(Value);
}

void TEditComposite::SetReadOnly(bool Value) {
  FReadOnly = Value;
  if (FEdit) FEdit->SetReadOnly(Value);
}

void TEditComposite::SetMaxLength(int Value) {
  FMaxLength = Value;
  if (FEdit) FEdit->SetMaxLength(Value);
}

void TEditComposite::SetCursor(TCursor Value) {
  TWinControl::SetCursor(Value);
  if (FEdit) FEdit->SetCursor(Value);
  if (FSidePart) FSidePart->SetCursor(Value);
}

void TEditComposite::SetShowHint(bool Value) {
  TWinControl::SetShowHint(Value);
  if (FEdit) FEdit->SetShowHint(Value);
  if (FSidePart) FSidePart->SetShowHint(Value);
}

void TEditComposite::SetHint(const AnsiString& Value) {
  TWinControl::SetHint(Value);
  if (FEdit) FEdit->SetHint(Value);
  if (FSidePart) FSidePart->SetHint(Value);
}

// Hiding or disabling the edit that holds the focus moves the focus away,
// and the composite's exit may report to a handler that destroys it.
void TEditComposite::SetVisible(bool Value) {
  FVisible = Value;
  const TControlRef Alive(this);
  TWinControl::SetVisible(Value);
  if (Alive && FEdit) FEdit->SetVisible(Value);
  if (Alive && FSidePart) FSidePart->SetVisible(Value);
}

// The parts are no children of the composite, so they would not follow its
// state by themselves: a disabled composite must not leave an edit that
// still takes input, or a button or arrows that still act.
void TEditComposite::SetEnabled(bool Value) {
  const TControlRef Alive(this);
  TWinControl::SetEnabled(Value);
  if (Alive && FEdit) FEdit->SetEnabled(Value);
  if (Alive && FSidePart) FSidePart->SetEnabled(Value);
}

}  // namespace dgse
