// A host of an X11 or SDL program includes their headers before ours: Xlib's
// macros (KeyPress, None, Bool, Status, ...) must not break our headers, and
// they still mean what they meant afterwards. X11HeadersAfterTest.cpp takes
// the other order. (GoogleTest itself does not survive Xlib's None, so it
// comes first.)
#include <gtest/gtest.h>

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "drawgridse/drawgridse.h"
#include "tests/host/X11HostCheck.h"

static_assert(KeyPress == 2, "Xlib's KeyPress is still its event type");
static_assert(None == 0L, "Xlib's None is still there");

TEST(X11HeadersFirst, AGridTakesTypingAndPaintsItsCheckBoxes) { X11HostCheck::TypeAndPaint(); }
