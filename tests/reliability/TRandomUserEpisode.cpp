/*
 * Drives a host through an episode and stops at the first broken invariant. Both ways of running
 * share the same loop: run a step, check, and return with the step's index on a finding; if none
 * turns up, a closing commit is run and checked. The setup seed and the list of steps are what a
 * replay needs.
 */
#include "reliability/TRandomUserEpisode.h"

#include <iostream>

#include "reliability/TActionGenerator.h"
#include "reliability/TRandomUserHost.h"

namespace {

TEpisodeResult Finish(TRandomUserHost& Host, int Steps) {
  TRandomAction Commit;
  Commit.Kind = TActionKind::DeleteEditor;
  Host.Run(Commit, Steps);
  TEpisodeResult R;
  R.Finding = TRandomUserInvariants::Check(Host);
  // The commit is numbered one past the last step: after 200 steps, 0 to 199, a finding here
  // carries 200. Without a finding Step stays -1.
  if (R.Finding) R.Step = Steps;
  return R;
}

}  // namespace

TEpisodeResult TRandomUserEpisode::Generate(unsigned long long Seed, int Steps, unsigned& Setup,
                                            const TStepSink& Sink) {
  TActionGenerator Generator(Seed);
  // Handed to the caller before the host is built, so it is known even if building the host fails.
  Setup = Generator.SetupSeed();
  TRandomUserHost Host(Setup);
  for (int i = 0; i < Steps; ++i) {
    // The generator is given the live host, so steps are drawn one at a time, after the previous
    // one has run.
    const TRandomAction A = Generator.Next(Host);
    if (Sink) Sink(A);
    Host.Run(A, i);
    TEpisodeResult R;
    R.Finding = TRandomUserInvariants::Check(Host);
    if (R.Finding) {
      R.Step = i;
      return R;
    }
  }
  return Finish(Host, Steps);
}

TEpisodeResult TRandomUserEpisode::Play(unsigned Setup, const TActionList& Actions, bool Trace) {
  TRandomUserHost Host(Setup);
  const int Steps = static_cast<int>(Actions.size());
  for (int i = 0; i < Steps; ++i) {
    // std::endl flushes, so the last step printed is the one that was running if the process dies.
    if (Trace) std::cout << "step " << i << ": " << Actions[i].ToString() << std::endl;
    Host.Run(Actions[i], i);
    if (Trace) std::cout << "        " << Host.Describe() << std::endl;
    TEpisodeResult R;
    R.Finding = TRandomUserInvariants::Check(Host);
    if (R.Finding) {
      R.Step = i;
      return R;
    }
  }
  return Finish(Host, Steps);
}
