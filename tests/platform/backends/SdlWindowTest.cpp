// The real window: the probe program runs in an SDL2 window on a private
// Xvfb display; real X input (xdotool) clicks, types and presses Tab; the
// test reads the program's report and a screenshot of the display (xwd).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/backends/TChild.h"
#include "tests/platform/backends/TXvfb.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An X window dump of a 24/32-bit TrueColor screen, as xwd writes it.
struct TScreenshot {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Rgb;  // 0xRRGGBB
  std::uint32_t At(int X, int Y) const { return Rgb[static_cast<std::size_t>(Y * Width + X)]; }
};

bool ReadXwd(const std::string& Path, TScreenshot& Shot) {
  const std::string data = ReadAll(Path);
  auto card32 = [&](std::size_t Offset) {
    const auto* b = reinterpret_cast<const unsigned char*>(data.data() + Offset);
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
  };
  if (data.size() < 100) return false;
  const std::uint32_t headerSize = card32(0), format = card32(8), width = card32(16), height = card32(20),
                      byteOrder = card32(28), bitsPerPixel = card32(44), bytesPerLine = card32(48),
                      redMask = card32(56), greenMask = card32(60), blueMask = card32(64), ncolors = card32(76);
  // Pixels of 24 or 32 bits; rows may be padded beyond width x pixel size.
  const std::uint32_t bytesPerPixel = bitsPerPixel / 8;
  if (format != 2 || (bytesPerPixel != 3 && bytesPerPixel != 4) || bytesPerLine < width * bytesPerPixel)
    return false;
  const std::size_t pixels = headerSize + ncolors * 12;
  if (data.size() < pixels + std::size_t(bytesPerLine) * height) return false;
  auto channel = [](std::uint32_t Pixel, std::uint32_t Mask) {
    int shift = 0;
    while (Mask && !(Mask & 1)) { Mask >>= 1; ++shift; }
    return (Pixel >> shift) & 0xFF;
  };
  Shot.Width = static_cast<int>(width);
  Shot.Height = static_cast<int>(height);
  Shot.Rgb.resize(std::size_t(width) * height);
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      const auto* b =
          reinterpret_cast<const unsigned char*>(data.data() + pixels + y * bytesPerLine + x * bytesPerPixel);
      std::uint32_t p = 0;
      for (std::uint32_t i = 0; i < bytesPerPixel; ++i) {
        const std::uint32_t byte = byteOrder == 0 ? b[i] : b[bytesPerPixel - 1 - i];
        p |= byte << (8 * i);
      }
      Shot.Rgb[std::size_t(y) * width + x] =
          (channel(p, redMask) << 16) | (channel(p, greenMask) << 8) | channel(p, blueMask);
    }
  return true;
}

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
  {
    TChild xwd({"xwd", "-root", "-silent", "-out", shotPath}, {displayEnv}, "");
    ASSERT_EQ(xwd.Wait(10s), 0);
  }
  TScreenshot shot;
  ASSERT_TRUE(ReadXwd(shotPath, shot)) << "unreadable screenshot, " << ReadAll(shotPath).size() << " bytes";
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
