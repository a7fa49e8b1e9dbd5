// The demo as a person uses it: the program in its real window on a private
// Xvfb display, driven by xdotool alone (pointer and keyboard, as the X
// server delivers them), and closed the way a window manager closes it. The
// test knows of the demo only what the demo reports with --report: where its
// cells are at the start, what they hold at the end. It checks every value
// typed or picked in the stored cells, the exit code, a silent standard
// error, and that the window at a quiet moment shows exactly the picture
// the demo paints of the same state without a display.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/window_support/TChild.h"
#include "tests/window_support/TScreenshot.h"
#include "tests/window_support/TXvfb.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The demo's rows and columns, as its report names them.
constexpr int kFieldCol = 0, kValueCol = 1;
constexpr int kHeader = 0, kPerson = 1, kName = 2, kRole = 4, kNotes = 5, kCopies = 7, kScale = 8, kPrint = 9;

// Long enough for the demo to have handled an input and painted (an editor
// opens at the paint after the click), also in the sanitized build.
constexpr auto kPause = 350ms;

struct TBox {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int CentreX() const { return Left + Width / 2; }
  int CentreY() const { return Top + Height / 2; }
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
};

// What the demo's report says.
struct TReport {
  std::map<std::pair<int, int>, TBox> Cells;
  int ComboItemHeight = 0;
  std::map<std::pair<int, int>, std::string> Stored;
  std::map<int, int> ColWidths;
  bool Ended = false;
};

TReport ReadReport(const std::string& Path) {
  TReport r;
  std::stringstream lines(ReadAll(Path));
  for (std::string line; std::getline(lines, line);) {
    std::stringstream words(line);
    std::string kind;
    words >> kind;
    int col = 0, row = 0;
    if (kind == "cell") {
      TBox b;
      words >> col >> row >> b.Left >> b.Top >> b.Width >> b.Height;
      r.Cells[{col, row}] = b;
    } else if (kind == "combo-item-height") {
      words >> r.ComboItemHeight;
    } else if (kind == "stored") {
      words >> col >> row;
      std::string value;
      std::getline(words >> std::ws, value);
      r.Stored[{col, row}] = value;
    } else if (kind == "col-width") {
      int width = 0;
      words >> col >> width;
      r.ColWidths[col] = width;
    } else if (kind == "end") {
      r.Ended = true;
    }
  }
  return r;
}

// The pixels of a PNG as 0xRRGGBB, row by row; empty when unreadable.
std::vector<std::uint32_t> ReadPng(const std::string& Path, int& Width, int& Height) {
  std::vector<std::uint32_t> rgb;
  cairo_surface_t* s = cairo_image_surface_create_from_png(Path.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    Width = cairo_image_surface_get_width(s);
    Height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x)
        rgb.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF);
  }
  cairo_surface_destroy(s);
  return rgb;
}

class DemoEndToEnd : public ::testing::Test {
protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool"))
      GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/install-deps.sh installs them)";
    ASSERT_TRUE(OnPath("xwd")) << "xwd (x11-apps) is needed for the screenshots";
    Base = std::string(DGSE_BINARY_DIR) + "/demo_e2e_" + std::to_string(::getpid());
  }
  void TearDown() override {
    for (const std::string& f : {Base + ".report", Base + ".out", Base + ".err", Base + ".window", Base + ".xwd",
                                 Base + ".headless.out", Base + ".headless.err"})
      fs::remove(f);
    fs::remove_all(Base + ".pictures");
  }

  // xdotool with Args on the test's display; its exit code.
  int Xdo(std::vector<std::string> Args) {
    Args.insert(Args.begin(), "xdotool");
    TChild tool(Args, {DisplayEnv}, "");
    return tool.Wait(20s);
  }
  void MoveTo(int X, int Y) {
    ASSERT_EQ(Xdo({"mousemove", "--window", Window, std::to_string(X), std::to_string(Y)}), 0);
  }
  void ClickAt(int X, int Y) {
    MoveTo(X, Y);
    ASSERT_EQ(Xdo({"click", "1"}), 0);
    std::this_thread::sleep_for(kPause);
  }
  void Key(const std::string& Keys) {
    ASSERT_EQ(Xdo({"key", Keys}), 0);
    std::this_thread::sleep_for(kPause);
  }
  void Type(const std::string& Text) {
    ASSERT_EQ(Xdo({"type", "--delay", "40", Text}), 0);
    std::this_thread::sleep_for(kPause);
  }
  const TBox& Cell(int ACol, int ARow) { return Report.Cells[{ACol, ARow}]; }

  std::string Base, DisplayEnv, Window;
  TReport Report;
};

