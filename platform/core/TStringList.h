#pragma once
// TStringList: the concrete string list.
//
// Kept small: a cell owns one, and a grid holds a million cells, so the items
// live behind one pointer that stays null while the list is empty.
#include <memory>
#include <vector>

#include "drawgridse/platform/core/TStrings.h"

namespace dgse {

enum TDuplicates : unsigned char { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
  // Declared first so that they fill the tail of TStrings' layout (beside its
  // update counter) instead of adding a word of their own.
  bool FSorted = false;
  bool FCaseSensitive = true;
  bool FChangedWhileUpdating = false;
  TDuplicates FDuplicates = dupIgnore;

public:
  TStringList() = default;
  ~TStringList() override;

  int GetCount() const override;
  AnsiString Get(int Index) const override;
  void Put(int Index, const AnsiString& S) override;
  TObject* GetObject(int Index) const override;
  void PutObject(int Index, TObject* AObject) override;

  // While Sorted, Add and AddObject put the string at its sorted place
  // (exact, byte-wise comparison unless CaseSensitive is false); Insert
  // raises EStringListError, as the original.
  int Add(const AnsiString& S) override;
  int AddObject(const AnsiString& S, TObject* AObject) override;
  void Insert(int Index, const AnsiString& S) override;
  void InsertObject(int Index, const AnsiString& S, TObject* AObject) override;
  void Delete(int Index) override;
  void Clear() override;
  int IndexOf(const AnsiString& S) const override;
  bool Find(const AnsiString& S, int& Index) const;
  void Sort();

  bool GetSorted() const { return FSorted; }
  void SetSorted(bool Value);
  TDuplicates GetDuplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
  bool GetCaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool Value);

  // Fired after every change (not while BeginUpdate is in force; once at the
  // final EndUpdate if anything changed).
  TNotifyEvent OnChange;

protected:
  void SetUpdateState(bool Updating) override;

private:
  struct Item {
    AnsiString S;
    TObject* Obj = nullptr;
  };
  std::vector<Item>& Items();
  const std::vector<Item>* ItemsOrNull() const { return FItems.get(); }
  void CheckIndex(int Index) const;
  int CompareStrings(const AnsiString& a, const AnsiString& b) const;
  void Changed();
  void InsertItem(int Index, const AnsiString& S, TObject* AObject);

  std::unique_ptr<std::vector<Item>> FItems;
};

// A cell owns one of these, and a grid holds a million cells.
static_assert(sizeof(AnsiString) == 8 && sizeof(TNotifyEvent) == 8);
static_assert(sizeof(TStringList) <= 48, "TStringList is part of every cell's memory budget");

}  // namespace dgse
