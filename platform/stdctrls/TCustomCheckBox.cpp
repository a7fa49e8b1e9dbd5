// TCustomCheckBox: state, toggling and the classic look.
//
//   press completes (TButtonControl) -> Toggle -> SetState -> Click (OnClick)
//   SetChecked / SetState from code  -> SetState -> Click when it changed
#include "drawgridse/platform/stdctrls/TCustomCheckBox.h"

#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TFontEngine.h"
#include "drawgridse/platform/stdctrls/ClassicLook.h"

namespace dgse {

// The last string of each row is the property's default and has to agree with the values a new
// object holds: false for AllowGrayed and cbUnchecked for State are the initial values of
// FAllowGrayed and FState.
DGSE_PUBLISHED_CLASS(TCustomCheckBox, TButtonControl);
DGSE_PUBLISHED(TCustomCheckBox, "AllowGrayed", "bool", "false");
DGSE_PUBLISHED(TCustomCheckBox, "Caption", "AnsiString", "none");
DGSE_PUBLISHED(TCustomCheckBox, "Checked", "bool", "false");
DGSE_PUBLISHED(TCustomCheckBox, "ParentColor", "bool", "false");
DGSE_PUBLISHED(TCustomCheckBox, "State", "TCheckBoxState", "cbUnchecked");
DGSE_PUBLISHED(TCustomCheckBox, "TabStop", "bool", "true");

namespace {
// Pixels between the box and the caption.
constexpr int kCaptionGap = 4;
}  // namespace

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
  SetBounds(0, 0, 97, 17);
  SetColor(clBtnFace);
}

void TCustomCheckBox::SetState(TCheckBoxState Value) {
  // Stops a handler that sets the same state again from calling itself without end.
  if (FState == Value) return;
  FState = Value;
  Invalidate();
  // Comes last, with the new state already stored: the handler reads the new value, and nothing of
  // the box is touched after it returns.
  Click();
}

void TCustomCheckBox::Toggle() {
  // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked. A box the program set to
  // grayed leaves that state for checked even without AllowGrayed.
  switch (FState) {
    case cbUnchecked: SetState(FAllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
}

void TCustomCheckBox::WMGetDlgCode(TMessage& Message) { Message.Result = DLGC_BUTTON; }

TRect TCustomCheckBox::GetBoxRect() const {
  const int top = (GetClientHeight() - kBoxSize) / 2;
  return TRect(0, top, kBoxSize, top + kBoxSize);
}

TRect TCustomCheckBox::GetCaptionRect() {
  const TFontFace& face = TFontEngine::Get().Resolve(*GetFont());
  const AnsiString caption = ClassicLook::StripAccelerator(GetCaption());
  // Measured without the accelerator mark, as PaintWindow draws it, so that the focus frame fits
  // the visible text. A width of 40 gives a rectangle from 16 to 58.
  const int w = TFontEngine::Get().TextWidth(face, caption.view());
  const int x = kBoxSize + kCaptionGap;
  const int y = (GetClientHeight() - face.Height()) / 2;
  // One pixel of air round the text, where the focus frame goes.
  return TRect(x - 1, y - 1, x + w + 1, y + face.Height() + 1);
}

void TCustomCheckBox::PaintBox(TCanvas* ACanvas) {
  TRect r = GetBoxRect();
  ClassicLook::SunkenEdge(ACanvas, r);
  const bool enabled = IsEnabledOnForm();
  // A pushed, grayed or disabled box is filled with the face colour.
  const bool faceFill = GetPushed() || FState == cbGrayed || !enabled;
  ACanvas->GetBrush()->SetStyle(bsSolid);
  ACanvas->GetBrush()->SetColor(faceFill ? clBtnFace : clWindow);
  ACanvas->FillRect(r);
  if (FState == cbUnchecked) return;
  // The mark is gray for the third state and for a disabled box, so the two are told apart from a
  // checked one by colour alone.
  const TColor mark = (FState == cbGrayed || !enabled) ? clBtnShadow : clWindowText;
  ClassicLook::CheckMark(ACanvas, r.Left + 1, r.Top + 1, mark);
}

void TCustomCheckBox::PaintWindow(TCanvas* ACanvas) {
  PaintBox(ACanvas);
  ACanvas->SetFont(GetFont());
  const TRect cap = GetCaptionRect();
  // Adding 1 takes back the pixel of air that GetCaptionRect put round the text.
  ClassicLook::Text(ACanvas, cap.Left + 1, cap.Top + 1, ClassicLook::StripAccelerator(GetCaption()),
                    GetFont()->GetColor(), IsEnabledOnForm());
  if (Focused()) ClassicLook::FocusRect(ACanvas, cap);
}

}  // namespace dgse
