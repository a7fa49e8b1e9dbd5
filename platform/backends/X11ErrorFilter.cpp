/*
 * Holds Xlib's process-wide error handler slot while at least one Install is outstanding, and
 * chains the errors it doesn't swallow to the saved handler.
 */
#include "drawgridse/platform/backends/X11ErrorFilter.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace dgse {

namespace {

using TXErrorHandler = int (*)(Display*, XErrorEvent*);

TXErrorHandler Previous = nullptr;
int Users = 0;

int Filter(Display* D, XErrorEvent* E) {
  if (E->error_code == BadWindow && E->request_code == X_SendEvent) return 0;
  return Previous ? Previous(D, E) : 0;
}

}  // namespace

namespace X11ErrorFilter {

void Install() {
  if (Users++ == 0) Previous = XSetErrorHandler(Filter);
}

void Remove() {
  // An extra Remove is ignored, so the count can't go negative.
  if (Users > 0 && --Users == 0) XSetErrorHandler(Previous);
}

}  // namespace X11ErrorFilter

}  // namespace dgse
