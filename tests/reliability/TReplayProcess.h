#pragma once
// Runs an episode in a child process, so that a sanitizer's abort or a
// crash is an outcome like any failed invariant (and the run goes on to
// shrink it) instead of the end of the test program. The child reports its
// steps as it goes and its result at the end through a pipe; its standard
// error is kept in a file, from which a crash's sanitizer summary is read.
#include <string>

#include "reliability/TRandomAction.h"
#include "reliability/TRandomUserEpisode.h"

struct TReplayOutcome {
  bool Failed = false;
  // The invariant that failed, or "crash: <the sanitizer's kind of error>"
  // (or the signal) for a child that died.
  std::string Signature;
  std::string Detail;
  int Step = -1;
  TActionList Steps;  // the steps the child ran (Generate), up to the failure
  unsigned Setup = 0;
};

class TReplayProcess {
public:
  static TReplayOutcome Generate(unsigned long long Seed, int Steps);
  // Quiet: the child's standard error goes nowhere (a shrink replays the
  // crash many times); otherwise it is passed on.
  static TReplayOutcome Play(unsigned Setup, const TActionList& Actions, bool Quiet);
};
