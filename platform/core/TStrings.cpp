/*
 * Builds the general list operations on the five that a descendant must supply: GetCount, Get,
 * Insert, Delete and Clear. Multi-step changes run inside a TUpdateScope, and FUpdateCount lets
 * these scopes nest, so SetUpdateState hears of the outermost begin and end alone. Attached
 * objects survive only if the descendant overrides the object accessors, because the defaults here
 * return null and store nothing.
 */
#include "drawgridse/platform/core/TStrings.h"

#include "drawgridse/platform/core/Exception.h"

namespace dgse {

namespace {

// Holds a list in BeginUpdate for a scope, so that an exception half way
// through a bulk change still ends the update.
class TUpdateScope {
public:
  explicit TUpdateScope(TStrings& s) : FStrings(s) { FStrings.BeginUpdate(); }
  ~TUpdateScope() { FStrings.EndUpdate(); }
  TUpdateScope(const TUpdateScope&) = delete;
  TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
  TStrings& FStrings;
};

}  // namespace

void TStrings::Put(int Index, const AnsiString& S) {
  // The object is read before Delete, which takes the item and its object away; InsertObject then
  // attaches it to the new string.
  TObject* obj = GetObject(Index);
  TUpdateScope scope(*this);
  Delete(Index);
  InsertObject(Index, S, obj);
}

TObject* TStrings::GetObject(int) const { return nullptr; }
void TStrings::PutObject(int Index, TObject* AObject) { PutObjectImpl(Index, AObject); }

int TStrings::Add(const AnsiString& S) {
  const int index = GetCount();
  Insert(index, S);
  return index;
}

int TStrings::AddObject(const AnsiString& S, TObject* AObject) {
  // Uses the index Add returns, not the old count, so the object lands on the right item even when
  // an override of Add places the string elsewhere.
  const int index = Add(S);
  PutObject(index, AObject);
  return index;
}

void TStrings::InsertObject(int Index, const AnsiString& S, TObject* AObject) {
  Insert(Index, S);
  PutObject(Index, AObject);
}

int TStrings::IndexOf(const AnsiString& S) const {
  const int n = GetCount();
  for (int i = 0; i < n; ++i)
    if (Get(i) == S) return i;
  return -1;
}

int TStrings::IndexOfObject(TObject* AObject) const {
  const int n = GetCount();
  for (int i = 0; i < n; ++i)
    if (GetObject(i) == AObject) return i;
  return -1;
}

void TStrings::AddStrings(TStrings* Strings) {
  if (!Strings) return;
  TUpdateScope scope(*this);
  // Count first: adding a list to itself must not run forever.
  const int n = Strings->GetCount();
  for (int i = 0; i < n; ++i) AddObject(Strings->Get(i), Strings->GetObject(i));
}

// NewIndex counts positions after the removal: Move(0, 2) on A, B, C deletes A, leaving B, C, and
// inserts at 2, giving B, C, A.
void TStrings::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  TUpdateScope scope(*this);
  const AnsiString s = Get(CurIndex);
  TObject* obj = GetObject(CurIndex);
  Delete(CurIndex);
  InsertObject(NewIndex, s, obj);
}

void TStrings::Exchange(int Index1, int Index2) {
  if (Index1 == Index2) return;
  TUpdateScope scope(*this);
  // Both strings and both objects are copied before the first write, since Put(Index1) overwrites
  // what Index2 must receive.
  const AnsiString s1 = Get(Index1), s2 = Get(Index2);
  TObject* o1 = GetObject(Index1);
  TObject* o2 = GetObject(Index2);
  Put(Index1, s2);
  // Put keeps the object already at the index, so the object has to be exchanged separately.
  PutObject(Index1, o2);
  Put(Index2, s1);
  PutObject(Index2, o1);
}

AnsiString TStrings::GetText() const {
  std::string out;
  const int n = GetCount();
  for (int i = 0; i < n; ++i) {
    out.append(Get(i).view());
    out += '\n';
  }
  return AnsiString(out);
}

void TStrings::SetText(const AnsiString& Value) {
  TUpdateScope scope(*this);
  Clear();
  const std::string_view v = Value.view();
  std::size_t start = 0;
  // A final line break adds no empty item, so text from GetText gives back the same count: "a\n"
  // is one item, while "a\n\nb" is three with an empty one in the middle.
  while (start < v.size()) {
    std::size_t end = start;
    while (end < v.size() && v[end] != '\n' && v[end] != '\r') ++end;
    Add(AnsiString(v.substr(start, end - start)));
    // Steps onto the LF of a CR LF pair so that the two count as one break; in "a\r\nb" end goes
    // from 1 to 2 and the next line starts at 3.
    if (end < v.size() && v[end] == '\r' && end + 1 < v.size() && v[end + 1] == '\n') ++end;
    start = end + 1;
  }
}

AnsiString TStrings::GetCommaText() const {
  // Items with blanks, commas or quotes are quoted, inner quotes doubled.
  std::string out;
  const int n = GetCount();
  for (int i = 0; i < n; ++i) {
    if (i > 0) out += ',';
    const std::string_view s = Get(i).view();
    const bool quote = s.empty() || s.find_first_of(" ,\"\t\r\n") != std::string_view::npos;
    if (!quote) {
      out.append(s);
      continue;
    }
    out += '"';
    for (char c : s) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return AnsiString(out);
}

void TStrings::BeginUpdate() {
  // The hook runs before the count rises here, and after it has dropped in EndUpdate, so it sees
  // FUpdateCount at 0 both times.
  if (FUpdateCount == 0) SetUpdateState(true);
  ++FUpdateCount;
}

void TStrings::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored, which keeps the count from going
  // negative.
  if (FUpdateCount == 0) return;
  if (--FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::Assign(TPersistent* Source) {
  auto* src = dynamic_cast<TStrings*>(Source);
  if (!src) {
    TPersistent::Assign(Source);
    return;
  }
  // Without this test, assigning a list to itself would clear it before anything was copied.
  if (src == this) return;
  TUpdateScope scope(*this);
  Clear();
  AddStrings(src);
}

// Compares strings in order; attached objects play no part.
bool TStrings::Equals(const TStrings* Other) const {
  if (!Other) return false;
  const int n = GetCount();
  if (n != Other->GetCount()) return false;
  for (int i = 0; i < n; ++i)
    if (Get(i) != Other->Get(i)) return false;
  return true;
}

}  // namespace dgse
