/*
 * Plays seeded episodes, counts their steps and time, and turns each failure into a shrunk list of
 * steps that can be replayed. Both ways of running, by number of events or by time, go through
 * Episode, which generates in a child process, cuts the recording at the failure, shrinks it,
 * replays the result once more and then saves, logs and keeps it. The counters and findings add up
 * over all runs made on the same object. Save and Load share the text format of the replay files.
 */
#include "reliability/TRandomUserRun.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "reliability/TActionShrinker.h"
#include "reliability/TReplayProcess.h"

namespace {

// Replays a shrink may spend on one failure.
constexpr int kShrinkBudget = 300;

// A SplitMix64 step: neighbouring inputs give widely different outputs. The arithmetic is
// unsigned, so its wrapping is well defined.
unsigned long long SplitMix(unsigned long long X) {
  X += 0x9E3779B97F4A7C15ull;
  X = (X ^ (X >> 30)) * 0xBF58476D1CE4E5B9ull;
  X = (X ^ (X >> 27)) * 0x94D049BB133111EBull;
  return X ^ (X >> 31);
}

}  // namespace

// The run seed is mixed before the episode number is added. With a plain sum, run 5 episode 2 and
// run 6 episode 1 would share a seed.
unsigned long long TRandomUserRun::EpisodeSeed(unsigned long long RunSeed, int Episode) {
  return Episode == 0 ? RunSeed : SplitMix(SplitMix(RunSeed) + static_cast<unsigned long long>(Episode));
}

// The last episode takes what remains: 700 events run as 300, 300 and 100 steps. Stride lets
// several callers share one run seed without overlap: First 1 and Stride 4 take episodes 1, 5, 9.
// Zero events run nothing and return true.
bool TRandomUserRun::RunEvents(unsigned long long RunSeed, long long Events, int First, int Stride,
                               bool StopAtFirst) {
  FRunSeeds.push_back(RunSeed);
  bool Clean = true;
  long long Left = Events;
  for (int Index = First; Left > 0; Index += Stride) {
    const long long Steps = std::min<long long>(kStepsPerEpisode, Left);
    if (!Episode(RunSeed, Index, Steps)) {
      Clean = false;
      if (StopAtFirst) return false;
    }
    // A failed episode is charged in full even if it stopped early, so the number of episodes
    // depends on Events alone.
    Left -= Steps;
  }
  return Clean;
}

void TRandomUserRun::RunFor(std::chrono::seconds Duration) {
  // Stays off afterwards, so a later RunEvents on this object drops duplicates too.
  FKeepDuplicates = false;
  const auto End = std::chrono::steady_clock::now() + Duration;
  std::random_device Device;
  while (std::chrono::steady_clock::now() < End) {
    const unsigned long long RunSeed = (static_cast<unsigned long long>(Device()) << 32) | Device();
    FRunSeeds.push_back(RunSeed);
    FLog << "run seed " << RunSeed << std::endl;
    // The time is checked only between episodes, so the run can overshoot by one episode and its
    // shrink. After 20 episodes a new run seed is drawn.
    for (int Index = 0; Index < 20 && std::chrono::steady_clock::now() < End; ++Index)
      Episode(RunSeed, Index, kStepsPerEpisode);
  }
}

// Two failures count as the same when the signature and the kind of the last shrunk step agree. An
// empty list matches nothing, so such a finding is kept.
bool TRandomUserRun::Known(const std::string& Signature, const TActionList& Shrunk) const {
  for (const TFinding& F : FFindings)
    if (F.Signature == Signature && !F.Shrunk.empty() && !Shrunk.empty() &&
        F.Shrunk.back().Kind == Shrunk.back().Kind)
      return true;
  return false;
}