TEST_F(DemoEndToEnd, APersonsSessionInTheRealWindowStoresEveryValue) {
  // The demo's own picture of its start, painted without a display.
  {
    TChild headless({DGSE_DEMO, "--out", Base + ".pictures"},
                    {"DGSE_BACKEND=headless", "ASAN_OPTIONS=detect_leaks=1"}, Base + ".headless.out",
                    Base + ".headless.err");
    ASSERT_EQ(headless.Wait(60s), 0) << ReadAll(Base + ".headless.out") << ReadAll(Base + ".headless.err");
  }

  TXvfb xvfb(181, "1024x768x24");
  ASSERT_TRUE(xvfb.Started()) << "Xvfb did not start";
  DisplayEnv = xvfb.GetDisplayEnv();
  const std::string report = Base + ".report", err = Base + ".err";
  TChild demo({DGSE_DEMO, "--report", report},
              {DisplayEnv, "DGSE_BACKEND=sdl", "ASAN_OPTIONS=detect_leaks=1", LeakSuppressionsEnv()},
              Base + ".out", err);
  ASSERT_TRUE(demo.Started());
  ASSERT_TRUE(WaitForLine(report, "ready", 30s)) << ReadAll(report) << ReadAll(err);
  {
    TChild search({"xdotool", "search", "--sync", "--onlyvisible", "--name", "DrawGridSE demo"}, {DisplayEnv},
                  Base + ".window");
    ASSERT_EQ(search.Wait(20s), 0) << "no demo window\n" << ReadAll(err);
  }
  const std::string ids = ReadAll(Base + ".window");
  Window = ids.substr(0, ids.find('\n'));
  Report = ReadReport(report);
  ASSERT_EQ(Report.Cells.size(), 36u);  // 12 rows of 3 columns
  ASSERT_GT(Report.ComboItemHeight, 0);

  // A quiet moment: the pointer away from the window, nothing typed yet.
  ASSERT_EQ(Xdo({"mousemove", "1010", "750"}), 0);
  std::this_thread::sleep_for(2 * kPause);
  {
    int width = 0, height = 0;
    const std::vector<std::uint32_t> painted = ReadPng(Base + ".pictures/demo-00-start.png", width, height);
    ASSERT_FALSE(painted.empty()) << "no headless picture of the start";
    TScreenshot shot;
    ASSERT_TRUE(shot.Take(DisplayEnv, Base + ".xwd", Window));
    ASSERT_EQ(shot.GetWidth(), width);
    ASSERT_EQ(shot.GetHeight(), height);
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (shot.At(x, y) != painted[static_cast<std::size_t>(y * width + x)] && differing++ == 0) {
          firstX = x;
          firstY = y;
        }
    EXPECT_EQ(differing, 0) << "pixels differ from the headless picture, the first at " << firstX << ","
                            << firstY;
  }

  // Name: a click into the cell, End, more text; Return leaves the focus in
  // the edit, and typing goes on there.
  ClickAt(Cell(kValueCol, kName).CentreX(), Cell(kValueCol, kName).CentreY());
  Key("End");
  Type(" Lovelace");
  Key("Return");
  Type("!");
  // Tab to Born (over the labels), Tab to Role, back and forth.
  Key("Tab");
  Key("Tab");
  Key("shift+Tab");
  Key("Tab");
  // Role: the combo's button opens the list; a click picks its third item.
  const TBox& role = Cell(kValueCol, kRole);
  ClickAt(role.Right() - 8, role.CentreY());
  ClickAt(role.CentreX(), role.Bottom() + 1 + 2 * Report.ComboItemHeight + Report.ComboItemHeight / 2);
  // Notes: "..." picks a file name; typing goes on after it.
  const TBox& notes = Cell(kValueCol, kNotes);
  ClickAt(notes.CentreX(), notes.CentreY());
  ClickAt(notes.Right() - 6, notes.CentreY());
  Type(".bak");
  // Copies (4, from 1 to 5): one step up, then the down arrow held until
  // the auto-repeat has gone below the minimum.
  const TBox& copies = Cell(kValueCol, kCopies);
  ClickAt(copies.CentreX(), copies.CentreY());
  ClickAt(copies.Right() - 5, copies.Top + 4);
  MoveTo(copies.Right() - 5, copies.Bottom() - 4);
  ASSERT_EQ(Xdo({"mousedown", "1"}), 0);
  std::this_thread::sleep_for(1500ms);
  ASSERT_EQ(Xdo({"mouseup", "1"}), 0);
  std::this_thread::sleep_for(kPause);
  // Scale (1.25): one step up.
  const TBox& scale = Cell(kValueCol, kScale);
  ClickAt(scale.CentreX(), scale.CentreY());
  ClickAt(scale.Right() - 5, scale.Top + 4);
  // Print: the cell opens its check box, a click on it ticks it.
  const TBox& print = Cell(kValueCol, kPrint);
  ClickAt(print.CentreX(), print.CentreY());
  ClickAt(print.CentreX(), print.CentreY());
  // The Person group folded and unfolded by its box.
  const TBox& person = Cell(kFieldCol, kPerson);
  ClickAt(person.Left + 6, person.CentreY());
  ClickAt(person.Left + 6, person.CentreY());
  // The border right of the Value column dragged 30 pixels to the right.
  const TBox& heading = Cell(kValueCol, kHeader);
  MoveTo(heading.Right(), heading.CentreY());
  std::this_thread::sleep_for(kPause);
  ASSERT_EQ(Xdo({"mousedown", "1"}), 0);
  MoveTo(heading.Right() + 10, heading.CentreY());
  MoveTo(heading.Right() + 30, heading.CentreY());
  ASSERT_EQ(Xdo({"mouseup", "1"}), 0);
  std::this_thread::sleep_for(kPause);

  // The window made larger: the new area shows the form.
  ASSERT_EQ(Xdo({"windowsize", Window, "900", "560"}), 0);
  std::this_thread::sleep_for(2 * kPause);
  {
    TScreenshot shot;
    ASSERT_TRUE(shot.Take(DisplayEnv, Base + ".xwd", Window));
    ASSERT_EQ(shot.GetWidth(), 900);
    EXPECT_EQ(shot.At(880, 540), 0xD4D0C8u) << "the form's face in the new area";
  }

  // Closed as a window manager closes it.
  {
    TChild close({DGSE_WM_CLOSE, Window}, {DisplayEnv}, "", Base + ".close");
    ASSERT_EQ(close.Wait(10s), 0) << ReadAll(Base + ".close");
    fs::remove(Base + ".close");
  }
  EXPECT_EQ(demo.Wait(30s), 0) << ReadAll(err);
  EXPECT_EQ(ReadAll(err), "");

  const TReport end = ReadReport(report);
  EXPECT_TRUE(end.Ended) << ReadAll(report);
  const std::map<std::pair<int, int>, std::string> expected = {
      {{kValueCol, kName}, "\"Ada Lovelace!\""},
      {{kValueCol, 3}, "\"10 December 1815\""},
      {{kValueCol, kRole}, "\"Engineer\" (value 30)"},
      {{kValueCol, kNotes}, "\"chapter-1.txt.bak\""},
      {{kValueCol, kCopies}, "1"},
      {{kValueCol, kScale}, "\"1.26\" (1.26)"},
      {{kValueCol, kPrint}, "checked"},
      {{kValueCol, 10}, "\"Office, 2nd floor\""},
  };
  for (const auto& [at, value] : expected)
    EXPECT_EQ(end.Stored.count(at) ? end.Stored.at(at) : "(not reported)", value)
        << "cell " << at.first << "," << at.second;
  EXPECT_EQ(end.ColWidths.count(kValueCol) ? end.ColWidths.at(kValueCol) : 0, heading.Width + 30);
}

}  // namespace
