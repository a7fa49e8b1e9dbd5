// X errors while the SDL backend runs: SDL wakes its own wait with messages
// to our windows, and one sent to a window destroyed just before must not
// end the program; every other X error still ends it, as Xlib's default
// handler does. Each case runs in a child process on a private Xvfb display.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "drawgridse/platform/backends/TSdlBackend.h"
#include "tests/window_support/TChild.h"
#include "tests/window_support/TXvfb.h"

#include <X11/Xlib.h>

namespace {

// Sets an environment variable for the children and puts the old value back.
class TVariable {
public:
  TVariable(const char* Name, const std::string& Value) : FName(Name) {
    if (const char* old = std::getenv(Name)) FOld = old;
    setenv(Name, Value.c_str(), 1);
  }
  ~TVariable() {
    if (FOld) setenv(FName.c_str(), FOld->c_str(), 1);
    else unsetenv(FName.c_str());
  }

private:
  std::string FName;
  std::optional<std::string> FOld;
};

// With the backend up, makes a window, destroys it, then sends it a message
// (or maps it) from a display connection of its own; says so and exits with
// 0 when the error did not end the program.
void UseAGoneWindowThenExit(bool Send) {
  std::unique_ptr<TSdlBackend> backend = TSdlBackend::Create();
  if (!backend) {
    std::fputs("SDL video did not start", stderr);
    std::exit(2);
  }
  Display* display = XOpenDisplay(nullptr);
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
  XDestroyWindow(display, window);
  if (Send) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 8;
    XSendEvent(display, window, False, NoEventMask, &event);
  } else {
    XMapWindow(display, window);
  }
  XSync(display, False);  // the error arrives here
  XCloseDisplay(display);
  backend.reset();
  std::fputs("went on", stderr);
  std::exit(0);
}

TEST(SdlXErrorDeathTest, ASendToAGoneWindowIsLetGoAndOtherErrorsStillEndTheProgram) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
  TXvfb xvfb(151, "320x240x24");
  ASSERT_TRUE(xvfb.Started()) << "Xvfb did not start";
  TVariable display("DISPLAY", ":" + std::to_string(xvfb.GetDisplay()));
  // A session bus that is plainly not there, so that libdbus does not try
  // the X11 autolaunch: where that fails it leaks the launcher's error text,
  // which is not this test's matter and would fail the sanitized children.
  TVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  // Forked where it stands: a child that ran the test from the start would
  // start an Xvfb of its own.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(UseAGoneWindowThenExit(true), testing::ExitedWithCode(0), "went on");
  EXPECT_EXIT(UseAGoneWindowThenExit(false), testing::ExitedWithCode(1), "BadWindow");
}

}  // namespace
