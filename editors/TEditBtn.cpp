// TEditBtn: the button part, the layout of both parts, and the handlers that
// fire the parts' events again under the composite's name.
#include "drawgridse/editors/TEditBtn.h"

#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/graphics/TFont.h"

namespace dgse {

// Registered under TWinControl, as form files know it: the properties the
// composite shares are listed here again.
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

TEditBtn::TEditBtn(TComponent* AOwner) : TEditComposite(AOwner) {
  auto* button = new TDrawGridSEButton(this);
  button->OnTabDown = TKeyEvent(this, &TEditBtn::TabDown);
  button->OnCellKey = TKeyEvent(this, &TEditBtn::CellKey);
  SetSidePart(button);
}

// The parts are let go while the composite is still whole: from here on none
// of their events may reach a handler of a composite being torn down.
TEditBtn::~TEditBtn() {
  UnhookEdit();
  if (TDrawGridSEButton* button = GetButton()) {
    button->OnExit = nullptr;
    button->OnClick = nullptr;
    button->OnTabDown = nullptr;
    button->OnCellKey = nullptr;
  }
  FreeEdit();
  FreeSidePart();
}

// --- Layout --------------------------------------------------------------------

void TEditBtn::InitKomponenten() {
  InitEdit();
  InitButton();
}

void TEditBtn::InitEdit() {
  PlaceEdit(TNotifyEvent(this, &TEditBtn::Enter), TNotifyEvent(this, &TEditBtn::Exit),
            TNotifyEvent(this, &TEditBtn::EditChange));
}

// Runs after InitEdit: the button's top follows the edit's.
void TEditBtn::InitButton() {
  TDrawGridSEButton* button = GetButton();
  if (!button) return;
  button->SetParent(GetParent());
  button->SetBounds(GetLeft() + GetWidth() - SidePartWidth - 1, EditTop() + 1, SidePartWidth, EditHeight() - 2);
  button->SetParentFont(GetParentFont());
  TFont* font = button->GetFont();
  font->SetStyle(font->GetStyle() << fsBold);
  button->SetCaption("...");
  button->OnClick = TNotifyEvent(this, &TEditBtn::BtnClick);
  button->OnExit = TNotifyEvent(this, &TEditBtn::Exit);
}

// --- Properties ----------------------------------------------------------------

void TEditBtn::SetParentFont(bool Value) {
  TEditComposite::SetParentFont(Value);
  if (TDrawGridSEButton* button = GetButton()) button->SetParentFont(Value);
}

void TEditBtn::SetFont(TFont* Value) {
  TEditComposite::SetFont(Value);
  if (TDrawGridSEButton* button = GetButton()) button->SetFont(Value);
}

void TEditBtn::SetNavigationKeys(bool Value) {
  TEditComposite::SetNavigationKeys(Value);
  if (TDrawGridSEButton* button = GetButton()) button->SetNavigationKeys(Value);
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

// Moving between the parts is no exit.
void TEditBtn::Exit(TObject*) {
  if (OnExit && FocusLeftParts()) OnExit(this);
}

}  // namespace dgse
