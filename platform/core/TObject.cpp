#include "drawgridse/platform/core/TObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace dgse {

void TObject::Dispatch(void* Message) { DefaultHandler(Message); }
void TObject::DefaultHandler(void*) {}

namespace {

// The class's own name without its namespaces, as the original's ClassName
// gives it without the unit: "TTracked", not "(anonymous namespace)::TTracked".
// Qualifiers inside template arguments stay.
std::string_view WithoutQualifiers(std::string_view name) {
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '<' || name[i] == '(') ++depth;
    else if (name[i] == '>' || name[i] == ')') --depth;
    else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

}  // namespace

AnsiString TObject::ClassName() const {
  int status = 0;
  const char* mangled = typeid(*this).name();
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  if (status != 0 || !name) return AnsiString(mangled);
  return AnsiString(WithoutQualifiers(name.get()));
}

namespace {

// The objects whose delete is under way, innermost last. Kept beside the
// objects rather than in them: a grid holds a font per cell, and every
// object would carry the mark for the few moments it is being freed. Never
// destroyed: a static of the host's that owns a control deletes it at exit,
// and may do so after a static list here would be gone.
std::vector<const TObject*>& BeingFreed() {
  static auto* objects = new std::vector<const TObject*>;
  return *objects;
}

// Marks an object for the duration of its delete, on every path out.
class TFreeingMark {
public:
  explicit TFreeingMark(const TObject* Object) : FObject(Object) { BeingFreed().push_back(Object); }
  ~TFreeingMark() {
    auto& objects = BeingFreed();
    const auto it = std::find(objects.rbegin(), objects.rend(), FObject);
    if (it != objects.rend()) objects.erase(std::next(it).base());
  }
  TFreeingMark(const TFreeingMark&) = delete;
  TFreeingMark& operator=(const TFreeingMark&) = delete;

private:
  const TObject* FObject;
};

}  // namespace

bool TObject::IsBeingFreed() const {
  const auto& objects = BeingFreed();
  return std::find(objects.rbegin(), objects.rend(), this) != objects.rend();
}

void TObject::operator delete(TObject* p, std::destroying_delete_t) {
  // The complete object may start before the TObject subobject.
  void* whole = dynamic_cast<void*>(p);
  {
    const TFreeingMark mark(p);
    p->BeforeDestruction();
    p->~TObject();
  }
  ::operator delete(whole);
}

}  // namespace dgse
