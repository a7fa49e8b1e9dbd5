/*
 * Keeps strings, each with an object pointer that nothing here deletes, in a vector created by the
 * first insertion and dropped when the last item goes. While FSorted is set, the items stay in
 * CompareStrings order: AddObject asks Find for the position, and Put and InsertObject are
 * refused. Changes to the items end in Changed, which fires OnChange at once or, while
 * FUpdateCount is above zero, leaves a note that SetUpdateState turns into a single event.
 */
#include "drawgridse/platform/core/TStringList.h"

#include <algorithm>

#include "drawgridse/platform/core/Exception.h"

namespace dgse {

namespace {

[[noreturn]] void ListError(const char* msg) { throw EStringListError(msg); }

}  // namespace

TStringList::~TStringList() {
  // No change notifications while the list goes away.
  OnChange = nullptr;
}

std::vector<TStringList::Item>& TStringList::Items() {
  if (!FItems) FItems = std::make_unique<std::vector<Item>>();
  return *FItems;
}

void TStringList::CheckIndex(int Index) const {
  if (Index < 0 || Index >= GetCount())
    throw EStringListError("List index out of bounds (" + AnsiString(Index) + ")");
}

int TStringList::GetCount() const { return FItems ? static_cast<int>(FItems->size()) : 0; }

AnsiString TStringList::Get(int Index) const {
  CheckIndex(Index);
  return (*FItems)[static_cast<std::size_t>(Index)].S;
}

void TStringList::Put(int Index, const AnsiString& S) {
  // New text could break the order that Find relies on. PutObject needs no such check, since
  // objects play no part in the comparison.
  if (FSorted) ListError("Operation not allowed on sorted list");
  CheckIndex(Index);
  (*FItems)[static_cast<std::size_t>(Index)].S = S;
  Changed();
}

TObject* TStringList::GetObject(int Index) const {
  CheckIndex(Index);
  return (*FItems)[static_cast<std::size_t>(Index)].Obj;
}

void TStringList::PutObject(int Index, TObject* AObject) {
  CheckIndex(Index);
  (*FItems)[static_cast<std::size_t>(Index)].Obj = AObject;
  Changed();
}

int TStringList::Add(const AnsiString& S) { return AddObject(S, nullptr); }

int TStringList::AddObject(const AnsiString& S, TObject* AObject) {
  // An unsorted list appends. On a sorted one Find replaces the index: "b" added to "a", "c" goes
  // in at 1. With duplicates accepted, the new item lands before its equals; with dupIgnore the
  // existing index comes back and AObject is not stored.
  int index = GetCount();
  if (FSorted && Find(S, index)) {
    if (FDuplicates == dupIgnore) return index;
    if (FDuplicates == dupError) ListError("String list does not allow duplicates");
  }
  InsertItem(index, S, AObject);
  return index;
}

void TStringList::Insert(int Index, const AnsiString& S) { InsertObject(Index, S, nullptr); }

void TStringList::InsertObject(int Index, const AnsiString& S, TObject* AObject) {
  if (FSorted) ListError("Operation not allowed on sorted list");
  // Index may equal the count, which appends.
  if (Index < 0 || Index > GetCount())
    throw EStringListError("List index out of bounds (" + AnsiString(Index) + ")");
  InsertItem(Index, S, AObject);
}

void TStringList::InsertItem(int Index, const AnsiString& S, TObject* AObject) {
  auto& items = Items();
  items.insert(items.begin() + Index, Item{S, AObject});
  Changed();
}

void TStringList::Delete(int Index) {
  CheckIndex(Index);
  FItems->erase(FItems->begin() + Index);
  // Back to the empty state: an emptied cell costs no more than a new one.
  if (FItems->empty()) FItems.reset();
  Changed();
}

void TStringList::Clear() {
  if (!FItems) return;
  FItems.reset();
  Changed();
}

int TStringList::CompareStrings(const AnsiString& a, const AnsiString& b) const {
  if (FCaseSensitive) return a.Compare(b);
  // ASCII letters fold to upper case, as AnsiString::UpperCase does.
  const auto fold = [](char c) {
    // Going through unsigned char makes bytes above 127 sort after ASCII instead of comparing as
    // negative numbers.
    const auto u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? u - ('a' - 'A') : u;
  };
  const std::string_view x = a.view(), y = b.view();
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int cx = fold(x[i]), cy = fold(y[i]);
    if (cx != cy) return cx < cy ? -1 : 1;
  }
  // With a common prefix the shorter string comes first: "ab" against "ABC" gives -1 when case is
  // ignored.
  return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

int TStringList::IndexOf(const AnsiString& S) const {
  if (FSorted) {
    int index = 0;
    return Find(S, index) ? index : -1;
  }
  const int n = GetCount();
  for (int i = 0; i < n; ++i)
    if (CompareStrings((*FItems)[static_cast<std::size_t>(i)].S, S) == 0) return i;
  return -1;
}

bool TStringList::Find(const AnsiString& S, int& Index) const {
  // Binary search for the first item not less than S; on a sorted list that
  // is where S is or would go.
  int lo = 0, hi = GetCount();
  // For "b" in "a", "b", "b", "d" the probes are 2, 1 and 0, and lo ends at 1, the first of the
  // equals. For "c" lo ends at 3, where it would be inserted, and the result is false.
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (CompareStrings((*FItems)[static_cast<std::size_t>(mid)].S, S) < 0) lo = mid + 1;
    else hi = mid;
  }
  Index = lo;
  return lo < GetCount() && CompareStrings((*FItems)[static_cast<std::size_t>(lo)].S, S) == 0;
}

void TStringList::Sort() {
  if (GetCount() < 2) return;
  // The stable sort keeps items that compare equal in their previous order, which shows when case
  // is ignored or their objects differ.
  std::stable_sort(FItems->begin(), FItems->end(),
                   [this](const Item& a, const Item& b) { return CompareStrings(a.S, b.S) < 0; });
  Changed();
}

void TStringList::SetSorted(bool Value) {
  if (FSorted == Value) return;
  // The items are put in order before the flag goes up, because Find and AddObject take FSorted as
  // proof of order.
  if (Value) Sort();
  FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
  if (FCaseSensitive == Value) return;
  FCaseSensitive = Value;
  // The other comparison can order the same items differently: "B", "a" with case becomes "a", "B"
  // without. The flag is set first because Sort compares by it.
  if (FSorted) Sort();
}

void TStringList::Changed() {
  if (FUpdateCount > 0) {
    FChangedWhileUpdating = true;
    return;
  }
  if (OnChange) OnChange(this);
}

void TStringList::SetUpdateState(bool Updating) {
  if (Updating) {
    FChangedWhileUpdating = false;
    return;
  }
  if (FChangedWhileUpdating) {
    // Cleared before the handler runs, so changes it notes in an update of its own are not mixed
    // with these.
    FChangedWhileUpdating = false;
    if (OnChange) OnChange(this);
  }
}

}  // namespace dgse
