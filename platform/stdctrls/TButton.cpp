// TButton: clicks, dialog keys and the classic raised look.
//
//   press completes (TButtonControl)  -> Click -> OnClick
//   WM_KEYDOWN Return                 -> Click
//   CM_DIALOGKEY Return / Escape      -> Click when Default/focused / Cancel
//   WM_GETDLGCODE                     -> DLGC_BUTTON plus the push-button kind
#include "drawgridse/platform/stdctrls/TButton.h"

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/stdctrls/ClassicLook.h"

namespace dgse {

// The defaults of Cancel and Default match the member initialisers, and that of TabStop the base
// constructor.
DGSE_PUBLISHED_CLASS(TButton, TButtonControl);
DGSE_PUBLISHED(TButton, "Cancel", "bool", "false");
DGSE_PUBLISHED(TButton, "Caption", "AnsiString", "none");
DGSE_PUBLISHED(TButton, "Default", "bool", "false");
DGSE_PUBLISHED(TButton, "ParentColor", "bool", "false");
DGSE_PUBLISHED(TButton, "TabStop", "bool", "true");

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
  SetBounds(0, 0, 75, 25);
  SetColor(clBtnFace);
}

void TButton::Click() { TButtonControl::Click(); }

void TButton::SetDefault(bool Value) {
  if (FDefault == Value) return;
  FDefault = Value;
  // PaintWindow draws a ring for a default button, so the change has to show.
  Invalidate();
}

bool TButton::OwnsReturn() {
  if (Focused()) return true;
  if (!FDefault || !Application) return false;
  // The cast also gives null when nothing has the focus, so the default button then owns Return. A
  // focused control that is not a TButton leaves it Return too.
  return dynamic_cast<TButton*>(Application->GetFocusedControl()) == nullptr;
}

void TButton::WMGetDlgCode(TMessage& Message) {
  Message.Result = DLGC_BUTTON | (OwnsReturn() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void TButton::WMKeyDown(TMessage& Message) {
  // Return reaches a button only when nothing on the way took it.
  if (Message.WParam == VK_RETURN) {
    // Return does not go on to the base, whose WMKeyDown would call DoKeyDown a second time.
    if (!DoKeyDown(Message)) Click();
    return;
  }
  TButtonControl::WMKeyDown(Message);
}

void TButton::CMDialogKey(TMessage& Message) {
  const Word key = static_cast<Word>(Message.WParam);
  // GetKeyState is negative while a key is held, so Return and Escape count only without Shift,
  // Ctrl or Alt.
  const bool plain = GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
  if (plain && CanFocus() && ((key == VK_RETURN && OwnsReturn()) || (key == VK_ESCAPE && FCancel))) {
    // The result is set before Click, and nothing of the button is touched after it, since OnClick
    // may run any code.
    Message.Result = 1;
    Click();
    return;
  }
  TButtonControl::CMDialogKey(Message);
}

void TButton::PaintWindow(TCanvas* ACanvas) {
  const bool focused = Focused();
  const bool pushed = GetPushed();
  TRect r = GetClientRect();
  // The black ring marks the button that Return would click.
  if (focused || FDefault) ClassicLook::Frame(ACanvas, r, cl3DDkShadow);
  if (pushed) ClassicLook::Frame(ACanvas, r, clBtnShadow);
  else ClassicLook::RaisedEdge(ACanvas, r);

  // The font must be set before the caption is measured.
  ACanvas->SetFont(GetFont());
  const AnsiString caption = ClassicLook::StripAccelerator(GetCaption());
  const TRect c = GetClientRect();
  const int shift = pushed ? 1 : 0;
  // Centring uses the whole client area, not r, so the caption stays put when the ring appears. A
  // caption 30 wide on a 75 wide button starts at 22, or 23 when pushed.
  const int x = (c.Width() - ACanvas->TextWidth(caption)) / 2 + shift;
  const int y = (c.Height() - ACanvas->TextHeight(caption)) / 2 + shift;
  const TRect saved = ACanvas->GetClipRect();
  // Keeps a long caption off the edges; the old clip is put back before the focus rectangle.
  ACanvas->IntersectClipRect(r);
  ClassicLook::Text(ACanvas, x, y, caption, GetFont()->GetColor(), IsEnabledOnForm());
  ACanvas->SetClipRect(saved);

  if (focused) {
    TRect f = c;
    // Ring and raised edge take three pixels, which leaves one free before the dots.
    InflateRect(f, -4, -4);
    ClassicLook::FocusRect(ACanvas, f);
  }
}

}  // namespace dgse
