// Our headers first, then X11's and SDL's: both sets of names stay usable.
#include <gtest/gtest.h>

#include "drawgridse/drawgridse.h"
#include "tests/host/X11HostCheck.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

static_assert(KeyPress == 2, "Xlib's KeyPress is still its event type");

TEST(X11HeadersAfter, AGridTakesTypingAndPaintsItsCheckBoxes) {
  SDL_SysWMinfo Info{};
  SDL_VERSION(&Info.version);
  EXPECT_EQ(Info.version.major, SDL_MAJOR_VERSION);
  X11HostCheck::TypeAndPaint();
}
