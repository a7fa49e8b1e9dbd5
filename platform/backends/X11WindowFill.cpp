/*
 * Turns an RGB colour into a pixel value for the window's own visual and sets it, with the bit
 * gravity, on the X window behind an SDL window.
 */
#include "drawgridse/platform/backends/X11WindowFill.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace dgse {

namespace {

// A channel (0..255) placed into a visual's colour mask.
unsigned long Channel(std::uint32_t Value, unsigned long Mask) {
  // With a zero mask the shift loop below would never end.
  if (!Mask) return 0;
  int shift = 0;
  while (!(Mask & 1ul)) {
    Mask >>= 1;
    ++shift;
  }
  int bits = 0;
  while (Mask & 1ul) {
    Mask >>= 1;
    ++bits;
  }
  // Scales the channel to the mask's width: for mask 0xF800, shift is 11 and bits 5, so 255
  // becomes 31 and lands as 0xF800.
  const unsigned long scaled = bits >= 8 ? Value << (bits - 8) : Value >> (8 - bits);
  return scaled << shift;
}

}  // namespace

namespace X11WindowFill {

void Set(SDL_Window* Window, std::uint32_t Rgb) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo reads the version from the struct, so it must be filled in first.
  SDL_VERSION(&info.version);
  if (!Window || !SDL_GetWindowWMInfo(Window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  const ::Window window = info.info.x11.window;
  XWindowAttributes current;
  if (!XGetWindowAttributes(display, window, &current) || !current.visual) return;
  const Visual* visual = current.visual;
  XSetWindowAttributes wanted{};
  wanted.background_pixel = Channel((Rgb >> 16) & 0xFF, visual->red_mask) |
                            Channel((Rgb >> 8) & 0xFF, visual->green_mask) |
                            Channel(Rgb & 0xFF, visual->blue_mask);
  wanted.bit_gravity = NorthWestGravity;
  XChangeWindowAttributes(display, window, CWBackPixel | CWBitGravity, &wanted);
  XFlush(display);
}

}  // namespace X11WindowFill

}  // namespace dgse
