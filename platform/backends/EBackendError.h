#pragma once
// EBackendError: the backend the environment asks for cannot start (a
// DGSE_BACKEND that names no backend, or SDL2 asked for where it finds no
// display). The message names the cause and what to do about it.
#include "drawgridse/platform/core/Exception.h"

namespace dgse {

class EBackendError : public Exception {
public:
  using Exception::Exception;
};

}  // namespace dgse
