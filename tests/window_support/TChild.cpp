/*
 * Starts a program with posix_spawnp, its output sent to files, and polls for its end. Finished
 * reaps the child once and keeps its status, on which both Wait and the destructor rely. ReadAll
 * and WaitForLine work on the files alone, so a test can follow a program that is still running.
 */
#include "tests/window_support/TChild.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

using namespace std::chrono_literals;

TChild::TChild(std::vector<std::string> Args, const std::vector<std::string>& ExtraEnv, const std::string& Output,
               const std::string& ErrorOutput) {
  std::vector<std::string> env(ExtraEnv);
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    // The name keeps its "=", so an extra DISPLAY=:5 replaces DISPLAY=:0 but leaves an entry such
    // as DISPLAY_X=1 alone.
    const std::string name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& x : ExtraEnv) replaced = replaced || x.rfind(name, 0) == 0;
    if (!replaced) env.push_back(entry);
  }
  // These arrays point into the strings of Args and env, so neither may change before the spawn.
  // Each ends with the null pointer that posix_spawnp needs.
  std::vector<char*> argv, envp;
  for (auto& a : Args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string out = Output.empty() ? "/dev/null" : Output;
  const std::string err = ErrorOutput.empty() ? "/dev/null" : ErrorOutput;
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (posix_spawnp(&FPid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) FPid = -1;
  posix_spawn_file_actions_destroy(&actions);
}

TChild::~TChild() {
  // Finished comes first because a reaped child's pid may already belong to another process, which
  // must not get the signal.
  if (FPid <= 0 || Finished()) return;
  kill(FPid, SIGTERM);
  waitpid(FPid, nullptr, 0);
}

bool TChild::Finished() {
  if (FDone) return true;
  int status = 0;
  // With WNOHANG the call returns 0 while the child runs. A reaped child cannot be waited for
  // again, hence FDone.
  if (waitpid(FPid, &status, WNOHANG) == FPid) {
    FDone = true;
    FStatus = status;
  }
  return FDone;
}

int TChild::Wait(std::chrono::milliseconds Timeout) {
  const auto end = std::chrono::steady_clock::now() + Timeout;
  while (!Finished() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
  // The loop calls Finished before it looks at the clock, so even a zero timeout notices a child
  // that has ended.
  if (!FDone) return -1;
  return WIFEXITED(FStatus) ? WEXITSTATUS(FStatus) : -1;
}

bool OnPath(const std::string& Program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/" + Program).c_str(), X_OK) == 0) return true;
  return false;
}

std::string ReadAll(const std::string& Path) {
  std::ifstream in(Path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool WaitForLine(const std::string& Path, const std::string& Line, std::chrono::milliseconds Timeout) {
  const auto end = std::chrono::steady_clock::now() + Timeout;
  // The file is read from its start on each pass, so a line written before the call counts too.
  while (std::chrono::steady_clock::now() < end) {
    std::stringstream lines(ReadAll(Path));
    for (std::string l; std::getline(lines, l);)
      if (l == Line) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

std::string LeakSuppressionsEnv() {
  // Without print_suppressions=0 a clean exit would still list the
  // suppressions used on standard error, which the tests keep empty.
  return "LSAN_OPTIONS=suppressions=" + std::string(DGSE_SOURCE_DIR) +
         "/tests/window_support/lsan-suppressions.txt:print_suppressions=0";
}
