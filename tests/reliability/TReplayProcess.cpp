/*
 * Forks a child to run an episode and rebuilds its outcome in the parent from three sources: the
 * records in a pipe, the log of its standard error and its exit status. The records are lines: "U"
 * for the setup, "S" for a step and "R" for the final result. A missing "R" is what marks a child
 * as dead, and only then are the log and the status searched for a signature. Generating sends all
 * three kinds, while a replay sends just the result because the parent already knows the setup and
 * steps.
 */
#include "reliability/TReplayProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// A child that runs longer than this is taken as hung.
constexpr unsigned kChildSeconds = 240;

// write may accept only part of the text, so it is repeated for the rest. Nothing is buffered in
// the child, so what was written before a crash still reaches the parent.
void WriteAll(int Fd, const std::string& Text) {
  std::size_t Done = 0;
  while (Done < Text.size()) {
    const ssize_t N = write(Fd, Text.data() + Done, Text.size() - Done);
    if (N <= 0) return;
    Done += static_cast<std::size_t>(N);
  }
}

// Tabs separate the fields of a record and a newline ends it, so neither may occur inside a field.
std::string OneLine(std::string Text) {
  for (char& c : Text)
    if (c == '\n' || c == '\t') c = ' ';
  return Text;
}

void Report(int Fd, const TEpisodeResult& R) {
  std::ostringstream Out;
  Out << "R\t" << R.Step << '\t' << OneLine(R.Finding.Invariant) << '\t' << OneLine(R.Finding.Detail) << '\n';
  WriteAll(Fd, Out.str());
}

// The sanitizer's name for what went wrong, and the lines that say where.
void ReadCrash(const std::string& Log, std::string& Signature, std::string& Detail) {
  std::istringstream In(Log);
  std::string Line, Summary, Frame;
  while (std::getline(In, Line)) {
    std::size_t At;
    // The first error in the log names the crash. "ERROR: AddressSanitizer: heap-use-after-free on
    // address" gives "crash: heap-use-after-free"; 25 is the length of the text searched for.
    if (Signature.empty() && (At = Line.find("ERROR: AddressSanitizer: ")) != std::string::npos) {
      std::istringstream Words(Line.substr(At + 25));
      std::string Kind;
      Words >> Kind;
      Signature = "crash: " + Kind;
    } else if (Signature.empty() && (At = Line.find("ERROR: LeakSanitizer")) != std::string::npos) {
      Signature = "crash: leak";
    } else if (Signature.empty() && (At = Line.find("runtime error: ")) != std::string::npos) {
      // Three words are kept and the values after them dropped, so "signed integer overflow:
      // 2147483647 + 1" gives the same signature whatever the operands. Shrinking compares
      // signatures and depends on that.
      std::istringstream Words(Line.substr(At + 15));
      std::string A, B, C;
      Words >> A >> B >> C;
      Signature = "crash: " + A + " " + B + " " + C;
      Summary = Line;
    }
    // Takes the first stack frame in one of these source folders, passing over frames of the
    // runtime and libraries above it.
    if (Frame.empty() && Line.find(" in ") != std::string::npos && Line.find("    #") == 0 &&
        (Line.find("/grid/") != std::string::npos || Line.find("/editors/") != std::string::npos ||
         Line.find("/platform/") != std::string::npos || Line.find("/cell/") != std::string::npos))
      Frame = Line.substr(Line.find(" in ") + 4);
    // Replaces a "runtime error" line taken earlier; the last summary in the log wins.
    if (Line.find("SUMMARY: ") != std::string::npos) Summary = Line.substr(Line.find("SUMMARY: ") + 9);
  }
  Detail = Summary + (Frame.empty() ? "" : " [first frame of the project: " + Frame + "]");
}

