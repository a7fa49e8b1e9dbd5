// TCustomComboBox: items and selection, the edit part, the drop-down state
// and the painting.
//
// Dispatch map, in front of TWinControl's:
//   WM_KEYDOWN     -> DoKeyDown (OnKeyDown) -> HandleComboKey: drop-down keys
//                     and selection moves; the rest to the edit part
//   WM_SYSKEYDOWN  -> Alt+Down / Alt+Up open or close the list
//   WM_CHAR        -> typed into the edit part, or selects by first letter
//   WM_GETDLGCODE  -> DLGC_WANTARROWS | DLGC_WANTCHARS, plus
//                     DLGC_WANTALLKEYS while dropped down (Return, Escape)
//   WM_LBUTTONDOWN -> focus; on the button (anywhere without an edit) the
//                     list opens, else the caret goes to the point
//   WM_KILLFOCUS   -> the list closes
//
// Drop-down state: OpenList and CloseList are the only places that change
// FDroppedDown. The list (TComboListBox) reports to ListChoose,
// ListPressedOutside and ListButtonReleased.
//
// User changes: SelectByUser (OnClick, then OnChange) and EditChanged
// (OnChange). Program changes go through ShowItem and fire nothing.
#include "drawgridse/platform/stdctrls/TCustomComboBox.h"

#include <algorithm>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/core/TStringList.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TFontEngine.h"
#include "drawgridse/platform/stdctrls/ClassicLook.h"
#include "drawgridse/platform/stdctrls/TComboListBox.h"

