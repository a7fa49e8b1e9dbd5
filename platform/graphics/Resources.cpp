#include "drawgridse/platform/graphics/Resources.h"

#include <cctype>
#include <map>
#include <string>
#include <utility>

namespace dgse {

struct HINSTANCE__ {
  char Unused;
};

HINSTANCE__ dgse_resources_detail::MainModule{};

namespace {

using TKey = std::pair<HINSTANCE, std::string>;

// Built on first use, so registrations from any translation unit's static
// initialisation find it ready.
std::map<TKey, TResourceData>& Registry() {
  static std::map<TKey, TResourceData> registry;
  return registry;
}

TKey MakeKey(HINSTANCE Instance, const char* Name) {
  std::string upper(Name ? Name : "");
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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
  auto it = registry.find(MakeKey(Instance, Name));
  return it == registry.end() ? nullptr : &it->second;
}

}  // namespace dgse