template <class TBody>
TReplayOutcome RunChild(TBody Body, bool Quiet) {
  TReplayOutcome Out;
  int Pipe[2];
  if (pipe(Pipe) != 0) {
    Out.Failed = true;
    Out.Signature = "harness: no pipe";
    return Out;
  }
  // The parent's process id keeps test programs running side by side from sharing a log.
  const std::filesystem::path Log =
      std::filesystem::temp_directory_path() / ("dgse-random-user-" + std::to_string(getpid()) + ".log");
  // Text still buffered at the fork would be copied into the child and could be printed twice.
  std::cout.flush();
  std::cerr.flush();
  const pid_t Child = fork();
  if (Child == 0) {
    close(Pipe[0]);
    const int Err = open(Log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (Err >= 0) {
      dup2(Err, 2);
      close(Err);
    }
    // SIGALRM ends the child by default, and the parent reads that signal as a hang.
    alarm(kChildSeconds);
    Body(Pipe[1]);
    close(Pipe[1]);
    // Leaves without the exit handlers and static destructors inherited from the test program.
    _exit(0);
  }
  // The read below ends only when no write end is open, so the parent must close its own copy
  // first.
  close(Pipe[1]);
  // The pipe is emptied before waitpid; waiting first would block both sides once the child filled
  // the pipe.
  std::string Received;
  char Buffer[4096];
  ssize_t N;
  while ((N = read(Pipe[0], Buffer, sizeof Buffer)) > 0) Received.append(Buffer, static_cast<std::size_t>(N));
  close(Pipe[0]);
  int Status = 0;
  waitpid(Child, &Status, 0);

  std::string ErrorLog;
  {
    std::ifstream In(Log);
    std::stringstream S;
    S << In.rdbuf();
    ErrorLog = S.str();
  }
  std::filesystem::remove(Log);
  if (!Quiet && !ErrorLog.empty()) std::cerr << ErrorLog;

  bool Reported = false;
  std::istringstream Lines(Received);
  std::string Line;
  while (std::getline(Lines, Line)) {
    if (Line.rfind("S ", 0) == 0) {
      TRandomAction A;
      if (TRandomAction::Parse(Line.substr(2), A)) Out.Steps.push_back(A);
    } else if (Line.rfind("U ", 0) == 0) {
      Out.Setup = static_cast<unsigned>(std::stoul(Line.substr(2)));
    } else if (Line.rfind("R\t", 0) == 0) {
      std::istringstream Fields(Line.substr(2));
      std::string Step, Invariant, Detail;
      std::getline(Fields, Step, '\t');
      std::getline(Fields, Invariant, '\t');
      std::getline(Fields, Detail);
      Out.Step = std::stoi(Step);
      Out.Failed = !Invariant.empty();
      Out.Signature = Invariant;
      Out.Detail = Detail;
      Reported = true;
    }
  }
  if (!Reported) {
    Out.Failed = true;
    // The last step received is taken as the failing one; with none received this is -1.
    Out.Step = static_cast<int>(Out.Steps.size()) - 1;
    ReadCrash(ErrorLog, Out.Signature, Out.Detail);
    // Without a sanitizer's message the status decides: killed by signal 11 gives "crash: signal
    // 11", ending with code 3 gives "crash: exit 3".
    if (Out.Signature.empty()) {
      const int Signal = WIFSIGNALED(Status) ? WTERMSIG(Status) : 0;
      Out.Signature = Signal == SIGALRM ? "crash: hang" : "crash: signal " + std::to_string(Signal);
      if (!WIFSIGNALED(Status)) Out.Signature = "crash: exit " + std::to_string(WEXITSTATUS(Status));
    }
  }
  return Out;
}

}  // namespace

TReplayOutcome TReplayProcess::Generate(unsigned long long Seed, int Steps) {
  return RunChild(
      [&](int Fd) {
        unsigned Setup = 0;
        bool SentSetup = false;
        const TEpisodeResult R = TRandomUserEpisode::Generate(Seed, Steps, Setup, [&](const TRandomAction& A) {
          // The episode fills Setup in, so it is sent with the first step and not before. An
          // episode without steps sends it after the end.
          if (!SentSetup) {
            WriteAll(Fd, "U " + std::to_string(Setup) + "\n");
            SentSetup = true;
          }
          WriteAll(Fd, "S " + A.ToString() + "\n");
        });
        if (!SentSetup) WriteAll(Fd, "U " + std::to_string(Setup) + "\n");
        Report(Fd, R);
      },
      true);
}

TReplayOutcome TReplayProcess::Play(unsigned Setup, const TActionList& Actions, bool Quiet) {
  TReplayOutcome Out =
      RunChild([&](int Fd) { Report(Fd, TRandomUserEpisode::Play(Setup, Actions, !Quiet)); }, Quiet);
  Out.Setup = Setup;
  Out.Steps = Actions;
  // A child that died sent no step; the crash came at the last step or at
  // the closing commit.
  if (Out.Failed && Out.Signature.rfind("crash", 0) == 0) Out.Step = static_cast<int>(Actions.size()) - 1;
  return Out;
}
