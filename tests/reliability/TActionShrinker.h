#pragma once
// Delta debugging over a recorded list of steps: the smallest list it can
// find (1-minimal: leaving out any one step more makes the failure go) for
// which Fails still answers true. Each question replays from a fresh world;
// Budget bounds the number of replays, after which the smallest list found
// so far is the answer.
#include <functional>

#include "reliability/TRandomAction.h"

class TActionShrinker {
public:
  using TFails = std::function<bool(const TActionList&)>;

  TActionShrinker(TFails Fails, int Budget) : FFails(std::move(Fails)), FBudget(Budget) {}

  TActionList Shrink(TActionList Steps);
  int GetReplays() const { return FReplays; }

private:
  bool Fails(const TActionList& Steps);
  static TActionList Without(const TActionList& Steps, std::size_t Begin, std::size_t End);

  TFails FFails;
  int FBudget;
  int FReplays = 0;
};
