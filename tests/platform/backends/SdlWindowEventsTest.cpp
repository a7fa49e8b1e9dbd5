// The probe program in a real window on a private Xvfb display, for what the
// SDL backend does with the desktop's events: the order in which a key and
// the character it types arrive, a window the desktop makes larger, and the
// beep.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/window_support/TChild.h"
#include "tests/window_support/TXvfb.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The probe started and idle on its own display; its output in Out, its
// standard error in Err.
class ProbeWindow : public ::testing::Test {
protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool"))
      GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/install-deps.sh installs them)";
  }
  void TearDown() override {
    Probe.reset();
    for (const std::string& f : {Out, Err, Found}) fs::remove(f);
  }

  // ExtraEnv goes to the probe beside the display and the backend.
  void Start(int FirstDisplay, std::vector<std::string> ExtraEnv = {}) {
    Xvfb = std::make_unique<TXvfb>(FirstDisplay, "640x480x24");
    ASSERT_TRUE(Xvfb->Started()) << "Xvfb did not start";
    DisplayEnv = Xvfb->GetDisplayEnv();
    const std::string base = std::string(DGSE_BINARY_DIR) + "/sdl_events_" + std::to_string(Xvfb->GetDisplay());
    Out = base + ".txt";
    Err = base + ".err";
    Found = base + ".window";
    ExtraEnv.insert(ExtraEnv.end(),
                    {DisplayEnv, "DGSE_BACKEND=sdl", "ASAN_OPTIONS=detect_leaks=1", LeakSuppressionsEnv()});
    Probe = std::make_unique<TChild>(std::vector<std::string>{DGSE_SDL_PROBE}, ExtraEnv, Out, Err);
    ASSERT_TRUE(Probe->Started());
    ASSERT_TRUE(WaitForLine(Out, "ready", 10s)) << ReadAll(Out) << ReadAll(Err);
    {
      TChild search({"xdotool", "search", "--sync", "--onlyvisible", "--name", "SDL probe"}, {DisplayEnv}, Found);
      ASSERT_EQ(search.Wait(10s), 0);
    }
    const std::string ids = ReadAll(Found);
    Window = std::stoul(ids.substr(0, ids.find('\n')));
  }
  int Xdotool(std::vector<std::string> Args) {
    Args.insert(Args.begin(), "xdotool");
    TChild tool(Args, {DisplayEnv}, "");
    return tool.Wait(10s);
  }
  // Escape in the first box ends the probe; its exit code.
  int Finish() {
    Xdotool({"mousemove", "70", "40", "click", "1", "key", "Escape"});
    return Probe->Wait(10s);
  }

  std::unique_ptr<TXvfb> Xvfb;
  std::unique_ptr<TChild> Probe;
  std::string DisplayEnv, Out, Err, Found;
  unsigned long Window = 0;
};

// A key-down handler in the grid's edit cell posts a message; when it
// arrives, the character that key typed must already be in the edit: the
// characters reach the queue before the key-down is handled, as the test
// input puts them there (and the classic loop's translation step).
TEST_F(ProbeWindow, TheCharacterOfAKeyIsQueuedBeforeWhatItsKeyDownPosts) {
  Start(141);
  ASSERT_EQ(Xdotool({"mousemove", "200", "35", "click", "1"}), 0);
  ASSERT_TRUE(WaitForLine(Out, "enter cell", 5s)) << ReadAll(Out);
  ASSERT_EQ(Xdotool({"type", "--delay", "80", "xyz"}), 0);
  ASSERT_TRUE(WaitForLine(Out, "posted xyz", 5s)) << ReadAll(Out);
  const std::string seen = ReadAll(Out);
  EXPECT_NE(seen.find("change x\nposted x\nchange xy\nposted xy\nchange xyz\nposted xyz\n"), std::string::npos)
      << seen;
  EXPECT_EQ(Finish(), 0) << ReadAll(Err);
}

// The desktop makes the window larger: from the moment it has, the new
// area shows the form's colour and the old area keeps what was painted,
// with no black frame before the form's next paint.
TEST_F(ProbeWindow, AGrownWindowShowsTheFormAtOnce) {
  Start(151, {"SDL_AUDIODRIVER=dummy"});
  Display* display = XOpenDisplay((":" + std::to_string(Xvfb->GetDisplay())).c_str());
  ASSERT_NE(display, nullptr);
  const auto pixelAt = [display](int X, int Y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), X, Y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long p = image ? XGetPixel(image, 0, 0) : 0;
    if (image) XDestroyImage(image);
    return p & 0xFFFFFF;
  };
  ASSERT_EQ(pixelAt(200, 100), 0xFFFFFFu) << "the form is white";
  ASSERT_EQ(pixelAt(400, 300), 0x000000u) << "the bare screen is black";

  XResizeWindow(display, Window, 480, 360);
  XSync(display, False);
  int samples = 0, blackNew = 0, changedOld = 0;
  const auto end = std::chrono::steady_clock::now() + 400ms;
  while (std::chrono::steady_clock::now() < end) {
    ++samples;
    blackNew += pixelAt(400, 300) != 0xFFFFFFu;
    changedOld += pixelAt(70, 120) != 0x00FF00u;
  }
  XCloseDisplay(display);
  EXPECT_GT(samples, 20);
  EXPECT_EQ(blackNew, 0) << "of " << samples << " looks at the new area";
  EXPECT_EQ(changedOld, 0) << "of " << samples << " looks at the second box";
  EXPECT_EQ(Finish(), 0) << ReadAll(Err);
}

// Without SDL_AUDIODRIVER set, as a user runs it: the beep goes to the
// sound device when there is one and is silent without; nothing of it
// reaches the terminal. (Xvfb machines have no sound device.)
TEST_F(ProbeWindow, ABeepWritesNothingToTheTerminal) {
  Start(161);
  ASSERT_EQ(Xdotool({"mousemove", "70", "40", "click", "1"}), 0);
  ASSERT_TRUE(WaitForLine(Out, "enter first", 5s)) << ReadAll(Out);
  ASSERT_EQ(Xdotool({"key", "F9"}), 0);
  ASSERT_TRUE(WaitForLine(Out, "key first 120", 5s)) << ReadAll(Out);
  ASSERT_EQ(Xdotool({"key", "F9"}), 0);
  EXPECT_EQ(Finish(), 0);
  EXPECT_EQ(ReadAll(Err), "");
}

// Where there is a device the beep is heard: SDL's disk driver stands for
// one and writes what it plays to a file, a tone of square waves.
TEST_F(ProbeWindow, ABeepPlaysATone) {
  const std::string played = std::string(DGSE_BINARY_DIR) + "/sdl_events_beep.raw";
  fs::remove(played);
  Start(171, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + played});
  ASSERT_EQ(Xdotool({"mousemove", "70", "40", "click", "1", "key", "F9"}), 0);
  ASSERT_TRUE(WaitForLine(Out, "key first 120", 5s)) << ReadAll(Out);
  std::this_thread::sleep_for(300ms);
  // (The disk driver announces itself on standard error: it is SDL's test
  // driver, not a device a user has.)
  EXPECT_EQ(Finish(), 0);
  const std::string samples = ReadAll(played);
  const std::string high("\x70\x17", 2);  // +6000, 16-bit little-endian
  EXPECT_NE(samples.find(high), std::string::npos) << samples.size() << " bytes played";
  fs::remove(played);
}

}  // namespace
