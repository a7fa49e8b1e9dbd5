// The headless backend, the choice of backend, and what the application
// hands to the backend: time, cursor, beeps, clipboard.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "drawgridse/platform/backends/EBackendError.h"
#include "drawgridse/platform/backends/KeyboardLayout.h"
#include "drawgridse/platform/backends/THeadlessBackend.h"
#include "drawgridse/platform/backends/TSdlBackend.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TClipboard.h"
#include "drawgridse/platform/controls/TCustomControl.h"
#include "drawgridse/platform/controls/TScreen.h"
#include "drawgridse/platform/controls/TTimer.h"
#include "drawgridse/platform/controls/TestInput.h"

namespace {

// Sets environment variables for one test and puts the old values back.
class TEnvironment {
public:
  // A null Value removes the variable, while an empty string leaves it set but empty; the tests
  // need both. The old value is saved before the change, and once for each call, so setting the
  // same name twice leaves two entries.
  void Set(const char* Name, const char* Value) {
    Save(Name);
    if (Value) setenv(Name, Value, 1);
    else unsetenv(Name);
  }
  // Undone last to first: when a name was set twice, its second entry holds the test's own first
  // value and its first entry the value from before the test, so the oldest must be written last.
  ~TEnvironment() {
    for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
      if (it->Had) setenv(it->Name.c_str(), it->Value.c_str(), 1);
      else unsetenv(it->Name.c_str());
    }
  }

private:
  // Had tells a variable that was unset from one that was set to nothing; Value is empty in both
  // cases.
  struct TSaved {
    std::string Name;
    bool Had;
    std::string Value;
  };
  // The value is copied into a string because the pointer from getenv need not outlive the setenv
  // or unsetenv that follows.
  void Save(const char* Name) {
    const char* v = std::getenv(Name);
    FSaved.push_back(TSaved{Name, v != nullptr, v ? v : ""});
  }
  std::vector<TSaved> FSaved;
};

TEST(BackendChoiceTest, FollowsDgseBackendAndFallsBackToHeadless) {
  TEnvironment env;
  // With both display variables gone, the outcome does not depend on the desktop the tests are run
  // from.
  env.Set("DISPLAY", nullptr);
  env.Set("WAYLAND_DISPLAY", nullptr);
  env.Set("DGSE_BACKEND", "headless");
  EXPECT_STREQ(CreateBackend()->GetName(), "headless");
  env.Set("DGSE_BACKEND", nullptr);
  EXPECT_STREQ(CreateBackend()->GetName(), "headless");  // no display named
  env.Set("DGSE_BACKEND", "");
  EXPECT_STREQ(CreateBackend()->GetName(), "headless");  // empty is unset
}

// What was asked for and cannot be had is an error naming the cause and
// the way out, never another backend.
TEST(BackendChoiceTest, AnUnknownNameOrSdlWithoutADisplayIsAnError) {
  // A null VideoDriver leaves SDL_VIDEODRIVER unset for the case; each string in Said must occur
  // somewhere in the error's message.
  struct TCase {
    const char* Backend;
    const char* VideoDriver;
    std::vector<std::string> Said;
  };
  const TCase cases[] = {
      {"bogus", nullptr, {"DGSE_BACKEND=bogus names no backend", "DGSE_BACKEND=headless", "DGSE_BACKEND=sdl"}},
      {"SDL", nullptr, {"DGSE_BACKEND=SDL names no backend"}},
      {"sdl", nullptr, {"DGSE_BACKEND=sdl", "no display is named", "DGSE_BACKEND=headless"}},
      // A driver named explicitly is tried, and its failure reported.
      {"sdl", "x11", {"DGSE_BACKEND=sdl", "SDL2 could not open", "DGSE_BACKEND=headless"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Backend) + " " + (c.VideoDriver ? c.VideoDriver : "-"));
    // A fresh one for each case, declared outside the try block: it outlives the caught error and
    // restores the variables before the next case sets its own.
    TEnvironment env;
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    env.Set("SDL_VIDEODRIVER", c.VideoDriver);
    env.Set("DGSE_BACKEND", c.Backend);
    try {
      auto backend = CreateBackend();
      // Reached only when no error was thrown, which is the failure here; the backend's name shows
      // what was handed out instead.
      ADD_FAILURE() << "got the " << backend->GetName() << " backend";
    } catch (const EBackendError& e) {
      for (const std::string& part : c.Said)
        EXPECT_NE(e.GetMessage().ToStdString().find(part), std::string::npos) << e.GetMessage().c_str();
    }
  }
}

TEST(HeadlessBackendTest, ClockMovesOnlyWhenAdvanced) {
  THeadlessBackend b;
  EXPECT_EQ(b.GetTickCount(), 0u);
  b.AdvanceClock(250);
  EXPECT_EQ(b.GetTickCount(), 250u);
  b.SetClipboardText("copied");
  EXPECT_EQ(b.GetClipboardText(), "copied");
}