bool TRandomUserRun::Episode(unsigned long long RunSeed, int Index, long long Steps) {
  const unsigned long long Seed = EpisodeSeed(RunSeed, Index);
  const auto Start = std::chrono::steady_clock::now();
  const TReplayOutcome First = TReplayProcess::Generate(Seed, static_cast<int>(Steps));
  FEpisodeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  ++FEpisodes;
  // Step counts from zero: a failure at step 41 means 42 steps ran.
  FEvents += First.Failed ? First.Step + 1 : Steps;
  if (!First.Failed) return true;

  TFinding F;
  F.Signature = First.Signature;
  F.Detail = First.Detail;
  F.Seed = Seed;
  F.FailedAtStep = First.Step;
  F.Setup = First.Setup;
  // The ignored names go into the replay commands, as a replay without them could stop at another
  // invariant first.
  const char* Ignored = std::getenv("DGSE_RANDOM_IGNORE");
  const std::string Unasked = Ignored && *Ignored ? std::string(" DGSE_RANDOM_IGNORE=") + Ignored : "";
  FLog << "\nrandom user: " << F.Signature << " after step " << F.FailedAtStep << " of episode seed " << Seed
       << " (run seed " << RunSeed << ", episode " << Index << ")\n  " << F.Detail << std::endl;

  TActionList Recorded = First.Steps;
  // Drops steps recorded after the failing one. A failure at step -1, before any step, leaves an
  // empty list.
  if (First.Step + 1 < static_cast<int>(Recorded.size()))
    Recorded.resize(static_cast<std::size_t>(First.Step + 1));
  std::string LastDetail = F.Detail;
  // Every replay of a hang takes the child's whole time (minutes under the
  // sanitizers), so a shrink of one would outlast any run: it is kept as
  // recorded.
  TActionShrinker Shrinker(
      [&](const TActionList& Candidate) {
        // A candidate that fails with another signature is rejected, so the shrink cannot drift to
        // a different failure.
        const TReplayOutcome O = TReplayProcess::Play(F.Setup, Candidate, true);
        if (O.Failed && O.Signature == F.Signature) LastDetail = O.Detail;
        return O.Failed && O.Signature == F.Signature;
      },
      F.Signature == "crash: hang" ? 0 : kShrinkBudget);
  F.Shrunk = Shrinker.Shrink(Recorded);
  // The detail of the shrunk replay itself.
  const TReplayOutcome Check = TReplayProcess::Play(F.Setup, F.Shrunk, true);
  // If the shrunk list does not fail the same way, the detail of the first failure stays and both
  // file and log say so.
  const bool Reproduces = Check.Failed && Check.Signature == F.Signature;
  if (Reproduces) F.Detail = Check.Detail;
  if (!FKeepDuplicates && Known(F.Signature, F.Shrunk)) {
    FLog << "  (the same as an earlier finding; shrunk to " << F.Shrunk.size() << " steps)" << std::endl;
    // Still false: a duplicate writes no file and adds no finding, but the episode failed.
    return false;
  }

  std::filesystem::create_directories(FFolder);
  std::ostringstream Name;
  Name << "failure-" << Seed << ".txt";
  // Named by the episode's seed, so the same seed failing again overwrites its file.
  F.File = FFolder / Name.str();
  std::ostringstream Comment;
  Comment << F.Signature << ": " << F.Detail << "\nepisode seed " << Seed << ", failed after step "
          << F.FailedAtStep << ", shrunk from " << Recorded.size() << " steps in " << Shrinker.GetReplays()
          << " replays" << (Reproduces ? "" : " (the shrunk list did NOT reproduce it)")
          << (Unasked.empty() ? "" : "\nfound with" + Unasked);
  Save(F.File, F.Setup, F.Shrunk, Comment.str());

  if (Reproduces) FLog << "  shrunk: " << F.Detail << "\n";
  FLog << "  shrunk from " << Recorded.size() << " to " << F.Shrunk.size() << " steps (" << Shrinker.GetReplays()
       << " replays" << (Reproduces ? "" : "; the shrunk list does NOT reproduce it") << "):\n";
  FLog << "    setup " << F.Setup << "\n";
  for (const TRandomAction& A : F.Shrunk) FLog << "    " << A.ToString() << "\n";
  FLog << "  replay the shrunk steps:" << Unasked << " DGSE_RANDOM_REPLAY=" << F.File.string()
       << " test_reliability --gtest_filter=RandomUser.Replay\n"
       << "  replay the episode:     " << Unasked << " DGSE_RANDOM_SEED=" << Seed
       << " DGSE_RANDOM_EVENTS=" << F.FailedAtStep + 1 << " test_reliability --gtest_filter=RandomUser.FreshSeed"
       << std::endl;
  FFindings.push_back(F);
  return false;
}

void TRandomUserRun::Save(const std::filesystem::path& File, unsigned Setup, const TActionList& Steps,
                          const std::string& Comment) {
  std::ofstream Out(File);
  std::istringstream Lines(Comment);
  std::string Line;
  while (std::getline(Lines, Line)) Out << "# " << Line << "\n";
  Out << "setup " << Setup << "\n";
  for (const TRandomAction& A : Steps) Out << A.ToString() << "\n";
}

// Steps are appended to what the caller passes, and may be partly filled when false is returned. A
// file without a setup line is refused, as is one with a step that does not parse. A setup that is
// not a number makes stoul throw.
bool TRandomUserRun::Load(const std::filesystem::path& File, unsigned& Setup, TActionList& Steps) {
  std::ifstream In(File);
  if (!In) return false;
  std::string Line;
  bool HasSetup = false;
  while (std::getline(In, Line)) {
    if (Line.empty() || Line[0] == '#') continue;
    if (Line.rfind("setup ", 0) == 0) {
      Setup = static_cast<unsigned>(std::stoul(Line.substr(6)));
      HasSetup = true;
      continue;
    }
    TRandomAction A;
    if (!TRandomAction::Parse(Line, A)) return false;
    Steps.push_back(A);
  }
  return HasSetup;
}
