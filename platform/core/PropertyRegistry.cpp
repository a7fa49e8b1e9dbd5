/*
 * Keeps one process-wide map from class name to the name of its base and its own properties, and
 * answers queries by following base names upward. Bases are linked by name and resolved at query
 * time, so a class may register before its base does. A single look-up stops at the nearest match,
 * while the full listing gathers the chain and merges it.
 */
#include "drawgridse/platform/core/PropertyRegistry.h"

#include <map>
#include <string>

namespace dgse {

namespace {

struct TClassEntry {
  std::string Base;
  std::vector<TPublishedProperty> Properties;
};

// Function-local so that registrations from any file's static initializers
// find it constructed.
std::map<std::string, TClassEntry, std::less<>>& Registry() {
  static std::map<std::string, TClassEntry, std::less<>> registry;
  return registry;
}

// The returned pointer stays valid while other classes are added, because std::map does not move
// its nodes.
const TClassEntry* FindClass(std::string_view name) {
  const auto& reg = Registry();
  const auto it = reg.find(name);
  return it == reg.end() ? nullptr : &it->second;
}

// Bounds the walk up the bases, so that a mistaken cycle ends.
constexpr int kMaxDepth = 64;

}  // namespace

bool RegisterPublishedClass(const char* ClassName, const char* BaseClassName) {
  // A missing entry is created and an existing one keeps its properties, so this may run before or
  // after the class's properties are registered.
  Registry()[ClassName].Base = BaseClassName ? BaseClassName : "";
  return true;
}

bool RegisterPublishedProperty(const char* ClassName, const char* PropName, const char* TypeName,
                               const char* Default) {
  TPublishedProperty p{AnsiString(PropName), AnsiString(TypeName), AnsiString(Default ? Default : "none")};
  auto& props = Registry()[ClassName].Properties;
  for (TPublishedProperty& existing : props) {
    if (existing.Name == p.Name) {
      existing = p;
      return true;
    }
  }
  props.push_back(p);
  return true;
}

std::optional<TPublishedProperty> FindPublishedProperty(const AnsiString& ClassName, const AnsiString& PropName) {
  const TClassEntry* cls = FindClass(ClassName.view());
  for (int depth = 0; cls && depth < kMaxDepth; ++depth) {
    for (const TPublishedProperty& p : cls->Properties)
      if (p.Name == PropName) return p;
    cls = FindClass(cls->Base);
  }
  return std::nullopt;
}

std::vector<TPublishedProperty> PublishedProperties(const AnsiString& ClassName) {
  // Collect the chain from the class up, then merge from the root down.
  std::vector<const TClassEntry*> chain;
  for (const TClassEntry* cls = FindClass(ClassName.view()); cls && chain.size() < kMaxDepth;
       cls = FindClass(cls->Base))
    chain.push_back(cls);

  std::vector<TPublishedProperty> result;
  // With base {A, B} and class {B, C} the result is A, the class's B, C. A cycle repeats entries
  // in the chain, but the name match keeps duplicates out.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const TPublishedProperty& p : (*it)->Properties) {
      bool replaced = false;
      for (TPublishedProperty& r : result)
        if (r.Name == p.Name) {
          r = p;
          replaced = true;
          break;
        }
      if (!replaced) result.push_back(p);
    }
  }
  return result;
}

AnsiString PublishedBaseClass(const AnsiString& ClassName) {
  const TClassEntry* cls = FindClass(ClassName.view());
  // An unknown class and a class without a base both give an empty string.
  return cls ? AnsiString(cls->Base) : AnsiString();
}

}  // namespace dgse
