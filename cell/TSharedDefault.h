#pragma once
// TSharedDefault<T>: the owning pointer behind a cell's Font and Items.
//
// A grid holds one cell per position, millions in a large table, and almost
// all of them keep the font and the empty item list they were made with. So
// a cell starts out pointing at one shared T that is never changed, and makes
// an object of its own only once it may be changed:
//
//   const ways in   ->, *, the conversion to const T*: read whatever the cell
//                   points at, shared or its own; nothing is made
//   non-const ways  ->, *, the conversion to T*, Own(): give the cell its own
//                   object first (a new T, equal to the shared one, which
//                   nothing ever changes), so a change stays in this cell
//
// So `Cell.Font->SetColor(clRed)` and `Cell.Items->Add("x")` read as on a
// plain pointer and make only that cell's block; code that only reads a
// cell (the grid's painting and measuring) goes through a const cell and
// keeps the sharing. An object a cell has made stays that cell's own until
// the cell is destroyed: a T* once handed out remains valid as long as the
// cell, whatever is assigned to the cell meanwhile.
//
// Copying is the owner's business (a cell copies by its own rules), so the
// handle does not copy; moving hands the object over and leaves the source
// on the shared one.
//
// The handle holds null while it shares: making, moving, testing and
// destroying a handle then never reach the shared object (a store of a
// million cells makes and moves a handle two million times), and only a
// read of a sharing handle looks the shared object up.
#include <utility>

namespace dgse {

template <class T>
class TSharedDefault {
public:
  // The shared object is made with the first handle, so that no read, all
  // of them noexcept, is ever the one to make it.
  TSharedDefault() { Shared(); }
  TSharedDefault(TSharedDefault&& Other) noexcept : FObject(std::exchange(Other.FObject, nullptr)) {}
  TSharedDefault(const TSharedDefault&) = delete;
  TSharedDefault& operator=(const TSharedDefault&) = delete;
  TSharedDefault& operator=(TSharedDefault&&) = delete;
  ~TSharedDefault() { delete FObject; }

  // True while the cell has no object of its own.
  bool IsShared() const noexcept { return !FObject; }

  const T* operator->() const noexcept { return Source(); }
  const T& operator*() const noexcept { return *Source(); }
  operator const T*() const noexcept { return Source(); }

  T* operator->() { return Own(); }
  T& operator*() { return *Own(); }
  operator T*() { return Own(); }

  // The cell's own object, made now if it had none.
  T* Own() {
    if (!FObject) FObject = new T;
    return FObject;
  }

  // For the toolkit's Assign(TPersistent* Source), which takes its source
  // by a non-const pointer but only reads it: the object to read from,
  // shared or own, without making one. Nothing may change through it.
  T* Source() const noexcept { return FObject ? FObject : Shared(); }

  // The one shared object, made on first use and never destroyed, so that a
  // cell destroyed late in the program's exit (a host's static cell) still
  // finds it.
  static T* Shared() {
    static T* const Object = new T;
    return Object;
  }

private:
  T* FObject = nullptr;  // null: the shared object
};

}  // namespace dgse
