#pragma once
// TStrings: the abstract list of strings with attached objects.
#include "drawgridse/platform/core/Events.h"
#include "drawgridse/platform/core/TPersistent.h"

namespace dgse {

class TStrings : public TPersistent {
public:
  // Accessors by the original's names: Strings[i] is Get/Put (also
  // GetStrings/SetStrings), Objects[i] is GetObject/PutObject, Count is GetCount.
  virtual int GetCount() const = 0;
  virtual AnsiString Get(int Index) const = 0;
  virtual void Put(int Index, const AnsiString& S);
  virtual TObject* GetObject(int Index) const;
  virtual void PutObject(int Index, TObject* AObject);
  AnsiString GetStrings(int Index) const { return Get(Index); }
  void SetStrings(int Index, const AnsiString& S) { Put(Index, S); }
  TObject* GetObjects(int Index) const { return GetObject(Index); }
  void SetObjects(int Index, TObject* AObject) { PutObject(Index, AObject); }
  AnsiString operator[](int Index) const { return Get(Index); }

  virtual int Add(const AnsiString& S);
  virtual int AddObject(const AnsiString& S, TObject* AObject);
  virtual void Insert(int Index, const AnsiString& S) = 0;
  virtual void InsertObject(int Index, const AnsiString& S, TObject* AObject);
  virtual void Delete(int Index) = 0;
  virtual void Clear() = 0;
  virtual int IndexOf(const AnsiString& S) const;
  int IndexOfObject(TObject* AObject) const;
  void AddStrings(TStrings* Strings);
  void Move(int CurIndex, int NewIndex);
  void Exchange(int Index1, int Index2);

  // Lines joined with "\n" (each line ends with one); setting splits on
  // "\n", "\r\n" or "\r".
  virtual AnsiString GetText() const;
  virtual void SetText(const AnsiString& Value);
  AnsiString GetCommaText() const;

  void BeginUpdate();
  void EndUpdate();
  int GetUpdateCount() const { return FUpdateCount; }

  // Copies the strings and, between lists, their objects.
  void Assign(TPersistent* Source) override;
  bool Equals(const TStrings* Other) const;

protected:
  virtual void SetUpdateState(bool) {}
  virtual void PutObjectImpl(int, TObject*) {}
  int FUpdateCount = 0;
};

}  // namespace dgse
