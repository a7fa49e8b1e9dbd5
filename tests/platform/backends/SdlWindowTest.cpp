// The real window: the probe program runs in an SDL2 window on a private
// Xvfb display; real X input (xdotool) clicks, types and presses Tab; the
// test reads the program's report and a screenshot of the display (xwd).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/window_support/TChild.h"
#include "tests/window_support/TScreenshot.h"
#include "tests/window_support/TXvfb.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(SdlWindowTest, RealInputReachesTheProgramAndItsWindowShowsIt) {
  if (!OnPath("Xvfb") || !OnPath("xdotool"))
    GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/install-deps.sh installs them)";
  ASSERT_TRUE(OnPath("xwd")) << "xwd (x11-apps) is needed for the screenshot";
  TXvfb xvfb(91, "640x480x24");
  ASSERT_TRUE(xvfb.Started()) << "Xvfb did not start";
  const int display = xvfb.GetDisplay();
  const std::string displayEnv = xvfb.GetDisplayEnv();

  const std::string out = std::string(DGSE_BINARY_DIR) + "/sdl_probe_" + std::to_string(display) + ".txt";
  // Under the sanitizers the probe's exit is checked for leaks too (standard
  // error; see the suppressions file for the one libdbus fault let through).
  const std::string err = std::string(DGSE_BINARY_DIR) + "/sdl_probe_" + std::to_string(display) + ".err";
  TChild probe({DGSE_SDL_PROBE},
               {displayEnv, "DGSE_BACKEND=sdl", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=1",
                LeakSuppressionsEnv()},
               out, err);
  ASSERT_TRUE(probe.Started());
  ASSERT_TRUE(WaitForLine(out, "ready", 10s)) << ReadAll(out);
  EXPECT_TRUE(WaitForLine(out, "backend sdl", 1s)) << ReadAll(out);

  auto xdotool = [&](std::vector<std::string> Args) {
    Args.insert(Args.begin(), "xdotool");
    TChild tool(Args, {displayEnv}, "");
    return tool.Wait(10s);
  };
  // The window must be mapped before the pointer can reach it.
  ASSERT_EQ(xdotool({"search", "--sync", "--onlyvisible", "--name", "SDL probe"}), 0);
  // A click on the first box (its client coordinates are reported) ...
  ASSERT_EQ(xdotool({"mousemove", "70", "40", "click", "1"}), 0);
  EXPECT_TRUE(WaitForLine(out, "click first 50,20", 5s)) << ReadAll(out);
  EXPECT_TRUE(WaitForLine(out, "enter first", 1s)) << ReadAll(out);
  xdotool({"search", "--name", "SDL probe", "windowfocus"});
  // ... typed text arrives as characters at the focused box ...
  ASSERT_EQ(xdotool({"type", "--delay", "50", "abc"}), 0);
  EXPECT_TRUE(WaitForLine(out, "char first 99", 5s)) << ReadAll(out);
  const std::string typed = ReadAll(out);
  EXPECT_NE(typed.find("key first 65\nchar first 97\n"), std::string::npos) << typed;
  // ... and Tab moves the focus to the second box, which paints itself red.
  ASSERT_EQ(xdotool({"key", "Tab"}), 0);
  EXPECT_TRUE(WaitForLine(out, "enter second", 5s)) << ReadAll(out);
  std::this_thread::sleep_for(300ms);

  // Kept in the build folder for a look at what the test saw.
  const std::string shotPath = std::string(DGSE_BINARY_DIR) + "/sdl_probe_screen.xwd";
  TScreenshot shot;
  ASSERT_TRUE(shot.Take(displayEnv, shotPath))
      << "no readable screenshot, " << ReadAll(shotPath).size() << " bytes";
  EXPECT_EQ(shot.At(70, 120), 0xFF0000u) << "the focused second box is red";
  EXPECT_EQ(shot.At(70, 40), 0x0000FFu) << "the first box is blue again";
  EXPECT_EQ(shot.At(200, 100), 0xFFFFFFu) << "the form is white";
  EXPECT_NE(shot.At(400, 300), 0xFFFFFFu) << "outside the window is the bare screen";

  // Escape ends the program's loop.
  ASSERT_EQ(xdotool({"key", "Escape"}), 0);
  EXPECT_EQ(probe.Wait(5s), 0) << ReadAll(out) << ReadAll(err);
  EXPECT_TRUE(WaitForLine(out, "done", 1s));
  EXPECT_EQ(ReadAll(err).find("LeakSanitizer"), std::string::npos) << ReadAll(err);
  fs::remove(out);
  fs::remove(err);
}

}  // namespace