// Records what the application hands to its backend.
class TRecordingBackend : public THeadlessBackend {
public:
  // Starts at the given time instead of 0, so that the application's clock does not jump back when
  // this backend takes over from another.
  explicit TRecordingBackend(std::uint64_t Now) { AdvanceClock(Now); }
  void Beep(unsigned Type) override { Beeps.push_back(Type); }
  // A single rectangle is recorded as a list of one, so both ways of presenting read alike in
  // Presented.
  void Present(TBackendWindow*, cairo_surface_t*, const TRect& Dirty) override { Presented.push_back({Dirty}); }
  void PresentRects(TBackendWindow*, cairo_surface_t*, const std::vector<TRect>& Dirty) override {
    Presented.push_back(Dirty);
  }
  std::vector<unsigned> Beeps;
  std::vector<std::vector<TRect>> Presented;  // one entry a present
};

class BackendUseTest : public ::testing::Test {
protected:
  // The plain pointer is taken before the move, since the application gets the ownership; the form
  // is made only once the new backend is in place.
  void SetUp() override {
    auto b = std::make_unique<TRecordingBackend>(Application->GetTickCount());
    Backend = b.get();
    Application->SetBackend(std::move(b));
    Form = new TForm(Application);
    Form->SetBounds(0, 0, 200, 100);
  }
  // The form goes while the backend it was used with is still installed. The screen's cursor is
  // shared by all tests and is reset, and the fresh backend takes over the current tick count so
  // that time runs on.
  void TearDown() override {
    delete Form;
    Screen->SetCursor(crDefault);
    Application->SetBackend(std::make_unique<TRecordingBackend>(Application->GetTickCount()));
  }
  TRecordingBackend* Backend = nullptr;
  TForm* Form = nullptr;
};

TEST_F(BackendUseTest, TimersRunAtTheirMomentsOnTheVirtualClock) {
  std::vector<std::string> ran;
  const std::uint64_t start = Application->GetTickCount();
  // Times are noted relative to start, because the clock carries on from earlier tests and does
  // not begin at 0.
  auto stamp = [&](const char* What) {
    ran.push_back(std::string(What) + "@" + std::to_string(Application->GetTickCount() - start));
  };
  auto* timer = new TTimer(Form);
  timer->SetInterval(100);
  timer->OnTimer = [&](TObject*) { stamp("tick"); };
  Application->SetTimer(
      150, [&] { stamp("once"); }, false);
  const int killed = Application->SetTimer(
      160, [&] { stamp("never"); }, false);
  // Due at 155, between "once" at 150 and the timer due at 160, so it removes a timer that is
  // already waiting and "never" is not recorded.
  Application->SetTimer(
      155, [&] { Application->KillTimer(killed); }, false);
  // One step of 320 spans several due times; each handler must still see the clock at its own
  // moment, not at the end of the step.
  TestInput::AdvanceTime(320);
  EXPECT_EQ(ran, (std::vector<std::string>{"tick@100", "once@150", "tick@200", "tick@300"}));
  timer->SetEnabled(false);
  // Another 200 would have brought the ticks due at 400 and 500 had the timer stayed enabled.
  TestInput::AdvanceTime(200);
  EXPECT_EQ(ran.size(), 4u);
}

TEST_F(BackendUseTest, CursorOfTheControlUnderTheMouseAndTheScreen) {
  auto* c = new TCustomControl(Form);
  c->SetBounds(10, 10, 50, 50);
  c->SetParent(Form);
  TestInput::MouseMove(Form, 20, 20);
  EXPECT_EQ(Backend->GetCursor(), crDefault);
  c->SetCursor(crHSplit);  // changes at once while the mouse is on it
  EXPECT_EQ(Backend->GetCursor(), crHSplit);
  // The screen's cursor wins over that of the control under the mouse until it is set back to
  // crDefault.
  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(Backend->GetCursor(), crHourGlass);
  Screen->SetCursor(crDefault);
  // The control covers 10 to 60 both ways, so this point lies on the bare form.
  TestInput::MouseMove(Form, 100, 80);
  EXPECT_EQ(Backend->GetCursor(), crDefault);
  Form->SetCursor(crIBeam);
  TestInput::MouseMove(Form, 101, 80);
  EXPECT_EQ(Backend->GetCursor(), crIBeam);
}

// A paint shows the rectangles it painted, not their extent, and pixels a
// scroll moved along with them.
TEST_F(BackendUseTest, APaintPresentsWhatItPaintedAndWhatMoved) {
  auto* c = new TCustomControl(Form);
  c->SetBounds(0, 0, 200, 100);
  c->SetParent(Form);
  Form->Show();
  Application->ProcessMessages();
  // Drops what the first showing of the form presented, so that the count below is of the later
  // paint alone.
  Backend->Presented.clear();
  Form->InvalidateRect(TRect(10, 10, 20, 20));
  Form->InvalidateRect(TRect(150, 70, 160, 80));
  Application->ProcessMessages();
  ASSERT_EQ(Backend->Presented.size(), 1u);
  // One present with two entries; their common extent would have been 10,10 to 160,80, mostly
  // untouched pixels.
  EXPECT_EQ(Backend->Presented[0], (std::vector<TRect>{TRect(10, 10, 20, 20), TRect(150, 70, 160, 80)}));

  Backend->Presented.clear();
  // Rows 50 to 100 move up to 40 to 90 and rows 90 to 100 are uncovered and need painting;
  // together that is the whole of 40 to 100.
  c->ScrollPixels(TRect(0, 40, 200, 100), 0, -10);
  Application->ProcessMessages();
  ASSERT_EQ(Backend->Presented.size(), 1u);
  EXPECT_EQ(Backend->Presented[0], (std::vector<TRect>{TRect(0, 40, 200, 100)})) << "moved and painted together";
}

