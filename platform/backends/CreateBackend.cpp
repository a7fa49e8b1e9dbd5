// The choice of backend at start-up.
//
//   DGSE_BACKEND=headless   headless
//   DGSE_BACKEND=sdl        SDL2, or EBackendError when it finds no display
//   DGSE_BACKEND=<other>    EBackendError
//   unset (or empty)        SDL2 when a display is named and opens, else
//                           headless (with a note when a named display
//                           did not open)
#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "drawgridse/platform/backends/EBackendError.h"
#include "drawgridse/platform/backends/THeadlessBackend.h"
#include "drawgridse/platform/backends/TSdlBackend.h"

namespace dgse {

namespace {

std::string Environment(const char* Name) {
  const char* value = std::getenv(Name);
  return value ? value : "";
}

// The displays the environment names, as "DISPLAY=:0", or empty.
std::string NamedDisplays() {
  std::string named;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const std::string value = Environment(name);
    if (value.empty()) continue;
    named += (named.empty() ? "" : ", ") + std::string(name) + "=" + value;
  }
  return named;
}

// SDL falls back to drivers that show nothing (offscreen, dummy) when no
// display opens; a window there can never be seen nor get input, and the
// loop would wait for ever. Only a driver named in SDL_VIDEODRIVER counts
// then, as its user asked for it. Null with the reason in Failure when no
// display opened; SDL is shut down again then, so that what its start
// opened (its D-Bus connection) does not outlive the attempt.
std::unique_ptr<TSdlBackend> StartSdlOnADisplay(std::string& Failure) {
  // The display named is the one to try: with DISPLAY alone, X11 (SDL would
  // also probe Wayland, whose client library prints its own complaint).
  const bool x11 = !Environment("DISPLAY").empty();
  const bool wayland = !Environment("WAYLAND_DISPLAY").empty();
  if (Environment("SDL_VIDEODRIVER").empty() && x11 != wayland)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
  auto sdl = TSdlBackend::Create();
  if (!sdl) {
    Failure = SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  if (!Environment("SDL_VIDEODRIVER").empty()) return sdl;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy") return sdl;
  sdl.reset();  // SDL shuts down
  Failure = "no display opened; only SDL's " + driver + " driver started, which shows nothing";
  return nullptr;
}

constexpr const char* kChoices =
    "set DGSE_BACKEND=headless (in memory, no window) or DGSE_BACKEND=sdl (a window on the display), "
    "or leave it unset to choose by the display";

std::unique_ptr<TBackend> RequireSdl() {
  const std::string displays = NamedDisplays();
  // Without a named display SDL would only probe (and its Wayland client
  // print its own complaints); a video driver named explicitly may still
  // work without one (kmsdrm, offscreen).
  if (displays.empty() && Environment("SDL_VIDEODRIVER").empty())
    throw EBackendError(
        "DGSE_BACKEND=sdl, but no display is named (DISPLAY and WAYLAND_DISPLAY are unset): run the program "
        "on a desktop, or under Xvfb (xvfb-run), or set DGSE_BACKEND=headless");
  std::string failure;
  if (auto sdl = StartSdlOnADisplay(failure)) return sdl;
  throw EBackendError("DGSE_BACKEND=sdl, but SDL2 could not open " +
                      std::string(displays.empty() ? "its video driver" : displays) + " (" + failure +
                      "): check that the display runs and accepts this user, or set DGSE_BACKEND=headless");
}

}  // namespace

std::unique_ptr<TBackend> CreateBackend() {
  const std::string requested = Environment("DGSE_BACKEND");
  if (requested == "headless") return std::make_unique<THeadlessBackend>();
  if (requested == "sdl") return RequireSdl();
  if (!requested.empty()) throw EBackendError("DGSE_BACKEND=" + requested + " names no backend: " + kChoices);
  const std::string displays = NamedDisplays();
  if (displays.empty()) return std::make_unique<THeadlessBackend>();
  std::string failure;
  if (auto sdl = StartSdlOnADisplay(failure)) return sdl;
  std::cerr << "DrawGridSE: " << displays << " did not open (" << failure
            << "); running headless. DGSE_BACKEND=headless chooses that without this note." << std::endl;
  return std::make_unique<THeadlessBackend>();
}

}  // namespace dgse