namespace dgse {

// The defaults below have to agree with what the constructor sets: clWindow for Color and true for
// TabStop are its SetColor and SetTabStop calls.
DGSE_PUBLISHED_CLASS(TCustomComboBox, TWinControl);
DGSE_PUBLISHED(TCustomComboBox, "Color", "TColor", "clWindow");
DGSE_PUBLISHED(TCustomComboBox, "DropDownCount", "int", "8");
DGSE_PUBLISHED(TCustomComboBox, "ItemIndex", "int", "-1");
DGSE_PUBLISHED(TCustomComboBox, "Items", "TStrings", "none");
DGSE_PUBLISHED(TCustomComboBox, "MaxLength", "int", "0");
DGSE_PUBLISHED(TCustomComboBox, "ParentColor", "bool", "false");
DGSE_PUBLISHED(TCustomComboBox, "Sorted", "bool", "false");
DGSE_PUBLISHED(TCustomComboBox, "Style", "TComboBoxStyle", "csDropDown");
DGSE_PUBLISHED(TCustomComboBox, "TabStop", "bool", "true");
DGSE_PUBLISHED(TCustomComboBox, "Text", "AnsiString", "none");

namespace {
// The drop-down button's width, that of a scroll bar.
constexpr int kButtonWidth = 16;
// The box is this much higher than its font.
constexpr int kBoxPadding = 8;
// Width of the sunken edge on each side; the button and the text area are set in by it.
constexpr int kEdge = 2;
}  // namespace

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TWinControl(AOwner),
      FItems(new TStringList),
      FEditor(std::make_unique<TLineEditor>(GetFont())),
      FCaret(this) {
  // From here on changes of the items reach ItemsChanged, which keeps FItemIndex and FSelectedText
  // in step with them.
  FItems->OnChange = TNotifyEvent(this, &TCustomComboBox::ItemsChanged);
  // OnClick reports a change of the selection, not a click on the box.
  SetControlStyle(GetControlStyle() >> csClickEvents);
  SetTabStop(true);
  SetColor(clWindow);
  // The height given here gives way to the font's in SetBounds, unless the style is csSimple.
  SetBounds(0, 0, 145, 21);
}

TCustomComboBox::~TCustomComboBox() {
  // The lists read the items through the combo, so they go first, while FItems is still there.
  // Either may be null, which delete accepts.
  delete FList.Get();
  delete FSimpleList.Get();
  // Unhooked before the delete, so no change notice from the dying list can reach a half destroyed
  // combo.
  FItems->OnChange = nullptr;
  delete FItems;
}

// --- Geometry ------------------------------------------------------------------

int TCustomComboBox::GetItemHeight() const { return TFontEngine::Get().Resolve(*GetFont()).Height(); }
int TCustomComboBox::GetBoxHeight() const { return GetItemHeight() + kBoxPadding; }

void TCustomComboBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // Except for csSimple the caller's height is ignored. That is why SetStyle and CMFontChanged can
  // pass the present bounds and still get the right height.
  if (FStyle != csSimple) AHeight = GetBoxHeight();
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

TRect TCustomComboBox::GetButtonRect() const {
  if (FStyle == csSimple) return TRect();
  const int right = GetWidth() - kEdge;
  // At 145 x 21 the button runs from 127 to 143 across and from 2 to 19 down. In a very narrow box
  // its left edge stops at the frame.
  return TRect(std::max(kEdge, right - kButtonWidth), kEdge, right, GetHeight() - kEdge);
}

TRect TCustomComboBox::GetTextArea() const {
  const int boxHeight = FStyle == csSimple ? GetBoxHeight() : GetHeight();
  const int right = FStyle == csSimple ? GetWidth() - kEdge : GetButtonRect().Left;
  // One pixel inside the edge and the button: at 145 x 21 this is 3 to 126 across and 3 to 18
  // down. For csSimple only the box at the top counts, not the list below it.
  return TRect(kEdge + 1, kEdge + 1, std::max(kEdge + 1, right - 1), boxHeight - kEdge - 1);
}

// Null means no list is showing. A closed popup object is kept in FList for the next opening but
// is not returned here, so callers may take a result as a list on screen.
TComboListBox* TCustomComboBox::GetListBox() const {
  if (FStyle == csSimple) return FSimpleList.As<TComboListBox>();
  return FDroppedDown ? FList.As<TComboListBox>() : nullptr;
}

void TCustomComboBox::Resize() {
  PlaceSimpleList();
  // The width is one less because the edit's text begins one pixel inside the text area; PaintText
  // and the mouse code use the same inset.
  FEditor->ScrollCaretIntoView(GetTextArea().Width() - 1);
  TWinControl::Resize();
}

void TCustomComboBox::PlaceSimpleList() {
  TComboListBox* list = FSimpleList.As<TComboListBox>();
  if (!list) return;
  // The list gets what the box leaves: a combo 150 high with a box of 21 has a list of 129.
  list->SetBounds(0, GetBoxHeight(), GetWidth(), std::max(0, GetHeight() - GetBoxHeight()));
  list->SetHotIndex(FItemIndex);
}

// --- Properties -------------------------------------------------------------------

void TCustomComboBox::SetStyle(TComboBoxStyle Value) {
  if (FStyle == Value) return;
  // The popup closes while the old style still holds, since OpenList, GetListBox and ListChoose
  // all go by FStyle.
  CloseList(false);
  // Read before the style changes, because the text comes from the edit or from the selected item
  // depending on the style.
  const AnsiString text = GetText();
  FStyle = Value;
  if (HasEdit()) FEditor->SetText(text);
  if (FStyle == csSimple && !FSimpleList) {
    auto* list = new TComboListBox(this, false);
    FSimpleList = list;
    list->SetParent(this);
  } else if (FStyle != csSimple && FSimpleList) {
    delete FSimpleList.Get();
    FSimpleList.Reset();
  }
  // Applies the new style's height rule to the present bounds.
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
  PlaceSimpleList();
  UpdateCaret();
  Invalidate();
}

TStrings* TCustomComboBox::GetItems() const { return FItems; }

void TCustomComboBox::SetItems(TStrings* Value) {
  // The contents are taken over and FItems itself stays, with its OnChange link. Null and the own
  // list are ignored.
  if (Value && Value != FItems) FItems->Assign(Value);
}

void TCustomComboBox::SetIndexOnly(int Index) {
  // Index and text are set together, as ItemsChanged compares the two to notice that the selected
  // item moved. The edit, the list and the events are left alone; Index must be valid or -1.
  FItemIndex = Index;
  FSelectedText = Index >= 0 ? FItems->Get(Index) : AnsiString();
}

int TCustomComboBox::FindMoved(const AnsiString& Text, int Near) const {
  int best = -1;
  for (int i = 0; i < FItems->GetCount(); ++i)
    if (FItems->Get(i) == Text && (best < 0 || std::abs(i - Near) < std::abs(best - Near))) best = i;
  return best;
}

void TCustomComboBox::ItemsChanged(TObject*) {
  const int count = FItems->GetCount();
  if (count == 0) {
    // Emptying the list empties the box too, as the original's reset does.
    SetIndexOnly(-1);
    FEditor->SetText(AnsiString());
  } else if (FItemIndex >= 0 && (FItemIndex >= count || FItems->Get(FItemIndex) != FSelectedText)) {
    // The selection follows its item when items before it come or go; an
    // item that went away takes the selection (and, shown, its text) along.
    const AnsiString lost = FSelectedText;
    // With "b" selected at 1, an insertion at 0 leaves another text at 1, and the search finds "b"
    // at 2. No event is fired, as the user chose nothing.
    SetIndexOnly(FindMoved(lost, FItemIndex));
    // The edit is emptied only while it still shows the lost item; text typed since then stays.
    if (FItemIndex < 0 && HasEdit() && FEditor->GetText() == lost) FEditor->SetText(AnsiString());
  }
  if (TComboListBox* list = GetListBox()) {
    // Setting the top to its own value applies the limits again, which matters when items were
    // removed.
    list->SetTopIndex(list->GetTopIndex());
    // An open popup keeps its hot row, held to the last item; an empty list gives -1. A simple
    // list marks the selection instead.
    list->SetHotIndex(FDroppedDown ? std::min(list->GetHotIndex(), count - 1) : FItemIndex);
    list->Invalidate();
  }
  Invalidate();
}

void TCustomComboBox::SetItemIndex(int Value) {
  // Out of range means no selection, without an error.
  if (Value < -1 || Value >= FItems->GetCount()) Value = -1;
  if (Value == FItemIndex) return;
  ShowItem(Value);
}

void TCustomComboBox::ShowItem(int Index) {
  // The way for program changes: selection, edit text and list mark change together and no event
  // fires. SelectByUser adds the events on top.
  SetIndexOnly(Index);
  if (HasEdit()) {
    FEditor->SetText(Index >= 0 ? FItems->Get(Index) : AnsiString());
    if (Focused()) FEditor->SelectAll();
  }
  if (TComboListBox* list = GetListBox()) list->SetHotIndex(Index);
  Invalidate();
}

void TCustomComboBox::SetSorted(bool Value) {
  if (FSorted == Value) return;
  FSorted = Value;
  const bool selected = FItemIndex >= 0;
  // The text is taken before the sort, since positions change and the old index would then name
  // another item.
  const AnsiString text = selected ? FItems->Get(FItemIndex) : AnsiString();
  FItems->SetSorted(Value);
  if (selected) ShowItem(FItems->IndexOf(text));
  Invalidate();
}

// Stored as given; OpenList and HandleComboKey raise anything below 1 to 1 when they use it.
void TCustomComboBox::SetDropDownCount(int Value) { FDropDownCount = Value; }

void TCustomComboBox::SetDroppedDown(bool Value) {
  if (Value) OpenList();
  else CloseList(false);
}

void TCustomComboBox::SelectAll() {
  FEditor->SelectAll();
  Invalidate();
}

// --- Text ---------------------------------------------------------------------------

AnsiString TCustomComboBox::GetTextBuf() const {
  if (HasEdit()) return FEditor->GetText();
  return FItemIndex >= 0 ? FItems->Get(FItemIndex) : AnsiString();
}

void TCustomComboBox::SetTextBuf(const AnsiString& Value) {
  const int match = FItems->IndexOf(Value);
  // With an edit any text is kept and the selection becomes the matching item or none. Without
  // one, text that matches no item clears the selection.
  if (HasEdit()) {
    FEditor->SetText(Value);
    SetIndexOnly(match);
    if (TComboListBox* list = GetListBox()) list->SetHotIndex(match);
  } else {
    ShowItem(match);
  }
  Perform(CM_TEXTCHANGED, 0, 0);
}

int TCustomComboBox::PrefixMatch(const AnsiString& Text) const {
  // An empty prefix would match the first item, so it is turned away.
  if (Text.IsEmpty()) return -1;
  const AnsiString prefix = UpperCase(Text);
  for (int i = 0; i < FItems->GetCount(); ++i)
    if (UpperCase(FItems->Get(i)).view().starts_with(prefix.view())) return i;
  return -1;
}

// --- User changes ---------------------------------------------------------------------

void TCustomComboBox::Change() { OnChange(this); }
void TCustomComboBox::DropDown() { OnDropDown(this); }
void TCustomComboBox::CloseUp() { OnCloseUp(this); }

bool TCustomComboBox::SelectByUser(int Index) {
  // The same index is still a change when the edit shows something else. Typing "ap" in an open
  // list may select "apple" while the edit keeps "ap"; choosing "apple" then has to complete the
  // text and fire the events.
  const bool shown = Index == FItemIndex && (!HasEdit() || FEditor->GetText() == FItems->Get(Index));
  if (shown) return true;
  ShowItem(Index);
  TControlRef self(this);
  Click();
  // A handler may destroy the combo. False tells the caller that it is gone and that no member may
  // be touched any more.
  if (!self) return false;
  Change();
  return static_cast<bool>(self);
}

void TCustomComboBox::StepSelection(int Delta, bool ToEnd) {
  const int count = FItems->GetCount();
  if (count == 0) return;
  TComboListBox* list = GetListBox();
  // While the list is open the step starts at the hot row, which the mouse may have moved away
  // from the selection.
  const int from = FDroppedDown && list ? list->GetHotIndex() : FItemIndex;
  int target = 0;
  // With nothing marked, a step in either direction lands on the first item. Otherwise it stops at
  // the ends: from 8 of 10 items, a page of 7 down gives 9.
  if (ToEnd) target = Delta < 0 ? 0 : count - 1;
  else target = from < 0 ? 0 : std::clamp(from + Delta, 0, count - 1);
  // Marked here as well, because SelectByUser returns early when the item is already shown and
  // would leave the hot row where it was.
  if (list) list->SetHotIndex(target);
  SelectByUser(target);
}

void TCustomComboBox::SelectByLetter(char Ch) {
  const int count = FItems->GetCount();
  const AnsiString letter = UpperCase(AnsiString(Ch));
  for (int k = 1; k <= count; ++k) {
    // The search starts after the selection and wraps round to it last. With 5 items and 3
    // selected the order is 4, 0, 1, 2, 3; with none selected it starts at 0. An empty list never
    // gets here, so the remainder has no zero divisor.
    const int i = (std::max(FItemIndex, -1) + k + count) % count;
    const AnsiString item = FItems->Get(i);
    if (!item.IsEmpty() && UpperCase(item.SubString(1, 1)) == letter) {
      if (TComboListBox* list = GetListBox()) list->SetHotIndex(i);
      SelectByUser(i);
      return;
    }
  }
}

void TCustomComboBox::EditChanged(bool TextChanged) {
  TControlRef self(this);
  // False means that only the caret or the marked range moved: no event fires, but the scrolling
  // and repainting below are still needed.
  if (TextChanged) {
    // The list follows the typed text while it is open; closed, nothing is
    // selected any more, as in the original.
    SetIndexOnly(FDroppedDown ? PrefixMatch(FEditor->GetText()) : -1);
    if (TComboListBox* list = GetListBox()) list->SetHotIndex(FItemIndex);
    Change();
    if (!self) return;
  }
  FEditor->ScrollCaretIntoView(GetTextArea().Width() - 1);
  // Shows the caret at its new place at once, whatever the phase of the blink was.
  FCaret.Restart();
  Invalidate();
}

// --- Drop-down state ------------------------------------------------------------------

void TCustomComboBox::OpenList() {
  if (FDroppedDown || FStyle == csSimple) return;
  TForm* form = GetParentForm();
  // Tested before the event, so OnDropDown does not fire for a box that cannot open.
  if (!form || !IsVisibleOnForm() || !IsEnabledOnForm()) return;
  TControlRef self(this);
  // The handler may fill the items, so the rows are counted and the list is placed only
  // afterwards. It may also destroy the combo or open the list itself, hence the second test.
  DropDown();
  if (!self || FDroppedDown) return;
  auto* list = FList.As<TComboListBox>();
  if (!list) {
    list = new TComboListBox(this, true);
    FList = list;
  }
  // An empty list still opens with one row. With a DropDownCount of 8, 3 items give 3 rows and 30
  // give 8.
  const int rows = std::clamp(FItems->GetCount(), 1, std::max(1, FDropDownCount));
  list->PlaceUnder(this, rows);
  list->BringToFront();
  list->SetVisible(true);
  FDroppedDown = true;
  int hot = FItemIndex;
  if (hot < 0 && HasEdit()) hot = PrefixMatch(FEditor->GetText());
  // Puts the item near the middle: item 10 in 8 rows asks for top 6. SetTopIndex limits the value,
  // so -1 simply shows the start of the list.
  list->SetTopIndex(hot - rows / 2);
  list->SetHotIndex(hot);
  list->SetMouseCapture(true);
  Invalidate();
}

void TCustomComboBox::CloseList(bool TakeHot) {
  if (!FDroppedDown) return;
  // Cleared before anything that can run handlers, so a nested call returns at once and OnCloseUp
  // fires once per closing.
  FDroppedDown = false;
  FButtonDown = false;
  auto* list = FList.As<TComboListBox>();
  // Read before the list is put away, as SelectByUser below needs it.
  const int hot = list ? list->GetHotIndex() : -1;
  if (list) {
    list->SetMouseCapture(false);
    list->SetVisible(false);
    // Takes the popup off the form but keeps the object; PlaceUnder gives it a parent again at the
    // next opening.
    list->SetParent(nullptr);
  }
  Invalidate();
  TControlRef self(this);
  // The choice is reported before the closing: OnClick, OnChange, then OnCloseUp. When a handler
  // destroyed the combo, SelectByUser returns false and nothing more may run.
  if (TakeHot && hot >= 0 && !SelectByUser(hot)) return;
  if (self) CloseUp();
}

void TCustomComboBox::ListChoose(int Index) {
  if (FStyle == csSimple) {
    SelectByUser(Index);
    return;
  }
  // CloseList takes the hot row, so the chosen index has to become the hot one first.
  if (TComboListBox* list = FList.As<TComboListBox>()) list->SetHotIndex(Index);
  CloseList(true);
}

void TCustomComboBox::ListButtonReleased() {
  if (!FButtonDown) return;
  FButtonDown = false;
  Invalidate();
}

// --- Keyboard ----------------------------------------------------------------------------

bool TCustomComboBox::HandleComboKey(Word Key, TShiftState Shift) {
  const bool alt = Shift.Contains(ssAlt);
  // F4 counts only without Alt, which leaves Alt+F4 to the window.
  if ((Key == VK_F4 && !alt) || (alt && (Key == VK_DOWN || Key == VK_UP))) {
    SetDroppedDown(!FDroppedDown);
    return true;
  }
  if (alt) return false;
  if (FDroppedDown && (Key == VK_RETURN || Key == VK_ESCAPE)) {
    // Return takes the hot row, Escape does not. The arrow keys have already selected each row
    // they passed, and Escape does not take that back.
    CloseList(Key == VK_RETURN);
    return true;
  }
  const int rows = std::clamp(FItems->GetCount(), 1, std::max(1, FDropDownCount));
  // One row stays in view from page to page: with 8 rows the step is 7.
  const int page = std::max(1, rows - 1);
  switch (Key) {
    case VK_UP: StepSelection(-1); return true;
    case VK_DOWN: StepSelection(1); return true;
    case VK_PRIOR: StepSelection(-page); return true;
    case VK_NEXT: StepSelection(page); return true;
    // With an edit, Home and End belong to it.
    case VK_HOME:
      // Returning false lets WMKeyDown hand the key to the edit.
      if (HasEdit()) return false;
      StepSelection(-1, true);
      return true;
    case VK_END:
      if (HasEdit()) return false;
      StepSelection(1, true);
      return true;
    default: return false;
  }
}

void TCustomComboBox::WMKeyDown(TMessage& Message) {
  // The program's handler comes first, then the combo's keys, then the edit, and last the default
  // handling; each stage sees just what the one before it left.
  if (DoKeyDown(Message)) return;
  const Word key = static_cast<Word>(Message.WParam);
  const TShiftState shift = KeyDataToShiftState(Message.LParam);
  if (HandleComboKey(key, shift)) return;
  if (HasEdit()) {
    switch (FEditor->HandleKey(key, shift, false)) {
      case lkNotHandled: break;
      case lkMoved: EditChanged(false); return;
      case lkChanged: EditChanged(true); return;
    }
  }
  DefaultHandler(&Message);
}

void TCustomComboBox::WMSysKeyDown(TMessage& Message) {
  if (DoKeyDown(Message)) return;
  if (HandleComboKey(static_cast<Word>(Message.WParam), KeyDataToShiftState(Message.LParam))) return;
  DefaultHandler(&Message);
}

void TCustomComboBox::WMChar(TMessage& Message) {
  if (DoKeyPress(Message)) return;
  // Unsigned, so codes from 128 up are not negative and pass the test for control characters.
  const unsigned char ch = static_cast<unsigned char>(Message.WParam);
  if (ch < 32 || ch == 127) return;
  if (HasEdit()) EditChanged(FEditor->TypeChar(static_cast<char>(ch)));
  else SelectByLetter(static_cast<char>(ch));
}

// The edit part takes an input method's text as the edit does: the
// composition at the caret, the commit as one change.
void TCustomComboBox::WMImeComposition(TMessage& Message) {
  if (!HasEdit()) {
    TWinControl::WMImeComposition(Message);
    return;
  }
  AnsiString text;
  int caret = 0;
  if (!Application->GetImeText(Message.WParam, text, caret)) return;
  if (Message.LParam & GCS_RESULTSTR) {
    // The composition is removed before the final text goes in; otherwise both would stand in the
    // edit.
    FEditor->SetComposition(AnsiString(), 0);
    EditChanged(FEditor->TypeText(text.view()));
    return;
  }
  FEditor->SetComposition(text, caret);
  EditChanged(false);
}

void TCustomComboBox::WMGetDlgCode(TMessage& Message) {
  Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (FDroppedDown ? DLGC_WANTALLKEYS : 0);
}

// --- Focus -----------------------------------------------------------------------------------

void TCustomComboBox::DoEnter() {
  // Coming in by keyboard selects the whole text. With the mouse the click sets the caret, so
  // FFocusingByMouse holds this back.
  if (HasEdit() && !FFocusingByMouse) FEditor->SelectAll();
  TWinControl::DoEnter();
}

void TCustomComboBox::UpdateCaret() {
  if (HasEdit() && Focused()) {
    // A running caret is left alone, so the call does not disturb its rhythm.
    if (!FCaret.GetRunning()) FCaret.Start();
  } else {
    FCaret.Stop();
  }
}

void TCustomComboBox::WMSetFocus(TMessage& Message) {
  TControlRef self(this);
  TWinControl::WMSetFocus(Message);
  if (self) UpdateCaret();
}

void TCustomComboBox::WMKillFocus(TMessage& Message) {
  TControlRef self(this);
  // Closing fires OnCloseUp, which may destroy the combo, hence the test that follows.
  CloseList(false);
  if (!self) return;
  FSelecting = false;
  FCaret.Stop();
  // An unfinished composition is dropped and does not stay in the text.
  if (HasEdit()) FEditor->SetComposition(AnsiString(), 0);
  TWinControl::WMKillFocus(Message);
}

void TCustomComboBox::CMEnabledChanged(TMessage& Message) {
  if (!GetEnabled()) CloseList(false);
  TWinControl::CMEnabledChanged(Message);
}

// --- Mouse -------------------------------------------------------------------------------------

void TCustomComboBox::WMLButtonDown(TMessage& Message) {
  TControlRef self(this);
  if (!Focused() && CanFocus()) {
    // The flag is up just while the focus moves, where DoEnter reads it.
    TFlagGuard byMouse(this, FFocusingByMouse);
    SetFocus();
    if (!self) return;
  }
  const TPoint p(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
  const TRect text = GetTextArea();
  // The limit on y matters for csSimple, where the combo reaches below its box. Without an edit, a
  // press anywhere acts as one on the button.
  if (HasEdit() && p.y < text.Bottom + kEdge && !GetButtonRect().Contains(p)) {
    // The extra pixel is the inset at which PaintText draws the edit's text, so the caret lands at
    // the character under the mouse.
    const int x = p.x - text.Left - 1;
    if (Message.WParam & MK_SHIFT) FEditor->Drag(x);
    else FEditor->Click(x);
    FSelecting = true;
    EditChanged(false);
  } else if (FStyle != csSimple) {
    // Set before the list opens, so the button is drawn pressed until ListButtonReleased; when the
    // press closes the list, CloseList clears it again.
    FButtonDown = true;
    Invalidate();
    if (FDroppedDown) CloseList(false);
    else OpenList();
    if (!self) return;
    // Present only if the list did open. The press is handed over so that one held movement can
    // open the list and choose on release.
    if (TComboListBox* list = GetListBox()) list->TrackOpeningPress();
  }
  TWinControl::WMLButtonDown(Message);
}

void TCustomComboBox::WMLButtonDblClk(TMessage& Message) {
  const TPoint p(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
  if (HasEdit() && !GetButtonRect().Contains(p)) {
    // Ends the drag the first press began, so a small movement does not change the marked word.
    FSelecting = false;
    FEditor->SelectWordAt(p.x - GetTextArea().Left - 1);
    EditChanged(false);
    TWinControl::WMLButtonDblClk(Message);
    return;
  }
  // A quick second press on the button is one more press.
  WMLButtonDown(Message);
}

void TCustomComboBox::WMLButtonUp(TMessage& Message) {
  FSelecting = false;
  ListButtonReleased();
  TWinControl::WMLButtonUp(Message);
}

void TCustomComboBox::WMMouseMove(TMessage& Message) {
  if (FSelecting && (Message.WParam & MK_LBUTTON)) {
    FEditor->Drag(GET_X_LPARAM(Message.LParam) - GetTextArea().Left - 1);
    EditChanged(false);
  }
  TWinControl::WMMouseMove(Message);
}

bool TCustomComboBox::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  if (TWinControl::DoMouseWheelDown(Shift, MousePos)) return true;
  // An open popup only scrolls and the selection stays. Closed or simple, the wheel moves the
  // selection by one and fires the events as a key does.
  if (TComboListBox* list = GetListBox(); list && FDroppedDown) list->SetTopIndex(list->GetTopIndex() + 3);
  else StepSelection(1);
  return true;
}

bool TCustomComboBox::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  if (TWinControl::DoMouseWheelUp(Shift, MousePos)) return true;
  if (TComboListBox* list = GetListBox(); list && FDroppedDown) list->SetTopIndex(list->GetTopIndex() - 3);
  else StepSelection(-1);
  return true;
}

// --- Painting ------------------------------------------------------------------------------------

void TCustomComboBox::CMFontChanged(TMessage& Message) {
  FEditor->FontChanged();
  TWinControl::CMFontChanged(Message);
  // The box's height follows the font.
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
  // Needed for csSimple even when the outer size stays the same: the box height follows the font,
  // so the list's top moves.
  PlaceSimpleList();
}

void TCustomComboBox::PaintButton(TCanvas* ACanvas) {
  ClassicLook::ArrowButton(ACanvas, GetButtonRect(), ClassicLook::adDown, FButtonDown, IsEnabledOnForm());
}

void TCustomComboBox::PaintText(TCanvas* ACanvas) {
  const TRect area = GetTextArea();
  const bool enabled = IsEnabledOnForm();
  const bool focused = Focused();
  // In a text area of 15 lines from 3, a font 13 high starts at 3 + 1 = 4.
  const int top = area.Top + (area.Height() - GetItemHeight()) / 2;
  ACanvas->SetFont(GetFont());
  const TColor textColor = enabled ? GetFont()->GetColor() : clGrayText;
  if (HasEdit()) {
    const TRect editArea(area.Left + 1, area.Top, area.Right, area.Bottom);
    FEditor->Paint(ACanvas, editArea, top, {textColor, GetColor(), clHighlightText, clHighlight}, focused,
                   FCaret.GetVisible());
    return;
  }
  // Without an edit, a focused box shows its text selected, in a focus frame.
  const bool marked = focused && enabled;
  ACanvas->GetBrush()->SetStyle(bsSolid);
  ACanvas->GetBrush()->SetColor(marked ? clHighlight : GetColor());
  ACanvas->GetFont()->SetColor(marked ? clHighlightText : textColor);
  ACanvas->TextRect(area, area.Left + 2, top, GetText());
  if (marked) ClassicLook::FocusRect(ACanvas, area);
}

void TCustomComboBox::PaintWindow(TCanvas* ACanvas) {
  // For csSimple only the upper part is painted here; the list below is a control of its own and
  // paints itself.
  TRect box(0, 0, GetWidth(), FStyle == csSimple ? GetBoxHeight() : GetHeight());
  ClassicLook::SunkenEdge(ACanvas, box);
  ACanvas->GetBrush()->SetStyle(bsSolid);
  ACanvas->GetBrush()->SetColor(GetColor());
  ACanvas->FillRect(box);
  PaintButton(ACanvas);
  PaintText(ACanvas);
}

}  // namespace dgse
