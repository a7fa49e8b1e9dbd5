#pragma once
// Named resources compiled into the program: name -> bytes, per module.
//
// The component library embeds its bitmaps at build time and registers them
// under HInstance (RegisterDrawGridSEResources, which its grid calls); code
// finds them by module handle and name, as FindResource does on Windows.
// Names match case-insensitively. Everything is linked into one program, so
// there is one module and HInstance is its handle; a null instance means
// that module too.
#include <cstddef>

#include "drawgridse/platform/core/Types.h"

namespace dgse {

namespace dgse_resources_detail {
extern struct HINSTANCE__ MainModule;
}

// The instance handle of the module (the program and the component library).
inline constexpr HINSTANCE HInstance = &dgse_resources_detail::MainModule;

struct TResourceData {
  const unsigned char* Data = nullptr;
  std::size_t Size = 0;
};

// Registers (or replaces) a resource. The bytes are not copied: they must
// live as long as the program, as embedded arrays do.
void RegisterResource(HINSTANCE Instance, const char* Name, const unsigned char* Data, std::size_t Size);
// Removes a resource; true when there was one.
bool UnregisterResource(HINSTANCE Instance, const char* Name);
// The resource's bytes, or null when the module has no resource of that name.
const TResourceData* FindResource(HINSTANCE Instance, const char* Name);

}  // namespace dgse
