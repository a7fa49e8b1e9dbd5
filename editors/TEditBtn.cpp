// TEditBtn: construction, layout of the two parts, forwarding of the
// published properties, and the handlers that fire the parts' events again
// under the composite's name.
#include "editors/TEditBtn.h"

#include "platform/core/PropertyRegistry.h"
#include "platform/graphics/TFont.h"

DGSE_PUBLISHED_CLASS(TEditBtn, TWinControl);
DGSE_PUBLISHED(TEditBtn, "ParentFont", "bool", "true");
DGSE_PUBLISHED(TEditBtn, "Font", "TFont", "none");
DGSE_PUBLISHED(TEditBtn, "ParentColor", "bool", "false");
DGSE_PUBLISHED(TEditBtn, "Color", "TColor", "clWindow");
DGSE_PUBLISHED(TEditBtn, "Width", "int", "100");
DGSE_PUBLISHED(TEditBtn, "Height", "int", "24");
DGSE_PUBLISHED(TEditBtn, "Top", "int", "0");
DGSE_PUBLISHED(TEditBtn, "Left", "int", "0");
DGSE_PUBLISHED(TEditBtn, "Text", "AnsiString", "none");
DGSE_PUBLISHED(TEditBtn, "Modified", "bool", "false");
DGSE_PUBLISHED(TEditBtn, "ReadOnly", "bool", "false");
DGSE_PUBLISHED(TEditBtn, "MaxLength", "int", "0");
DGSE_PUBLISHED(TEditBtn, "Cursor", "TCursor", "crDefault");
DGSE_PUBLISHED(TEditBtn, "ShowHint", "bool", "none");
DGSE_PUBLISHED(TEditBtn, "Hint", "AnsiString", "none");
DGSE_PUBLISHED(TEditBtn, "Visible", "bool", "true");
DGSE_PUBLISHED(TEditBtn, "OnEnter", "TNotifyEvent", "none");
DGSE_PUBLISHED(TEditBtn, "OnExit", "TNotifyEvent", "none");
DGSE_PUBLISHED(TEditBtn, "OnClick", "TNotifyEvent", "none");
DGSE_PUBLISHED(TEditBtn, "OnChange", "TNotifyEvent", "none");
DGSE_PUBLISHED(TEditBtn, "OnTabDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TEditBtn, "OnDestroy", "TNotifyEvent", "none");

// No size is given here: the user of the control sizes it, and that first
// assignment of the bounds places the parts.
TEditBtn::TEditBtn(TComponent* AOwner) : TWinControl(AOwner) {
  FEdit = new TDrawGridSEEdit(this);
  FEdit->OnTabDown = TKeyEvent(this, &TEditBtn::TabDown);
  FButton = new TDrawGridSEButton(this);
  FButton->OnTabDown = TKeyEvent(this, &TEditBtn::TabDown);
  SetBevelInner(bvNone);
  SetBevelOuter(bvLowered);
  SetBevelKind(bkSoft);
}

// The parts are let go while the composite is still whole: from here on none
// of their events may reach a handler of a composite being torn down.
TEditBtn::~TEditBtn() {
  if (FEdit) {
    FEdit->OnEnter = nullptr;
    FEdit->OnExit = nullptr;
    FEdit->OnChange = nullptr;
    FEdit->OnTabDown = nullptr;
  }
  if (FButton) {
    FButton->OnExit = nullptr;
    FButton->OnClick = nullptr;
    FButton->OnTabDown = nullptr;
  }
  FreeAndNil(FEdit);
  FreeAndNil(FButton);
}

void TEditBtn::BeforeDestruction() {
  FDeleting = true;
  if (OnDestroy) OnDestroy(this);
  TWinControl::BeforeDestruction();
}

void TEditBtn::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FEdit) FEdit = nullptr;
  if (AComponent == FButton) FButton = nullptr;
}

void TEditBtn::SetFocus() {
  if (FEdit) FEdit->SetFocus();
}

// --- Layout --------------------------------------------------------------------

void TEditBtn::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  InitKomponenten();
}

void TEditBtn::InitKomponenten() {
  InitEdit();
  InitButton();
}

void TEditBtn::InitEdit() {
  if (!FEdit) return;
  FEdit->SetParent(GetParent());
  FEdit->SetBounds(GetLeft() + 1, GetTop() + 1, GetWidth() - FButtonWidth - 3, GetHeight() - 2);
  FEdit->SetReadOnly(FReadOnly);
  FEdit->SetParentFont(FParentFont);
  FEdit->SetParentColor(FParentColor);
  FEdit->SetMaxLength(FMaxLength);
  FEdit->OnEnter = TNotifyEvent(this, &TEditBtn::Enter);
  FEdit->OnExit = TNotifyEvent(this, &TEditBtn::Exit);
  FEdit->OnChange = TNotifyEvent(this, &TEditBtn::EditChange);
}

