#pragma once
// TCustomComboBox: a text box with a list of items to choose from.
//
// Styles: csDropDown (an edit and a drop-down list), csDropDownList (the
// chosen item's text and a drop-down list), csSimple (an edit above a list
// that is always shown); the owner-draw styles are kept as given and behave
// as csDropDownList (items are drawn as text).
//
// The drop-down list opens by a press on the box (on the button in
// csDropDown), F4 or Alt+Down; while it is open Up/Down/PageUp/PageDown
// (and Home/End without an edit) move its selection, the mouse marks the
// item under it, and it closes on Return (taking the marked item), Escape,
// a choice by mouse, a press anywhere else, or the loss of the focus. While
// it is closed, Up/Down (PageUp/PageDown; Home/End without an edit) move
// the selection, and a typed letter without an edit selects the next item
// starting with it.
//
// Events: OnChange when the user changes the selection (after OnClick) or
// types in the edit; never for changes by the program (ItemIndex, Text,
// Items). OnDropDown before the list opens, OnCloseUp after it closed.
//
// ItemIndex: setting it shows the item's text (-1, or an index out of
// range, clears it). Typing in the edit selects nothing (-1) while the list
// is closed and the first item starting with the text while it is open.
// Setting Text selects the item with exactly that text, if any. When items
// come or go the selection follows its item; emptying the list empties the
// box.
//
// Height: except in csSimple, the box is as high as its font asks (the
// font's height + 8, 21 pixels for an 8-point font), whatever height it is
// given.
#include <memory>

#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/controls/TWinControl.h"
#include "drawgridse/platform/core/ComboBoxStyle.h"
#include "drawgridse/platform/core/TStrings.h"
#include "drawgridse/platform/stdctrls/TCaretBlink.h"
#include "drawgridse/platform/stdctrls/TLineEditor.h"

namespace dgse {

class TComboListBox;
class TStringList;

class TCustomComboBox : public TWinControl {
public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  // --- Properties ------------------------------------------------------------
  TComboBoxStyle GetStyle() const { return FStyle; }
  virtual void SetStyle(TComboBoxStyle Value);
  TStrings* GetItems() const;
  // Copies Value's strings (and objects).
  void SetItems(TStrings* Value);
  int GetItemIndex() const { return FItemIndex; }
  void SetItemIndex(int Value);
  bool GetSorted() const { return FSorted; }
  // Sorting keeps the selected item selected (at its new index).
  void SetSorted(bool Value);
  // Rows the drop-down list shows at most (at least 1).
  int GetDropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int Value);
  bool GetDroppedDown() const { return FDroppedDown; }
  void SetDroppedDown(bool Value);
  // The limit of the edit part (0: none).
  int GetMaxLength() const { return FEditor->GetMaxLength(); }
  void SetMaxLength(int Value) { FEditor->SetMaxLength(Value); }

  // --- Edit part -------------------------------------------------------------
  int GetSelStart() const { return FEditor->GetSelStart(); }
  int GetSelLength() const { return FEditor->GetSelLength(); }
  AnsiString GetSelText() const { return FEditor->GetSelText(); }
  void SelectAll();
  bool GetCaretVisible() const { return FCaret.GetVisible(); }

  // --- Geometry ----------------------------------------------------------------
  bool HasEdit() const { return FStyle == csDropDown || FStyle == csSimple; }
  int GetItemHeight() const;
  // The height of the box: font height + 8.
  int GetBoxHeight() const;
  // The drop-down button (empty in csSimple) and the text area.
  TRect GetButtonRect() const;
  TRect GetTextArea() const;
  // The list: the popup while the combo is dropped down, the list of a
  // simple combo; null otherwise.
  TComboListBox* GetListBox() const;

  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

protected:
  virtual void Change();
  virtual void DropDown();
  virtual void CloseUp();

  AnsiString GetTextBuf() const override;
  void SetTextBuf(const AnsiString& Value) override;
  bool GetFocusOnClick() const override { return true; }
  void DoEnter() override;
  void Resize() override;
  void PaintWindow(TCanvas* ACanvas) override;
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;

  void WMKeyDown(TMessage& Message) override;
  void WMSysKeyDown(TMessage& Message) override;
  void WMChar(TMessage& Message) override;
  void WMImeComposition(TMessage& Message) override;
  void WMGetDlgCode(TMessage& Message) override;
  void WMSetFocus(TMessage& Message) override;
  void WMKillFocus(TMessage& Message) override;
  void WMLButtonDown(TMessage& Message) override;
  void WMLButtonDblClk(TMessage& Message) override;
  void WMLButtonUp(TMessage& Message) override;
  void WMMouseMove(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  void CMEnabledChanged(TMessage& Message) override;

private:
  friend class TComboListBox;
  // Called by the list.
  void ListPressedOutside() { CloseList(false); }
  void ListChoose(int Index);
  void ListButtonReleased();

  // The drop-down state changes only here.
  void OpenList();
  void CloseList(bool TakeHot);

  // The user picked Index: shown, then OnClick and OnChange. False when a
  // handler destroyed the combo.
  bool SelectByUser(int Index);
  // Moves the selection as a key does (clipped; nothing without items).
  void StepSelection(int Delta, bool ToEnd = false);
  void SelectByLetter(char Ch);
  void ShowItem(int Index);
  void ItemsChanged(TObject* Sender);
  // Sets the selection without showing it; keeps the selected text for
  // ItemsChanged.
  void SetIndexOnly(int Index);
  // The index of Text nearest to Near, -1 when it is not there.
  int FindMoved(const AnsiString& Text, int Near) const;
  void EditChanged(bool TextChanged);
  int PrefixMatch(const AnsiString& Text) const;
  bool HandleComboKey(Word Key, TShiftState Shift);
  void PlaceSimpleList();
  void UpdateCaret();
  void PaintButton(TCanvas* ACanvas);
  void PaintText(TCanvas* ACanvas);

  TComboBoxStyle FStyle = csDropDown;
  TStringList* FItems;
  int FItemIndex = -1;
  AnsiString FSelectedText;  // the text of the selected item, as it was selected
  bool FSorted = false;
  int FDropDownCount = 8;
  bool FDroppedDown = false;
  bool FButtonDown = false;
  bool FFocusingByMouse = false;
  bool FSelecting = false;  // a left-button drag in the edit part
  TControlRef FList;        // the popup, made on the first drop-down
  TControlRef FSimpleList;  // the list of csSimple
  std::unique_ptr<TLineEditor> FEditor;
  TCaretBlink FCaret;
};

}  // namespace dgse
