// TCustomEdit: messages to editing commands, and the painting.
//
// Dispatch map, in front of TWinControl's:
//   WM_CUT / WM_COPY / WM_PASTE / WM_CLEAR / WM_UNDO -> the clipboard commands
//   WM_KEYDOWN      -> DoKeyDown (OnKeyDown) -> HandleKey -> TLineEditor
//   WM_CHAR         -> DoKeyPress (OnKeyPress) -> TypeChar
//   WM_GETDLGCODE   -> DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL
//   WM_SETFOCUS     -> CM_ENTER (DoEnter: AutoSelect, OnEnter), caret starts
//   WM_KILLFOCUS    -> caret stops
//   WM_LBUTTONDOWN  -> focus (by mouse: no AutoSelect), caret to the point,
//                      then OnMouseDown; moves with the button held select
//   WM_LBUTTONDBLCLK-> selects the word under the mouse
// Every command ends in AfterEdit / AfterMove: OnChange when the text
// changed, then the caret is scrolled into view and shown.
#include "drawgridse/platform/stdctrls/TCustomEdit.h"

#include <algorithm>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TFont.h"
#include "drawgridse/platform/graphics/TFontEngine.h"

namespace dgse {

DGSE_PUBLISHED_CLASS(TCustomEdit, TWinControl);
DGSE_PUBLISHED(TCustomEdit, "AutoSelect", "bool", "true");
DGSE_PUBLISHED(TCustomEdit, "BorderStyle", "TBorderStyle", "bsSingle");
DGSE_PUBLISHED(TCustomEdit, "Color", "TColor", "clWindow");
DGSE_PUBLISHED(TCustomEdit, "ParentColor", "bool", "false");
DGSE_PUBLISHED(TCustomEdit, "Cursor", "TCursor", "crIBeam");
DGSE_PUBLISHED(TCustomEdit, "HideSelection", "bool", "true");
DGSE_PUBLISHED(TCustomEdit, "MaxLength", "int", "0");
DGSE_PUBLISHED(TCustomEdit, "ReadOnly", "bool", "false");
DGSE_PUBLISHED(TCustomEdit, "TabStop", "bool", "true");
DGSE_PUBLISHED(TCustomEdit, "Text", "AnsiString", "none");

namespace {

// Pixels between the client edge and the text, left and right.
constexpr int kTextMargin = 1;

}  // namespace

TCustomEdit::TCustomEdit(TComponent* AOwner)
    : TWinControl(AOwner), FEditor(std::make_unique<TLineEditor>(GetFont())), FCaret(this) {
  SetBounds(0, 0, 121, 21);
  SetTabStop(true);
  SetBorderStyle(bsSingle);
  SetColor(clWindow);
  SetCursor(crIBeam);
}

TCustomEdit::~TCustomEdit() = default;

void TCustomEdit::Dispatch(void* Message) {
  TMessage& m = *static_cast<TMessage*>(Message);
  switch (m.Msg) {
    case WM_CUT: CutToClipboard(); return;
    case WM_COPY: CopyToClipboard(); return;
    case WM_PASTE: PasteFromClipboard(); return;
    case WM_CLEAR: ClearSelection(); return;
    case WM_UNDO: Undo(); return;
    default: TWinControl::Dispatch(Message); return;
  }
}

// --- Text and change ----------------------------------------------------------

AnsiString TCustomEdit::GetTextBuf() const { return FEditor->GetText(); }

void TCustomEdit::SetTextBuf(const AnsiString& Value) {
  FEditor->SetText(Value);
  FModified = false;
  FEditor->ScrollCaretIntoView(GetTextArea().Width());
  TControlRef self(this);
  Perform(CM_TEXTCHANGED, 0, 0);
  if (self) Change();
}

void TCustomEdit::Change() { OnChange(this); }

bool TCustomEdit::AfterEdit(bool TextChanged) {
  if (TextChanged) {
    FModified = true;
    TControlRef self(this);
    Change();
    if (!self) return false;
  }
  AfterMove();
  return true;
}

void TCustomEdit::AfterMove() {
  FEditor->ScrollCaretIntoView(GetTextArea().Width());
  FCaret.Restart();
  Invalidate();
}

void TCustomEdit::SetHideSelection(bool Value) {
  if (FHideSelection == Value) return;
  FHideSelection = Value;
  Invalidate();
}

// --- Selection ---------------------------------------------------------------------

void TCustomEdit::SetSelStart(int Value) {
  FEditor->SetSelection(Value, 0);
  AfterMove();
}

void TCustomEdit::SetSelLength(int Value) {
  FEditor->SetSelection(FEditor->GetSelStart(), Value);
  AfterMove();
}

void TCustomEdit::SetSelText(const AnsiString& Value) { AfterEdit(FEditor->ReplaceSelection(Value)); }

void TCustomEdit::SelectAll() {
  FEditor->SelectAll();
  AfterMove();
}

void TCustomEdit::ClearSelection() {
  if (CanEdit()) AfterEdit(FEditor->DeleteSelection());
}

// --- Clipboard and undo ---------------------------------------------------------------

void TCustomEdit::CopyToClipboard() { FEditor->CopyToClipboard(); }

void TCustomEdit::CutToClipboard() {
  if (CanEdit()) AfterEdit(FEditor->CutToClipboard());
}

void TCustomEdit::PasteFromClipboard() {
  if (CanEdit()) AfterEdit(FEditor->PasteFromClipboard());
}

void TCustomEdit::Undo() {
  if (CanEdit()) AfterEdit(FEditor->Undo());
}

// --- Keyboard ------------------------------------------------------------------------

bool TCustomEdit::HandleKey(Word Key, TShiftState Shift) {
  // A one-line edit moves by Up and Down as by Left and Right.
  if (Key == VK_UP) Key = VK_LEFT;
  if (Key == VK_DOWN) Key = VK_RIGHT;
  switch (FEditor->HandleKey(Key, Shift, FReadOnly)) {
    case lkNotHandled: return false;
    case lkMoved: AfterMove(); return true;
    case lkChanged: AfterEdit(true); return true;
  }
  return false;
}

void TCustomEdit::WMKeyDown(TMessage& Message) {
  if (DoKeyDown(Message)) return;
  const Word key = static_cast<Word>(Message.WParam);
  if (!HandleKey(key, KeyDataToShiftState(Message.LParam))) DefaultHandler(&Message);
}

void TCustomEdit::WMChar(TMessage& Message) {
  if (DoKeyPress(Message)) return;
  // Control characters (Backspace, Ctrl+letters) were handled as keys.
  const unsigned char ch = static_cast<unsigned char>(Message.WParam);
  if (ch < 32 || ch == 127 || !CanEdit()) return;
  AfterEdit(FEditor->TypeChar(static_cast<char>(ch)));
}

// An input method's composition is shown at the caret; its commit is one
// change, however many characters it brings.
void TCustomEdit::WMImeComposition(TMessage& Message) {
  AnsiString text;
  int caret = 0;
  if (!Application->GetImeText(Message.WParam, text, caret)) return;
  if (Message.LParam & GCS_RESULTSTR) {
    FEditor->SetComposition(AnsiString(), 0);
    if (CanEdit()) AfterEdit(FEditor->TypeText(text.view()));
    else AfterMove();
    return;
  }
  FEditor->SetComposition(CanEdit() ? text : AnsiString(), caret);
  AfterMove();
}

void TCustomEdit::WMGetDlgCode(TMessage& Message) {
  Message.Result = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
}

// --- Focus -------------------------------------------------------------------------------

void TCustomEdit::DoEnter() {
  if (FAutoSelect && !FFocusingByMouse) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::WMSetFocus(TMessage& Message) {
  TControlRef self(this);
  TWinControl::WMSetFocus(Message);
  // An OnEnter handler may have moved the focus on already.
  if (self && Focused()) FCaret.Start();
}

void TCustomEdit::WMKillFocus(TMessage& Message) {
  FSelecting = false;
  FEditor->SetComposition(AnsiString(), 0);
  FCaret.Stop();
  TWinControl::WMKillFocus(Message);
}

// --- Mouse -----------------------------------------------------------------------------------

void TCustomEdit::WMLButtonDown(TMessage& Message) {
  TControlRef self(this);
  if (!Focused() && CanFocus()) {
    TFlagGuard byMouse(this, FFocusingByMouse);
    SetFocus();
    if (!self) return;
  }
  const int x = GET_X_LPARAM(Message.LParam) - GetTextArea().Left;
  if (Message.WParam & MK_SHIFT) FEditor->Drag(x);
  else FEditor->Click(x);
  FSelecting = true;
  AfterMove();
  TWinControl::WMLButtonDown(Message);
}

void TCustomEdit::WMLButtonDblClk(TMessage& Message) {
  FSelecting = false;
  FEditor->SelectWordAt(GET_X_LPARAM(Message.LParam) - GetTextArea().Left);
  AfterMove();
  TWinControl::WMLButtonDblClk(Message);
}

void TCustomEdit::WMMouseMove(TMessage& Message) {
  if (FSelecting && (Message.WParam & MK_LBUTTON)) {
    FEditor->Drag(GET_X_LPARAM(Message.LParam) - GetTextArea().Left);
    AfterMove();
  } else {
    FSelecting = false;
  }
  TWinControl::WMMouseMove(Message);
}

// --- Layout and painting -------------------------------------------------------------------

void TCustomEdit::CMFontChanged(TMessage& Message) {
  FEditor->FontChanged();
  FEditor->ScrollCaretIntoView(GetTextArea().Width());
  TWinControl::CMFontChanged(Message);
}

void TCustomEdit::Resize() {
  FEditor->ScrollCaretIntoView(GetTextArea().Width());
  TWinControl::Resize();
}

TRect TCustomEdit::GetTextArea() const {
  const TRect c = GetClientRect();
  return TRect(kTextMargin, 0, std::max(kTextMargin, c.Right - kTextMargin), c.Bottom);
}

int TCustomEdit::GetTextTop() const {
  const int th = TFontEngine::Get().Resolve(*GetFont()).Height();
  const int ch = GetClientHeight();
  // The text sits one pixel below the top edge, as the original's; a box too
  // low for that centres it.
  return ch >= th + 2 ? 1 : std::max(0, (ch - th) / 2);
}

void TCustomEdit::PaintWindow(TCanvas* ACanvas) {
  ACanvas->SetFont(GetFont());
  const bool focused = Focused();
  const TLineEditorColors colors{IsEnabledOnForm() ? GetFont()->GetColor() : clGrayText, GetColor(),
                                 clHighlightText, clHighlight};
  FEditor->Paint(ACanvas, GetTextArea(), GetTextTop(), colors, focused || !FHideSelection, FCaret.GetVisible());
  if (focused) ReportCaret();
}

// The input method's candidate window opens at the caret.
void TCustomEdit::ReportCaret() {
  const int x = GetTextArea().Left - FEditor->GetScrollX() + FEditor->GetCaretX();
  const int top = GetTextTop();
  const int h = TFontEngine::Get().Resolve(*GetFont()).Height();
  const TPoint o = GetClientFormOffset();
  Application->SetTextInputRect(GetParentForm(), TRect(o.x + x, o.y + top, o.x + x + 1, o.y + top + h));
}

}  // namespace dgse
