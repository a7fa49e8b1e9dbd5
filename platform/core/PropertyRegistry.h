#pragma once
// The published properties of every class, by name, with their declared
// defaults: what a form file writes and reads.
//
// Each class registers its own properties from its source file, next to the
// accessors they describe:
//
//   DGSE_PUBLISHED_CLASS(TDrawGridSE, TDrawGrid);
//   DGSE_PUBLISHED(TDrawGridSE, "RowCount", "int", "5");
//   DGSE_PUBLISHED(TDrawGridSE, "Hint", "AnsiString", "none");
//
// The default is the property's default as text, or "none" where it has none
// (such a property is always written). A class names its base class, and a
// look-up that finds nothing in the class goes on in the base; a class that
// re-declares an inherited property (a new default) hides the inherited entry.
// Names are matched exactly.
//
// Registration runs during static initialization of the registering source
// file, which the linker keeps because the class's code lives there too.
#include <optional>
#include <vector>

#include "drawgridse/platform/core/AnsiString.h"

namespace dgse {

struct TPublishedProperty {
  AnsiString Name;
  AnsiString TypeName;
  AnsiString Default;  // "none" when the property has no default

  bool HasDefault() const { return Default != "none"; }
};

// Names ClassName's base class for look-ups (replaces an earlier naming).
bool RegisterPublishedClass(const char* ClassName, const char* BaseClassName);
// Adds the property, or replaces the class's own entry of the same name.
bool RegisterPublishedProperty(const char* ClassName, const char* PropName, const char* TypeName,
                               const char* Default);

// The property as ClassName sees it: its own entry, else the nearest base's.
std::optional<TPublishedProperty> FindPublishedProperty(const AnsiString& ClassName, const AnsiString& PropName);
// Every property ClassName publishes: the base's first (in their order), then
// its own; a re-declared property keeps the inherited place with the new entry.
std::vector<TPublishedProperty> PublishedProperties(const AnsiString& ClassName);
// The base class registered for ClassName ("" when none).
AnsiString PublishedBaseClass(const AnsiString& ClassName);

#define DGSE_PP_CAT2(a, b) a##b
#define DGSE_PP_CAT(a, b) DGSE_PP_CAT2(a, b)

#define DGSE_PUBLISHED_CLASS(Class, Base)                                         \
  [[maybe_unused]] static const bool DGSE_PP_CAT(DgsePublishedClass_, __LINE__) = \
      RegisterPublishedClass(#Class, #Base)

#define DGSE_PUBLISHED(Class, Name, Type, Default)                           \
  [[maybe_unused]] static const bool DGSE_PP_CAT(DgsePublished_, __LINE__) = \
      RegisterPublishedProperty(#Class, Name, Type, Default)

}  // namespace dgse