// Runs after InitEdit: the button's top follows the edit's.
void TEditBtn::InitButton() {
  if (!FButton) return;
  FButton->SetParent(GetParent());
  const int editTop = FEdit ? FEdit->GetTop() : GetTop() + 1;
  const int editHeight = FEdit ? FEdit->GetHeight() : GetHeight() - 2;
  FButton->SetBounds(GetLeft() + GetWidth() - FButtonWidth - 1, editTop + 1, FButtonWidth, editHeight - 2);
  FButton->SetParentFont(FParentFont);
  TFont* font = FButton->GetFont();
  font->SetStyle(font->GetStyle() << fsBold);
  FButton->SetCaption("...");
  FButton->OnClick = TNotifyEvent(this, &TEditBtn::BtnClick);
  FButton->OnExit = TNotifyEvent(this, &TEditBtn::Exit);
}

// --- Properties ----------------------------------------------------------------

void TEditBtn::SetParentFont(bool Value) {
  FParentFont = Value;
  TWinControl::SetParentFont(Value);
  if (FEdit) FEdit->SetParentFont(Value);
  if (FButton) FButton->SetParentFont(Value);
}

void TEditBtn::SetFont(TFont* Value) {
  TWinControl::SetFont(Value);
  if (FEdit) FEdit->SetFont(Value);
  if (FButton) FButton->SetFont(Value);
}

void TEditBtn::SetParentColor(bool Value) {
  FParentColor = Value;
  TWinControl::SetParentColor(Value);
  if (FEdit) FEdit->SetParentColor(Value);
}

void TEditBtn::SetColor(TColor Value) {
  TWinControl::SetColor(Value);
  if (FEdit) FEdit->SetColor(Value);
}

AnsiString TEditBtn::GetTextBuf() const { return FEdit ? FEdit->GetText() : AnsiString("0"); }

void TEditBtn::SetTextBuf(const AnsiString& Value) {
  if (FEdit) FEdit->SetText(Value);
}

bool TEditBtn::GetModified() const { return FEdit ? FEdit->GetModified() : false; }

void TEditBtn::SetModified(bool Value) {
  if (FEdit) FEdit->SetModified(Value);
}

void TEditBtn::SetReadOnly(bool Value) {
  FReadOnly = Value;
  if (FEdit) FEdit->SetReadOnly(Value);
}

void TEditBtn::SetMaxLength(int Value) {
  FMaxLength = Value;
  if (FEdit) FEdit->SetMaxLength(Value);
}

void TEditBtn::SetCursor(TCursor Value) {
  TWinControl::SetCursor(Value);
  if (FEdit) FEdit->SetCursor(Value);
  if (FButton) FButton->SetCursor(Value);
}

void TEditBtn::SetShowHint(bool Value) {
  TWinControl::SetShowHint(Value);
  if (FEdit) FEdit->SetShowHint(Value);
  if (FButton) FButton->SetShowHint(Value);
}

void TEditBtn::SetHint(const AnsiString& Value) {
  TWinControl::SetHint(Value);
  if (FEdit) FEdit->SetHint(Value);
  if (FButton) FButton->SetHint(Value);
}

// The parts are no children of the composite, so they would not follow its
// state by themselves: a disabled composite must not leave an edit that
// still takes input.
void TEditBtn::SetEnabled(bool Value) {
  TWinControl::SetEnabled(Value);
  if (FEdit) FEdit->SetEnabled(Value);
  if (FButton) FButton->SetEnabled(Value);
}

void TEditBtn::SetVisible(bool Value) {
  FVisible = Value;
  TWinControl::SetVisible(Value);
  if (FEdit) FEdit->SetVisible(Value);
  if (FButton) FButton->SetVisible(Value);
}

// --- Handlers ------------------------------------------------------------------

void TEditBtn::Enter(TObject*) {
  if (OnEnter) OnEnter(this);
}

void TEditBtn::EditChange(TObject*) {
  if (OnChange) OnChange(this);
}

void TEditBtn::BtnClick(TObject*) {
  if (OnClick) OnClick(this);
}

void TEditBtn::TabDown(TObject*, Word& Key, TShiftState Shift) {
  if (OnTabDown) OnTabDown(this, Key, Shift);
}

// The focus has already arrived where it went when a part reports its exit,
// so asking both parts tells whether it left the composite as a whole.
void TEditBtn::Exit(TObject*) {
  if (!OnExit || !FEdit || !FButton) return;
  if (FEdit->Focused()) return;
  if (FButton->Focused()) return;
  OnExit(this);
}
