// The backend's end: a program that leaves main() (or calls exit) with its
// backend still open has it closed at exit, the forms' windows first, so that
// SDL shuts down and lets go of what it opened before the leak check looks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "drawgridse/platform/backends/THeadlessBackend.h"
#include "drawgridse/platform/controls/TApplication.h"

namespace {

// Says on standard error when its windows and itself are destroyed.
class TTellingBackend : public THeadlessBackend {
public:
  ~TTellingBackend() override { std::fputs("backend closed;", stderr); }
  std::unique_ptr<TBackendWindow> CreateWindow(TObject* Owner, int, int, int, int, const AnsiString&) override {
    return std::make_unique<TTellingWindow>(Owner);
  }

private:
  class TTellingWindow : public TBackendWindow {
  public:
    using TBackendWindow::TBackendWindow;
    ~TTellingWindow() override { std::fputs("window closed;", stderr); }
  };
};

void ExitWithAWindowOpen() {
  Application->SetBackend(std::make_unique<TTellingBackend>());
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->Show();
  std::fputs("exit;", stderr);
  std::exit(0);
}

TEST(BackendShutdownDeathTest, AnOpenBackendIsClosedAtExitAfterItsWindows) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ExitWithAWindowOpen(), testing::ExitedWithCode(0), "exit;window closed;backend closed;");
}

}  // namespace
