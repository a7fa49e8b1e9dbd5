#pragma once
// TChild: a program the window tests start (Xvfb, the probe, the demo,
// xdotool), with its output in files; killed when the object goes, whatever
// the test's outcome. The helpers below find programs and read what they
// wrote.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

class TChild {
public:
  // ExtraEnv entries replace the test's own of the same name (the tests run
  // with DGSE_BACKEND=headless). Output and ErrorOutput name the files for
  // standard output and standard error; empty: thrown away.
  TChild(std::vector<std::string> Args, const std::vector<std::string>& ExtraEnv, const std::string& Output,
         const std::string& ErrorOutput = "");
  ~TChild();
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;

  bool Started() const { return FPid > 0; }
  bool Finished();
  // Waits for the end; the exit code, or -1 on a timeout or a signal.
  int Wait(std::chrono::milliseconds Timeout);

private:
  pid_t FPid = -1;
  bool FDone = false;
  int FStatus = 0;
};

// Whether Program is an executable on PATH.
bool OnPath(const std::string& Program);
// The whole text of a file; empty when there is none.
std::string ReadAll(const std::string& Path);
// Waits until the file holds Line as a line of its own.
bool WaitForLine(const std::string& Path, const std::string& Line, std::chrono::milliseconds Timeout);
// "LSAN_OPTIONS=suppressions=...", for a sanitized child: the leaks of system
// libraries that no call can release (the file says which and why), let
// through without a word on standard error.
std::string LeakSuppressionsEnv();
