// The choice of backend at start-up.
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/backends/THeadlessBackend.h"
#include "platform/backends/TSdlBackend.h"

namespace {

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

std::unique_ptr<TBackend> CreateBackend() {
  const char* requested = std::getenv("DGSE_BACKEND");
  if (requested && std::strcmp(requested, "headless") == 0) return std::make_unique<THeadlessBackend>();
  const bool wantSdl = requested && std::strcmp(requested, "sdl") == 0;
  if (wantSdl || HasDisplay()) {
    if (auto sdl = TSdlBackend::Create()) return sdl;
    if (wantSdl) std::cerr << "DGSE_BACKEND=sdl: the SDL2 video could not start; running headless" << std::endl;
  }
  return std::make_unique<THeadlessBackend>();
}
