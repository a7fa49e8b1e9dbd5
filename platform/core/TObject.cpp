#include "platform/core/TObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

void TObject::Dispatch(void* Message) { DefaultHandler(Message); }
void TObject::DefaultHandler(void*) {}

AnsiString TObject::ClassName() const {
  int status = 0;
  const char* mangled = typeid(*this).name();
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                             std::free);
  return AnsiString(status == 0 && name ? name.get() : mangled);
}

void TObject::operator delete(TObject* p, std::destroying_delete_t) {
  // The complete object may start before the TObject subobject.
  void* whole = dynamic_cast<void*>(p);
  p->BeforeDestruction();
  p->~TObject();
  ::operator delete(whole);
}
