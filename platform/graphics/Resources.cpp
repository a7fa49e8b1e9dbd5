#include "drawgridse/platform/graphics/Resources.h"

#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace dgse {

struct HINSTANCE__ {
  char Unused;
};

HINSTANCE__ dgse_resources_detail::MainModule{};

namespace {

using TKey = std::pair<HINSTANCE, std::string>;

// Keys compare with a name that is only viewed, so that a look-up (a grid
// loads a check box's picture for every cell it paints) makes no string.
struct TKeyLess {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const std::pair<HINSTANCE, A>& X, const std::pair<HINSTANCE, B>& Y) const {
    if (X.first != Y.first) return std::less<HINSTANCE>()(X.first, Y.first);
    return std::string_view(X.second) < std::string_view(Y.second);
  }
};

// Built on first use, so registrations from any translation unit's static
// initialisation find it ready.
std::map<TKey, TResourceData, TKeyLess>& Registry() {
  static std::map<TKey, TResourceData, TKeyLess> registry;
  return registry;
}

char Upper(char C) { return static_cast<char>(std::toupper(static_cast<unsigned char>(C))); }

TKey MakeKey(HINSTANCE Instance, const char* Name) {
  std::string upper(Name ? Name : "");
  for (char& c : upper) c = Upper(c);
  return TKey(Instance ? Instance : HInstance, std::move(upper));
}

}  // namespace

void RegisterResource(HINSTANCE Instance, const char* Name, const unsigned char* Data, std::size_t Size) {
  Registry()[MakeKey(Instance, Name)] = TResourceData{Data, Size};
}

bool UnregisterResource(HINSTANCE Instance, const char* Name) {
  return Registry().erase(MakeKey(Instance, Name)) > 0;
}

const TResourceData* FindResource(HINSTANCE Instance, const char* Name) {
  auto& registry = Registry();
  std::map<TKey, TResourceData, TKeyLess>::const_iterator it;
  char buffer[64];
  const std::size_t length = Name ? std::strlen(Name) : 0;
  if (length < sizeof buffer) {
    for (std::size_t i = 0; i < length; ++i) buffer[i] = Upper(Name[i]);
    it = registry.find(std::pair<HINSTANCE, std::string_view>(Instance ? Instance : HInstance,
                                                              std::string_view(buffer, length)));
  } else {
    it = registry.find(MakeKey(Instance, Name));
  }
  return it == registry.end() ? nullptr : &it->second;
}

}  // namespace dgse
