#pragma once

namespace dgse {

// X11ErrorFilter: the one X error the SDL backend lets go.
//
// SDL's X11 driver ends its own wait with a message to one of our windows,
// sent over a second display connection. When that window is destroyed
// before the server reads the message (a form closing right after an input),
// the send fails with BadWindow, and the error is only read when SDL_Quit
// closes that connection, where Xlib's default handler would end the program
// with exit code 1. Such a message had nothing left to wake: the filter lets
// BadWindow from SendEvent go and hands every other error to the handler that
// was there before it.
namespace X11ErrorFilter {

// Counted: the first Install sets the filter, the last Remove puts the
// earlier handler back.
void Install();
void Remove();

}  // namespace X11ErrorFilter

}  // namespace dgse
