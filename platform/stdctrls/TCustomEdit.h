#pragma once
// TCustomEdit: the one-line text edit of the class library.
//
// The text, caret, selection and undo live in a TLineEditor; this class
// turns messages into its commands and paints it in the classic sunken look
// (BorderStyle bsSingle gives the two-pixel 3D edge, Color the background,
// Font the text). OnChange fires after every change of the text, by the user
// or by the program (setting the same text again is no change).
//
// Keys (WM_KEYDOWN, after OnKeyDown has had its say):
//   Left/Right (Up/Down alike), Home/End   caret; Shift extends, Ctrl by words
//   Backspace, Delete                      delete (Shift+Delete cuts)
//   Ctrl+A / Ctrl+C, Ctrl+Insert           select all / copy
//   Ctrl+X / Ctrl+V, Shift+Insert          cut / paste
//   Ctrl+Z                                 undo
// Characters arrive as WM_CHAR (after OnKeyPress), one byte each: every
// byte from 32 up but 127 is typed, the bytes of a UTF-8 character together.
// An input method's composition (WM_IME_COMPOSITION) shows at the caret,
// underlined, and its committed text is typed as one change; the candidate
// window is placed at the caret. ReadOnly keeps everything but moving, selecting and copying.
// WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR and WM_UNDO do what their names say.
#include <memory>

#include "drawgridse/platform/controls/TWinControl.h"
#include "drawgridse/platform/stdctrls/TCaretBlink.h"
#include "drawgridse/platform/stdctrls/TLineEditor.h"

namespace dgse {

class TCustomEdit : public TWinControl {
public:
  explicit TCustomEdit(TComponent* AOwner);
  ~TCustomEdit() override;

  void Dispatch(void* Message) override;

  // --- Properties ----------------------------------------------------------
  // 0: no limit. A limit below the current length cuts nothing; it only
  // stops the user from typing or pasting more.
  int GetMaxLength() const { return FEditor->GetMaxLength(); }
  void SetMaxLength(int Value) { FEditor->SetMaxLength(Value); }
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value) { FReadOnly = Value; }
  // Set by every change the user makes; cleared when the program sets Text.
  bool GetModified() const { return FModified; }
  void SetModified(bool Value) { FModified = Value; }
  // Selects the whole text when the focus arrives other than by a click.
  bool GetAutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool Value) { FAutoSelect = Value; }
  // Hides the selection while the edit does not have the focus.
  bool GetHideSelection() const { return FHideSelection; }
  void SetHideSelection(bool Value);

  // --- Selection -------------------------------------------------------------
  int GetSelStart() const { return FEditor->GetSelStart(); }
  // Puts the caret at Value and clears the selection.
  void SetSelStart(int Value);
  int GetSelLength() const { return FEditor->GetSelLength(); }
  // Selects Value characters from SelStart.
  void SetSelLength(int Value);
  AnsiString GetSelText() const { return FEditor->GetSelText(); }
  // Replaces the selection as typing would (fires OnChange, sets Modified).
  void SetSelText(const AnsiString& Value);
  void SelectAll();
  void ClearSelection();

  // --- Clipboard and undo ----------------------------------------------------------
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void Undo();
  bool GetCanUndo() const { return FEditor->CanUndo(); }
  void ClearUndo() { FEditor->ClearUndo(); }
  void Clear() { SetText(AnsiString()); }

  // The caret is painted now (focused, in the shown half of its blink).
  bool GetCaretVisible() const { return FCaret.GetVisible(); }
  // Pixels the text is scrolled to the left (long texts follow the caret).
  int GetScrollOffset() const { return FEditor->GetScrollX(); }

  TNotifyEvent OnChange;

protected:
  virtual void Change();

  AnsiString GetTextBuf() const override;
  void SetTextBuf(const AnsiString& Value) override;
  bool GetFocusOnClick() const override { return true; }
  void DoEnter() override;
  void Resize() override;
  void PaintWindow(TCanvas* ACanvas) override;

  void WMKeyDown(TMessage& Message) override;
  void WMChar(TMessage& Message) override;
  void WMImeComposition(TMessage& Message) override;
  void WMGetDlgCode(TMessage& Message) override;
  void WMSetFocus(TMessage& Message) override;
  void WMKillFocus(TMessage& Message) override;
  void WMLButtonDown(TMessage& Message) override;
  void WMLButtonDblClk(TMessage& Message) override;
  void WMMouseMove(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;

  // The area the text is drawn and scrolled in (client coordinates).
  TRect GetTextArea() const;
  int GetTextTop() const;

private:
  // Runs after every command: the change event when the text changed, then
  // the caret is scrolled into view and shown. False when the change handler
  // destroyed the control.
  bool AfterEdit(bool TextChanged);
  void AfterMove();
  void ReportCaret();
  bool HandleKey(Word Key, TShiftState Shift);
  bool CanEdit() const { return !FReadOnly; }

  std::unique_ptr<TLineEditor> FEditor;
  TCaretBlink FCaret;
  bool FReadOnly = false;
  bool FModified = false;
  bool FAutoSelect = true;
  bool FHideSelection = true;
  bool FFocusingByMouse = false;
  bool FSelecting = false;  // a left-button drag extends the selection
};

}  // namespace dgse
