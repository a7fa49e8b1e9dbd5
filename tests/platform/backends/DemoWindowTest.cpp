// The demo program in a real window: it starts on a private Xvfb display,
// its window is closed the way a window manager closes it (WM_DELETE_WINDOW),
// and the program must end by itself with exit code 0. Under the sanitizers
// that exit is checked for leaks: SDL and what it opened must be shut down.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/window_support/TChild.h"
#include "tests/window_support/TXvfb.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(DemoWindowTest, ClosingTheWindowEndsTheDemoCleanly) {
  if (!OnPath("Xvfb") || !OnPath("xdotool"))
    GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/install-deps.sh installs them)";
  TXvfb xvfb(121, "1024x768x24");
  ASSERT_TRUE(xvfb.Started()) << "Xvfb did not start";
  const std::string displayEnv = xvfb.GetDisplayEnv();
  const std::string base = std::string(DGSE_BINARY_DIR) + "/demo_window_" + std::to_string(xvfb.GetDisplay());
  const std::string out = base + ".txt", err = base + ".err", found = base + ".window";

  TChild demo({DGSE_DEMO}, {displayEnv, "DGSE_BACKEND=sdl", "ASAN_OPTIONS=detect_leaks=1", LeakSuppressionsEnv()},
              out, err);
  ASSERT_TRUE(demo.Started());
  {
    TChild search({"xdotool", "search", "--sync", "--onlyvisible", "--name", "DrawGridSE demo"}, {displayEnv},
                  found);
    ASSERT_EQ(search.Wait(20s), 0) << "no demo window\n" << ReadAll(err);
  }
  const std::string ids = ReadAll(found);
  const std::string window = ids.substr(0, ids.find('\n'));
  ASSERT_FALSE(window.empty());
  {
    TChild close({DGSE_WM_CLOSE, window}, {displayEnv}, "", err + ".close");
    ASSERT_EQ(close.Wait(10s), 0) << ReadAll(err + ".close");
  }

  EXPECT_EQ(demo.Wait(20s), 0) << ReadAll(err);
  EXPECT_EQ(ReadAll(err).find("LeakSanitizer"), std::string::npos) << ReadAll(err);
  for (const std::string& f : {out, err, found, err + ".close"}) fs::remove(f);
}

}  // namespace
