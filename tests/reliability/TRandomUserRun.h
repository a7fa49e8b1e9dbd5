#pragma once
// A run of the random user: episodes of kStepsPerEpisode steps, each from a
// fresh world, with seeds drawn from one seed of the run (its episode 0
// uses that seed itself, so a failing episode's seed replays it as a run
// of its own). Each episode runs in a child process (TReplayProcess); a
// failure is shrunk (TActionShrinker) and reported with what replays it,
// and its shrunk steps are written to a file that the Replay test plays.
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "reliability/TRandomAction.h"

class TRandomUserRun {
public:
  static constexpr int kStepsPerEpisode = 300;

  struct TFinding {
    std::string Signature;
    std::string Detail;
    unsigned long long Seed = 0;  // of the episode
    int FailedAtStep = 0;
    unsigned Setup = 0;
    TActionList Shrunk;
    std::filesystem::path File;
  };

  TRandomUserRun(std::ostream& Log, std::filesystem::path Folder) : FLog(Log), FFolder(std::move(Folder)) {}

  static unsigned long long EpisodeSeed(unsigned long long RunSeed, int Episode);

  // Episodes First, First + Stride, ... of RunSeed until Events steps ran,
  // the first failure ends it when StopAtFirst. True when nothing failed.
  bool RunEvents(unsigned long long RunSeed, long long Events, int First, int Stride, bool StopAtFirst);
  // Fresh run seeds, one after the other, until the time is up; every
  // failure is shrunk and kept once per signature and last step.
  void RunFor(std::chrono::seconds Duration);

  long long GetEvents() const { return FEvents; }
  // Seconds spent in the episodes themselves (not shrinking).
  double GetEpisodeSeconds() const { return FEpisodeSeconds; }
  int GetEpisodes() const { return FEpisodes; }
  const std::vector<unsigned long long>& GetRunSeeds() const { return FRunSeeds; }
  const std::vector<TFinding>& GetFindings() const { return FFindings; }

  // Writes a replay file: "setup N", then one step a line.
  static void Save(const std::filesystem::path& File, unsigned Setup, const TActionList& Steps,
                   const std::string& Comment);
  static bool Load(const std::filesystem::path& File, unsigned& Setup, TActionList& Steps);

private:
  // Runs one episode; false when it failed (the finding is kept).
  bool Episode(unsigned long long RunSeed, int Index, long long Steps);
  bool Known(const std::string& Signature, const TActionList& Shrunk) const;

  std::ostream& FLog;
  std::filesystem::path FFolder;
  long long FEvents = 0;
  double FEpisodeSeconds = 0.0;
  int FEpisodes = 0;
  std::vector<unsigned long long> FRunSeeds;
  std::vector<TFinding> FFindings;
  bool FKeepDuplicates = true;
};
