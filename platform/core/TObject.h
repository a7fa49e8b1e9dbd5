#pragma once
// TObject: the root of the toolkit's class tree.
//
// Destruction protocol: BeforeDestruction runs exactly once, before the most
// derived destructor, whichever way the object goes: Free(), an owner's
// destruction, or a plain `delete`. The last works because TObject declares a
// destroying operator delete, which receives the object still whole, runs
// BeforeDestruction through its virtual slot and only then the destructor.
// Objects that need the protocol are created with `new`.
//
// IsBeingFreed turns true as that delete begins. BeforeDestruction may run
// code that destroys the object's owner or parent (a handler of its destroy
// event); those leave an object that is being freed to the delete already
// under way instead of destroying it a second time.
#include <new>

#include "drawgridse/platform/core/AnsiString.h"

namespace dgse {

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}

  // Message dispatch: a subclass override sees each message first and hands
  // what it does not take to the inherited Dispatch. The root's handling is
  // DefaultHandler.
  virtual void Dispatch(void* Message);
  virtual void DefaultHandler(void* Message);

  // Destroys the object (BeforeDestruction first). Calling Free on a null
  // pointer is written FreeAndNil or `delete p`, both of which accept null.
  void Free() { delete this; }

  AnsiString ClassName() const;

  bool IsBeingFreed() const;

  // Paired with the destroying delete below, so the compiler sees matching
  // allocation and release functions.
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(TObject* p, std::destroying_delete_t);
  // Only for a constructor that throws inside `new`: the object never lived,
  // so there is nothing to tear down. A delete-expression always picks the
  // destroying form above.
  static void operator delete(void* p) noexcept { ::operator delete(p); }
  static void operator delete(void*, void*) noexcept {}
};

template <class T>
void FreeAndNil(T*& p) {
  T* tmp = p;
  p = nullptr;
  delete tmp;
}

}  // namespace dgse
