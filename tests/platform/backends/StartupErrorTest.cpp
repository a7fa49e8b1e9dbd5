// A program whose environment asks for a backend that cannot start: the
// probe program (its first line is Application->Initialize()) run with
// DGSE_BACKEND=bogus, and with DGSE_BACKEND=sdl and no display, or one that
// does not open. Each must end at once, non-zero, with one line on
// standard error that names the cause and the way out; a hang fails the
// test at its time limit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct TRun {
  bool Ended = false;  // false: still running at the time limit (killed)
  int ExitCode = -1;   // -1 when ended by a signal
  std::string Out;
  std::string Err;
};

std::string ReadAll(const fs::path& Path) {
  std::ifstream in(Path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs Program with the test's environment less the display and backend
// variables and those Extra sets, plus Extra ("NAME=value").
TRun RunProgram(const std::string& Program, const std::vector<std::string>& Extra) {
  std::vector<std::string> dropped = {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "DGSE_BACKEND="};
  for (const std::string& e : Extra) dropped.push_back(e.substr(0, e.find('=') + 1));
  std::vector<std::string> env(Extra);
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool drop = false;
    for (const std::string& d : dropped) drop = drop || entry.rfind(d, 0) == 0;
    if (!drop) env.push_back(entry);
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = Program;
  char* argv[] = {program.data(), nullptr};

  const fs::path dir = fs::temp_directory_path() / ("dgse-startup-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string out = (dir / "out").string(), err = (dir / "err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  TRun run;
  if (spawned != 0) return run;

  int status = 0;
  const auto end = std::chrono::steady_clock::now() + 20s;
  while (!run.Ended && std::chrono::steady_clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) run.Ended = true;
    else std::this_thread::sleep_for(10ms);
  }
  if (!run.Ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  } else if (WIFEXITED(status)) {
    run.ExitCode = WEXITSTATUS(status);
  }
  run.Out = ReadAll(out);
  run.Err = ReadAll(err);
  fs::remove_all(dir);
  return run;
}

// A display that no machine here has, and no Wayland socket either.
const char* const kMissingDisplay = "DISPLAY=:4242";
const char* const kNoWaylandSocket = "XDG_RUNTIME_DIR=/nonexistent-runtime-dir";

bool MissingDisplayExists() { return fs::exists("/tmp/.X11-unix/X4242"); }

TEST(StartupErrorTest, AnUnstartableBackendEndsTheProgramWithOneMessage) {
  if (MissingDisplayExists()) GTEST_SKIP() << "display :4242 exists";
  struct TCase {
    std::vector<std::string> Env;
    std::vector<std::string> Said;
  };
  const TCase cases[] = {
      {{"DGSE_BACKEND=bogus"}, {"DGSE_BACKEND=bogus names no backend", "DGSE_BACKEND=headless"}},
      {{"DGSE_BACKEND=sdl"}, {"DGSE_BACKEND=sdl", "no display is named", "DGSE_BACKEND=headless"}},
      // A display named that does not open: SDL would fall back to its
      // offscreen driver, whose windows nobody sees, and wait there.
      {{"DGSE_BACKEND=sdl", kMissingDisplay, kNoWaylandSocket},
       {"DGSE_BACKEND=sdl", "SDL2 could not open DISPLAY=:4242", "DGSE_BACKEND=headless"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Env.front());
    const TRun run = RunProgram(DGSE_SDL_PROBE, c.Env);
    ASSERT_TRUE(run.Ended) << "still running after 20 s";
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "") << "the program went on past its start";
    ASSERT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_EQ(run.Err.rfind("DrawGridSE cannot start: ", 0), 0u) << run.Err;
    for (const std::string& part : c.Said) EXPECT_NE(run.Err.find(part), std::string::npos) << run.Err;
  }
}

// Chosen by the display, a named display that does not open means
// headless, said once on standard error. (SDL's start keeps D-Bus memory
// that its shutdown leaves; the probe's leak check would only report that.)
TEST(StartupErrorTest, ADisplayThatDoesNotOpenMeansHeadlessWithANote) {
  if (MissingDisplayExists()) GTEST_SKIP() << "display :4242 exists";
  const TRun run = RunProgram(DGSE_SDL_PROBE, {kMissingDisplay, kNoWaylandSocket, "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_TRUE(run.Ended) << "still running after 20 s";
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Out.rfind("backend headless\n", 0), 0u) << run.Out;
  EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
  EXPECT_NE(run.Err.find("DISPLAY=:4242 did not open"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("running headless"), std::string::npos) << run.Err;
}

TEST(StartupErrorTest, TheProbeStartsHeadlessWhenAskedTo) {
  // The same program and environment, with a backend that can start: the
  // failures above are the backend's, not the probe's.
  const TRun run = RunProgram(DGSE_SDL_PROBE, {"DGSE_BACKEND=headless"});
  ASSERT_TRUE(run.Ended) << "still running after 20 s";
  EXPECT_EQ(run.Out.rfind("backend headless\n", 0), 0u) << run.Out;
}

}  // namespace
