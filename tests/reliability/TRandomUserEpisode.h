#pragma once
// One episode of the random user: a fresh world, a list of steps, the
// invariants after each, and at the end the host's commit of the open edit
// (DeleteZellenKomponente) and the invariants once more. Generate draws the
// steps as it goes; Play replays a recorded list.
#include <functional>
#include <string>

#include "reliability/TRandomAction.h"
#include "reliability/TRandomUserInvariants.h"

struct TEpisodeResult {
  TInvariantFinding Finding;  // empty when every check held
  int Step = -1;              // the step after which it was found (Steps() for the final commit)
};

class TRandomUserEpisode {
public:
  // Called with each step before it runs, so that a crash still leaves
  // the steps that led to it.
  using TStepSink = std::function<void(const TRandomAction&)>;

  static TEpisodeResult Generate(unsigned long long Seed, int Steps, unsigned& Setup, const TStepSink& Sink);
  static TEpisodeResult Play(unsigned Setup, const TActionList& Actions, bool Trace);
};