TEST_F(BackendUseTest, BeepsAreLoggedAndSoundedAndTheClipboardIsTheBackends) {
  // The log is not tied to the backend, so beeps of earlier tests are cleared first.
  ClearMessageBeepLog();
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBeep(MB_OK);
  EXPECT_EQ(MessageBeepLog(), (std::vector<UINT>{MB_ICONEXCLAMATION, MB_OK}));
  EXPECT_EQ(Backend->Beeps, (std::vector<unsigned>{MB_ICONEXCLAMATION, MB_OK}));
  Clipboard()->SetAsText("Zelle");
  EXPECT_EQ(Backend->GetClipboardText(), "Zelle");
  EXPECT_EQ(Clipboard()->GetAsText(), "Zelle");
}

TEST(SdlKeyMapTest, SdlKeysBecomeVirtualKeys) {
  const struct {
    int Sdl;
    Word Vk;
  } cases[] = {
      {SDLK_a, 'A'},
      {SDLK_z, 'Z'},
      {SDLK_0, '0'},
      {SDLK_TAB, VK_TAB},
      {SDLK_RETURN, VK_RETURN},
      {SDLK_KP_ENTER, VK_RETURN},
      {SDLK_ESCAPE, VK_ESCAPE},
      {SDLK_LSHIFT, VK_LSHIFT},
      {SDLK_RCTRL, VK_RCONTROL},
      {SDLK_LALT, VK_LMENU},
      {SDLK_F5, VK_F5},
      {SDLK_UP, VK_UP},
      {SDLK_PAGEDOWN, VK_NEXT},
      {SDLK_DELETE, VK_DELETE},
      {SDLK_KP_3, 0x63},
      {SDLK_SEMICOLON, 0xBA},
      {SDLK_PERIOD, 0xBE},
      {SDLK_UNKNOWN, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TSdlBackend::VirtualKeyFor(c.Sdl), c.Vk) << c.Sdl;
}

TEST(KeyboardLayoutTest, CharactersAndTheirKeys) {
  const struct {
    char Ch;
    Word Vk;
    bool Shift;
  } cases[] = {{'a', 'A', false},      {'A', 'A', true},   {'7', '7', false}, {'&', '7', true},
               {' ', VK_SPACE, false}, {',', 0xBC, false}, {'?', 0xBF, true}, {'\t', VK_TAB, false}};
  for (const auto& c : cases) {
    Word vk = 0;
    bool shift = false;
    ASSERT_TRUE(KeyboardLayout::KeyForChar(c.Ch, vk, shift)) << c.Ch;
    EXPECT_EQ(vk, c.Vk) << c.Ch;
    EXPECT_EQ(shift, c.Shift) << c.Ch;
    // Tab has a key but is not a printable character, so the way back from key to character is
    // asked only of the others.
    if (c.Ch != '\t') {
      EXPECT_EQ(KeyboardLayout::PrintableForKey(vk, shift), c.Ch);
    }
  }
  Word vk = 0;
  bool shift = false;
  EXPECT_FALSE(KeyboardLayout::KeyForChar('\xE4', vk, shift));  // no key types it on this layout
  // Control with a letter gives the letter's place in the alphabet, C being the third; without
  // Control the same key gives 0, while Return gives its character without it.
  EXPECT_EQ(KeyboardLayout::ControlCharForKey('C', true), 3);
  EXPECT_EQ(KeyboardLayout::ControlCharForKey(VK_RETURN, false), '\r');
  EXPECT_EQ(KeyboardLayout::ControlCharForKey('C', false), 0);
}

}  // namespace

namespace {

TEST(HeadlessRunTest, RunEndsWhenOnlyTimersAreLeft) {
  // Headless, nothing comes from outside: a loop that has only a blinking
  // timer left must not spin forever.
  int blinks = 0;
  // Repeats until killed, so there is always a next timer due and the loop never runs out of work
  // by itself.
  const int blink = Application->SetTimer(500, [&] { ++blinks; });
  const std::uint64_t start = Application->GetTickCount();
  Application->Run();
  // The handler refers to the local blinks, so the timer must be gone before the test returns.
  Application->KillTimer(blink);
  EXPECT_TRUE(Application->GetTerminated());
  EXPECT_GE(Application->GetTickCount() - start, 60000u);
  // At least 60000 ms at one blink every 500 ms makes about 120 blinks; 100 leaves some room.
  EXPECT_GE(blinks, 100);
}

}  // namespace
