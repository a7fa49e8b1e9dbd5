#include "drawgridse/cell/TCell.h"

#include <utility>

#include "drawgridse/platform/core/TStringList.h"
#include "drawgridse/platform/graphics/TFont.h"

namespace dgse {

namespace {

// The value lists are walked from the first entry, Index steps forward; an
// Index at or below zero takes no step, one past the end finds nothing.
template <class List>
AnsiString TextAtStep(const List& L, int Index) {
  const std::size_t Steps = Index > 0 ? static_cast<std::size_t>(Index) : 0;
  return Steps < L.size() ? L[Steps].Text : AnsiString();
}

// Name, height, style, pitch and colour: what TFont::Assign carries over.
bool HasDefaultAttributes(const TSharedDefault<TFont>& Font) {
  if (Font.IsShared()) return true;
  const TFont& Shared = *TSharedDefault<TFont>::Shared();
  return Font->SameAttributes(Shared) && Font->GetColor() == Shared.GetColor();
}

// Every entry equal to K moves ItemIndex to it, so the last match wins.
template <class List, class Key>
void SetIndexOfLastMatch(const List& L, const Key& K, int& ItemIndex) {
  int Position = 0;
  for (const auto& Entry : L) {
    if (Entry == K) ItemIndex = Position;
    ++Position;
  }
}

}  // namespace

// The default cell makes nothing: its font and list are the shared ones.
TCell::TCell() = default;

// Delegating to the default constructor makes the cell whole (shared font
// and list, empty DisplayText) before the copy, so a failure while copying
// still runs the destructor, which deletes what the copy had made.
TCell::TCell(const TCell& Src) : TCell() { operator=(&Src); }

// The store moves its records when it grows. The font and list objects go
// with the record (nothing is made, copied or freed, and a TFont* host code
// holds stays valid); the rest is as a copy leaves it: no pending
// activation, no DisplayText, a combo cell's Text from its ItemIndex. The
// texts are moved, not copied: a copy would touch every text's block.
TCell::TCell(TCell&& Src) noexcept
    : Text(std::move(Src.Text)),
      TextCut(Src.TextCut),
      Selectable(Src.Selectable),
      UserData1(Src.UserData1),
      UserData2(Src.UserData2),
      Enabled(Src.Enabled),
      ParentFont(Src.ParentFont),
      Font(std::move(Src.Font)),
      Hint(std::move(Src.Hint)),
      ShowHint(Src.ShowHint),
      Style(Src.Style),
      ReadOnly(Src.ReadOnly),
      MaxLength(Src.MaxLength),
      ItemIndex(Src.ItemIndex),
      Sorted(Src.Sorted),
      ComboStyle(Src.ComboStyle),
      Items(std::move(Src.Items)),
      WertList(std::move(Src.WertList)),
      PointerList(std::move(Src.PointerList)),
      Max(Src.Max),
      Min(Src.Min),
      Position(Src.Position),
      Increment(Src.Increment),
      Thousands(Src.Thousands),
      Wrap(Src.Wrap),
      CommaShow(Src.CommaShow),
      CommaPostDecimalMax(Src.CommaPostDecimalMax),
      CommaPosition(Src.CommaPosition),
      CommaMin(Src.CommaMin),
      CommaMax(Src.CommaMax),
      Checked(Src.Checked),
      GroupState(Src.GroupState),
      UserFlag(Src.UserFlag),
      UserData3(Src.UserData3),
      UserData4(Src.UserData4) {
  if (Style == stComboBox) Text = GetComboBoxText(ItemIndex);
}

// Font and Items delete what the cell made.
TCell::~TCell() = default;

// The steps run in a fixed order: the combo text is taken from the copied
// lists and ItemIndex, so it comes last. Most cells a host stores share the
// default font and list with their source, so that case is decided here
// without a call; the copies themselves keep their own checks.
TCell& TCell::operator=(const TCell* Src) {
  if (!Src || Src == this) return *this;
  if (!Items.IsShared() || !Src->Items.IsShared()) CopyItemsFrom(*Src);
  WertList = Src->WertList;
  PointerList = Src->PointerList;
  CopyPlainFieldsFrom(*Src);
  Activate = false;
  if (!Font.IsShared() || !Src->Font.IsShared()) CopyFontFrom(*Src);
  // DisplayText stays this cell's own: it is the painting's business.
  if (Style == stComboBox) Text = GetComboBoxText(ItemIndex);
  return *this;
}

// Only the strings: objects attached to the source's strings belong to
// whoever attached them and are not carried over. A cell still on the
// shared empty list stays on it for an empty source; a list of its own is
// emptied and refilled, and stays the same object.
void TCell::CopyItemsFrom(const TCell& Src) {
  if (Items.IsShared() && Src.Items.IsShared()) return;
  const TStringList& From = *Src.Items;
  const int Count = From.GetCount();
  if (Count == 0 && Items.IsShared()) return;
  TStringList* To = Items.Own();
  To->Clear();
  for (int i = 0; i < Count; ++i) To->Add(From.Get(i));
}

// The same for the font: a cell on the shared font keeps it for a source
// whose font has the default attributes (shared or not); otherwise the
// cell's own font takes the source's attributes.
void TCell::CopyFontFrom(const TCell& Src) {
  if (Font.IsShared() && HasDefaultAttributes(Src.Font)) return;
  Font.Own()->Assign(Src.Font.Source());
}

// The texts first, then the rest in the record's own order, so that the
// compiler copies neighbouring fields together, with no call between them.
// The order is nobody's to see: no step can fail or call out, and the
// texts only take a reference each.
void TCell::CopyPlainFieldsFrom(const TCell& Src) {
  Text = Src.Text;
  Hint = Src.Hint;
  TextCut = Src.TextCut;
  Selectable = Src.Selectable;
  UserData1 = Src.UserData1;
  UserData2 = Src.UserData2;
  Enabled = Src.Enabled;
  ParentFont = Src.ParentFont;
  ShowHint = Src.ShowHint;
  Style = Src.Style;
  ReadOnly = Src.ReadOnly;
  MaxLength = Src.MaxLength;
  ItemIndex = Src.ItemIndex;
  Sorted = Src.Sorted;
  ComboStyle = Src.ComboStyle;
  Max = Src.Max;
  Min = Src.Min;
  Position = Src.Position;
  Increment = Src.Increment;
  Thousands = Src.Thousands;
  Wrap = Src.Wrap;
  CommaShow = Src.CommaShow;
  CommaPostDecimalMax = Src.CommaPostDecimalMax;
  CommaPosition = Src.CommaPosition;
  CommaMin = Src.CommaMin;
  CommaMax = Src.CommaMax;
  Checked = Src.Checked;
  GroupState = Src.GroupState;
  UserFlag = Src.UserFlag;
  UserData3 = Src.UserData3;
  UserData4 = Src.UserData4;
}

void TCell::Clear() {
  Text = AnsiString();
  TextCut = false;
  Activate = false;
  Selectable = true;
  UserData1 = 0;
  UserData2 = 0;
  Enabled = true;
  ParentFont = true;
  Hint = AnsiString();
  ShowHint = false;
  Style = stEdit;
  ReadOnly = false;
  ItemIndex = -1;
  Sorted = false;
  ComboStyle = csDropDownList;
  if (!Items.IsShared()) Items.Own()->Clear();
  WertList.clear();
  PointerList.clear();
  Max = 100;
  Min = 0;
  Position = Min;
  Increment = 1;
  Thousands = true;
  Wrap = false;
  CommaShow = false;
  CommaPostDecimalMax = 0;
  CommaMin = 0.0;
  CommaPosition = CommaMin;
  CommaMax = 100.0;
  Checked = false;
  GroupState = 2;
  UserFlag = false;
  UserData3 = 0;
}

AnsiString TCell::GetComboBoxText(int Index) const {
  if (!WertList.empty()) return TextAtStep(WertList, Index);
  if (!PointerList.empty()) return TextAtStep(PointerList, Index);
  if (Index >= 0 && Index < Items->GetCount()) return Items->Get(Index);
  return AnsiString();
}

void TCell::AddObject(AnsiString AText, int Wert) { WertList.push_back(TComboWert(std::move(AText), Wert)); }

void TCell::AddObject(AnsiString AText, void* Pointer) {
  PointerList.push_back(TComboPointer(std::move(AText), Pointer));
}

void TCell::AddObjectItemIndex(int Wert) { SetIndexOfLastMatch(WertList, Wert, ItemIndex); }

void TCell::AddObjectItemIndex(void* Pointer) {
  SetIndexOfLastMatch(PointerList, static_cast<const void*>(Pointer), ItemIndex);
}

}  // namespace dgse
