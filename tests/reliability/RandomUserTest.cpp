// The random user: seeded runs of clicks, typing, keys, drags, the wheel,
// time and hostile host calls over every cell style and the editors that
// stand by themselves, with the invariants of TRandomUserInvariants after
// every step (see there, and TShadowStore for when a typed value must be
// in its cell). A failure prints its seed and its shrunk steps.
//
//   RandomUserFixedSeed/Shard.N  the fixed seed's episodes, split over
//                                kShards cases that CTest runs side by side
//   RandomUser.FreshSeed         a new seed each run (printed)
//   RandomUser.Replay            plays DGSE_RANDOM_REPLAY, a file a failure wrote
//   Replays/KnownFailure.*       plays each file of tests/reliability/replays: the
//                                shrunk steps of faults the random user found,
//                                kept so that each stays mended
//   RandomUser.Soak              fresh seeds for DGSE_RANDOM_MINUTES (make soak)
//
// DGSE_RANDOM_EVENTS sets the steps of the fixed run (all shards together)
// and of the fresh run; DGSE_RANDOM_SEED replaces the fresh seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "reliability/TRandomUserRun.h"
#include "reliability/TReplayProcess.h"

namespace {

constexpr unsigned long long kFixedSeed = 20141226;
// Eight shards of about 30 s each under the sanitizers, so that CTest can
// spread them over the cores among the other tests.
constexpr int kShards = 8;
// Steps of the fixed run and of the fresh run, sized for CI on two cores:
// the sanitized build makes about 850 steps a CPU second, the normal one
// about 6000 (docs/reliability.md).
constexpr long long kFixedEvents = 200000;
constexpr long long kFreshEvents = 50000;

long long EnvNumber(const char* Name, long long Default) {
  const char* V = std::getenv(Name);
  return V && *V ? std::stoll(V) : Default;
}

// Seeds take all 64 bits: a printed one may lie beyond a long long.
unsigned long long EnvSeed(const char* Name, unsigned long long Default) {
  const char* V = std::getenv(Name);
  return V && *V ? std::stoull(V) : Default;
}

std::filesystem::path FailureFolder() { return std::filesystem::path(DGSE_BINARY_DIR) / "random-user"; }

class RandomUserFixedSeed : public ::testing::TestWithParam<int> {};

TEST_P(RandomUserFixedSeed, Shard) {
  const long long Events = EnvNumber("DGSE_RANDOM_EVENTS", kFixedEvents);
  const int Shard = GetParam();
  // Episode i goes to shard i mod kShards; each shard runs its part of the
  // steps.
  const long long Mine = Events / kShards + (Shard < Events % kShards ? 1 : 0);
  TRandomUserRun Run(std::cout, FailureFolder());
  const auto Start = std::chrono::steady_clock::now();
  const bool Clean = Run.RunEvents(kFixedSeed, Mine, Shard, kShards, true);
  const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  std::cout << "fixed seed " << kFixedSeed << ", shard " << Shard << ": " << Run.GetEvents() << " steps in "
            << Run.GetEpisodes() << " episodes, " << Seconds << " s ("
            << Run.GetEvents() / Run.GetEpisodeSeconds() << " steps/s)" << std::endl;
  EXPECT_TRUE(Clean) << "the random user found a fault; the report above has the seed and the steps";
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomUserFixedSeed, ::testing::Range(0, kShards));

TEST(RandomUser, FreshSeed) {
  std::random_device Device;
  const unsigned long long Seed =
      EnvSeed("DGSE_RANDOM_SEED", (static_cast<unsigned long long>(Device()) << 31) ^ Device());
  const long long Events = EnvNumber("DGSE_RANDOM_EVENTS", kFreshEvents);
  std::cout << "fresh seed " << Seed << " (DGSE_RANDOM_SEED=" << Seed << " replays this run)" << std::endl;
  TRandomUserRun Run(std::cout, FailureFolder());
  const auto Start = std::chrono::steady_clock::now();
  const bool Clean = Run.RunEvents(Seed, Events, 0, 1, true);
  const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  std::cout << "fresh seed " << Seed << ": " << Run.GetEvents() << " steps in " << Run.GetEpisodes()
            << " episodes, " << Seconds << " s (" << Run.GetEvents() / Run.GetEpisodeSeconds() << " steps/s)"
            << std::endl;
  EXPECT_TRUE(Clean) << "the random user found a fault with seed " << Seed;
}

TEST(RandomUser, Replay) {
  const char* File = std::getenv("DGSE_RANDOM_REPLAY");
  if (!File || !*File) GTEST_SKIP() << "DGSE_RANDOM_REPLAY names no file to replay";
  unsigned Setup = 0;
  TActionList Steps;
  ASSERT_TRUE(TRandomUserRun::Load(File, Setup, Steps)) << File;
  const TReplayOutcome O = TReplayProcess::Play(Setup, Steps, false);
  EXPECT_FALSE(O.Failed) << O.Signature << " after step " << O.Step << ": " << O.Detail;
}

std::vector<std::string> ReplayFiles() {
  std::vector<std::string> Names;
  const std::filesystem::path Folder =
      std::filesystem::path(DGSE_SOURCE_DIR) / "tests" / "reliability" / "replays";
  for (const auto& Entry : std::filesystem::directory_iterator(Folder))
    if (Entry.path().extension() == ".txt") Names.push_back(Entry.path().stem().string());
  std::sort(Names.begin(), Names.end());
  return Names;
}

class KnownFailure : public ::testing::TestWithParam<std::string> {};

TEST_P(KnownFailure, StaysMended) {
  const std::filesystem::path File =
      std::filesystem::path(DGSE_SOURCE_DIR) / "tests" / "reliability" / "replays" / (GetParam() + ".txt");
  unsigned Setup = 0;
  TActionList Steps;
  ASSERT_TRUE(TRandomUserRun::Load(File, Setup, Steps)) << File;
  const TReplayOutcome O = TReplayProcess::Play(Setup, Steps, true);
  EXPECT_FALSE(O.Failed) << O.Signature << " after step " << O.Step << ": " << O.Detail
                         << "\n(DGSE_RANDOM_REPLAY=" << File.string()
                         << " test_reliability --gtest_filter=RandomUser.Replay traces it)";
}

INSTANTIATE_TEST_SUITE_P(Replays, KnownFailure, ::testing::ValuesIn(ReplayFiles()),
                         [](const ::testing::TestParamInfo<std::string>& Info) {
                           std::string Name = Info.param;
                           std::replace(Name.begin(), Name.end(), '-', '_');
                           return Name;
                         });

TEST(RandomUser, Soak) {
  const long long Minutes = EnvNumber("DGSE_RANDOM_MINUTES", 0);
  if (Minutes <= 0) GTEST_SKIP() << "DGSE_RANDOM_MINUTES sets no time for a soak (make soak MINUTES=30)";
  TRandomUserRun Run(std::cout, FailureFolder() / "soak");
  Run.RunFor(std::chrono::minutes(Minutes));
  std::cout << "\n=== soak: " << Minutes << " minutes\n"
            << "events (steps): " << Run.GetEvents() << " in " << Run.GetEpisodes() << " episodes, "
            << static_cast<long long>(Run.GetEvents() / Run.GetEpisodeSeconds()) << " steps/s\n"
            << "run seeds: " << Run.GetRunSeeds().size() << "\n"
            << "findings (distinct): " << Run.GetFindings().size() << "\n";
  for (const TRandomUserRun::TFinding& F : Run.GetFindings())
    std::cout << "  " << F.Signature << " (" << F.Shrunk.size() << " steps, " << F.File.string()
              << "): " << F.Detail << "\n";
  std::cout << std::flush;
  EXPECT_TRUE(Run.GetFindings().empty());
}

}  // namespace
