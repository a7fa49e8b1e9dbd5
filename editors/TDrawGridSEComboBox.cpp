#include "drawgridse/editors/TDrawGridSEComboBox.h"

#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/core/TStrings.h"

namespace dgse {

DGSE_PUBLISHED_CLASS(TDrawGridSEComboBox, TComboBox);
DGSE_PUBLISHED(TDrawGridSEComboBox, "OnTabDown", "TKeyEvent", "none");
DGSE_PUBLISHED(TDrawGridSEComboBox, "OnDestroy", "TNotifyEvent", "none");

namespace {

// The first entry whose text is Text (exactly: case and length count).
template <class TEntry>
const TEntry* FindByText(const TComboList<TEntry>& List, const AnsiString& Text) {
  for (const TEntry& entry : List)
    if (!(entry != Text)) return &entry;
  return nullptr;
}

template <class TEntry>
TComboList<TEntry> ToComboList(const std::list<TEntry>& List) {
  TComboList<TEntry> result;
  for (const TEntry& entry : List) result.push_back(entry);
  return result;
}

}  // namespace

TDrawGridSEComboBox::TDrawGridSEComboBox(TComponent* AOwner)
    : TKeyForwardingControl(AOwner, DLGC_WANTTAB | DLGC_WANTARROWS) {}

TDrawGridSEComboBox::~TDrawGridSEComboBox() {
  FComboWertList.clear();
  FComboPointerList.clear();
}

// --- Keys ----------------------------------------------------------------------

// True when the key was taken here and must not reach the base combo box.
bool TDrawGridSEComboBox::ForwardedKeyDown(TMessage& Message) {
  if (IsKeyMessage(Message, VK_TAB)) {
    Report(OnTabDown, VK_TAB, ctPressedSince);
    return true;
  }
  if (GetNavigationKeys() && GetDroppedDown() && OpenListKey(Message)) return true;
  if (OfferToOwner(Message)) return true;
  if (IsKeyMessage(Message, VK_RETURN)) {
    FocusParent(*this);
    return true;
  }
  return false;
}

// Return picks the marked item as the base combo box does (its change
// events run, and with them host code), and is then offered as a key of
// its own: the choice is made before the owner moves on.
bool TDrawGridSEComboBox::OpenListKey(TMessage& Message) {
  switch (LOWORD(Message.WParam)) {
    case VK_RETURN: {
      const TControlRef alive(this);
      TComboBox::Dispatch(&Message);
      if (alive) OfferToOwner(Message);
      return true;
    }
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
    case VK_ESCAPE: TComboBox::Dispatch(&Message); return true;
    default: return false;
  }
}

// --- Object lists --------------------------------------------------------------

// The selection is reset while the old items are still in place, and the
// base combo box decides what the new items leave selected.
void TDrawGridSEComboBox::SetObjectList(const TComboList<TComboWert>& List) {
  SetItemIndex(0);
  FComboPointerList.clear();
  FComboWertList = List;
  ShowEntryTexts();
}

void TDrawGridSEComboBox::SetObjectList(const TComboList<TComboPointer>& List) {
  SetItemIndex(0);
  FComboPointerList.clear();
  FComboWertList.clear();
  FComboPointerList = List;
  ShowEntryTexts();
}

void TDrawGridSEComboBox::ShowEntryTexts() {
  TStrings* items = GetItems();
  items->Clear();
  for (const TComboWert& entry : FComboWertList) items->Add(entry.Text);
  for (const TComboPointer& entry : FComboPointerList) items->Add(entry.Text);
}

void TDrawGridSEComboBox::GetObjectList(TComboList<TComboWert>& List) const { List = FComboWertList; }

void TDrawGridSEComboBox::GetObjectList(TComboList<TComboPointer>& List) const { List = FComboPointerList; }

void TDrawGridSEComboBox::SetObjectList(const std::list<TComboWert>& List) { SetObjectList(ToComboList(List)); }

void TDrawGridSEComboBox::SetObjectList(const std::list<TComboPointer>& List) {
  SetObjectList(ToComboList(List));
}

void TDrawGridSEComboBox::GetObjectList(std::list<TComboWert>& List) const {
  List.assign(FComboWertList.begin(), FComboWertList.end());
}

void TDrawGridSEComboBox::GetObjectList(std::list<TComboPointer>& List) const {
  List.assign(FComboPointerList.begin(), FComboPointerList.end());
}

bool TDrawGridSEComboBox::SelectedText(AnsiString& Text) {
  const int index = GetItemIndex();
  if (index >= GetItems()->GetCount()) return false;
  Text = index < 0 ? AnsiString() : GetItems()->Get(index);
  return true;
}

bool TDrawGridSEComboBox::ItemValue(int& Value) {
  AnsiString text;
  return SelectedText(text) && ItemValue(text, Value);
}

bool TDrawGridSEComboBox::ItemValue(void*& Value) {
  AnsiString text;
  return SelectedText(text) && ItemValue(text, Value);
}

bool TDrawGridSEComboBox::ItemValue(AnsiString Text, int& Value) const {
  const TComboWert* entry = FindByText(FComboWertList, Text);
  if (!entry) return false;
  Value = entry->Wert;
  return true;
}

bool TDrawGridSEComboBox::ItemValue(AnsiString Text, void*& Value) const {
  const TComboPointer* entry = FindByText(FComboPointerList, Text);
  if (!entry) return false;
  Value = entry->Pointer;
  return true;
}

}  // namespace dgse
