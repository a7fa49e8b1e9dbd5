// Text typed into a real window: the text probe runs in an SDL2 window on a
// private Xvfb display, xdotool types letters of several scripts, dead keys
// and a compose sequence as X key events, and the input method (X's own,
// through SDL_TEXTINPUT) gives the characters. The edit must store the very
// bytes of the UTF-8 literal beside it, and the window must show both alike.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "drawgridse/platform/graphics/TCanvas.h"
#include "tests/window_support/TChild.h"
#include "tests/window_support/TXvfb.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Hex(const std::string& Text) {
  std::string out;
  char byte[3];
  for (unsigned char c : Text) {
    std::snprintf(byte, sizeof byte, "%02x", c);
    out += byte;
  }
  return out;
}

TEST(TextInputWindowTest, TypedTextDeadKeysAndComposeGiveTheLiteralsCharacters) {
  if (!OnPath("Xvfb") || !OnPath("xdotool"))
    GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/install-deps.sh installs them)";
  ASSERT_TRUE(OnPath("xwd") && OnPath("compare")) << "xwd (x11-apps) and ImageMagick are needed";
  TXvfb xvfb(111, "640x480x24");
  ASSERT_TRUE(xvfb.Started()) << "Xvfb did not start";
  const std::string displayEnv = xvfb.GetDisplayEnv();
  const std::string stem = std::string(DGSE_BINARY_DIR) + "/text_probe_" + std::to_string(xvfb.GetDisplay());
  const std::string out = stem + ".txt", err = stem + ".err";

  const std::string literal =
      "Gr\xC3\xB6\xC3\x9F"
      "e\xE6\x97\xA5\xE6\x9C\xAC\xD0\x96";  // Größe日本Ж
  // A UTF-8 locale, so that X's input method composes into UTF-8.
  TChild probe({DGSE_TEXT_PROBE, Hex(literal)},
               {displayEnv, "DGSE_BACKEND=sdl", "SDL_AUDIODRIVER=dummy", "LANG=C.UTF-8", "LC_ALL=C.UTF-8",
                "ASAN_OPTIONS=detect_leaks=1", LeakSuppressionsEnv()},
               out, err);
  ASSERT_TRUE(probe.Started());
  ASSERT_TRUE(WaitForLine(out, "ready", 10s)) << ReadAll(out);
  auto xdotool = [&](std::vector<std::string> Args) {
    Args.insert(Args.begin(), "xdotool");
    TChild tool(Args, {displayEnv}, "");
    return tool.Wait(10s);
  };
  ASSERT_EQ(xdotool({"search", "--sync", "--onlyvisible", "--name", "Text probe", "windowfocus"}), 0);

  ASSERT_EQ(xdotool({"type", "--delay", "60", literal}), 0);
  EXPECT_TRUE(WaitForLine(out, "text " + Hex(literal), 5s)) << ReadAll(out);
  std::this_thread::sleep_for(300ms);

  // Both edits show the same glyphs: the typed text's pixels are the
  // literal's, up to where the caret stands.
  const std::string shot = stem + ".xwd";
  {
    TChild xwd({"xwd", "-root", "-silent", "-out", shot}, {displayEnv}, "");
    ASSERT_EQ(xwd.Wait(10s), 0);
  }
  TCanvas measure;
  const int width = measure.TextWidth(literal.c_str());
  ASSERT_GT(width, 40);
  const std::string geometry = std::to_string(width) + "x15+13+";
  const std::string a = stem + "_literal.png", b = stem + "_typed.png";
  for (const auto& [top, png] : {std::pair{std::string("13"), a}, std::pair{std::string("53"), b}}) {
    TChild crop({"convert", "xwd:" + shot, "-crop", geometry + top, "+repage", png}, {}, "");
    ASSERT_EQ(crop.Wait(10s), 0);
  }
  const std::string metric = stem + "_metric.txt";
  {
    TChild cmp({"compare", "-metric", "AE", a, b, "null:"}, {}, "", metric);
    cmp.Wait(10s);
  }
  EXPECT_EQ(ReadAll(metric).substr(0, 1), "0") << "differing pixels: " << ReadAll(metric);

  // A dead key and its letter, and a compose sequence, each one character.
  ASSERT_EQ(xdotool({"key", "--delay", "80", "dead_acute", "e", "Multi_key", "o", "e"}), 0);
  EXPECT_TRUE(WaitForLine(out, "text " + Hex(literal + "\xC3\xA9"), 5s)) << ReadAll(out);
  EXPECT_TRUE(WaitForLine(out, "text " + Hex(literal + "\xC3\xA9\xC5\x93"), 5s)) << ReadAll(out);

  ASSERT_EQ(xdotool({"key", "Escape"}), 0);
  EXPECT_EQ(probe.Wait(5s), 0) << ReadAll(out) << ReadAll(err);
  EXPECT_EQ(ReadAll(err).find("LeakSanitizer"), std::string::npos) << ReadAll(err);
  for (const std::string& f : {out, err, shot, a, b, metric}) fs::remove(f);
}

}  // namespace
