#pragma once
// X11WindowFill: what the X server shows of an SDL window before its
// program has painted there.
//
// When a window grows, the server shows it at the new size at once; the
// program hears of it afterwards and paints the new size a frame later.
// Left as SDL makes it (no background, the contents discarded on a resize),
// the new area shows the bare screen, black, until that paint. With the
// form's colour as the window's background and the painted pixels kept in
// place (north-west bit gravity), the server fills the new area the way the
// form's own paint does, and the old area keeps what it showed.
#include <cstdint>

struct SDL_Window;

namespace dgse {

namespace X11WindowFill {

// Rgb as 0xRRGGBB. Does nothing for a window of another video driver.
void Set(SDL_Window* Window, std::uint32_t Rgb);

}  // namespace X11WindowFill

}  // namespace dgse
