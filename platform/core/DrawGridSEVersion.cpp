// The version compiled into the library, from the header the build made.
#include "platform/core/DrawGridSEVersion.h"

const char* DrawGridSEVersion() { return DGSE_VERSION; }
