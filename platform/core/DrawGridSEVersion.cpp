// The version compiled into the library, from the header the build made.
#include "drawgridse/platform/core/DrawGridSEVersion.h"

namespace dgse {

const char* DrawGridSEVersion() { return DGSE_VERSION; }

}  // namespace dgse
