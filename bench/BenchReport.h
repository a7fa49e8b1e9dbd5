#pragma once
// How the benchmark programs time and report: 5 untimed rounds, then the
// median of 50 timed repetitions, each figure printed after the harness's
// own output as one `metric value unit` line so that programs run side by
// side can be compared in one log, followed by its spread: the
// interquartile range of the repetitions, as `metric_iqr value unit`.
//
//   TimedRepetitions     registers 50 repetitions, aggregates only (with the
//                        quartiles beside the harness's own)
//   OneRunPerRepetition  the same, each repetition one timed run
//   WarmUp               the untimed rounds on a scene before its first timing
//   TMedianReporter      the console table, keeping each benchmark's median
//   RunHarness           Google Benchmark's start, run and shutdown
//   PrintFigure          one `metric value unit` line
//   Quantile             a quantile of the repetitions, as the quartiles take it
// Header only: every bench/*.cpp is a program of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace BenchReport {

constexpr int kUntimed = 5;
constexpr int kTimed = 50;

// The Q-quantile of Values (0 <= Q <= 1), interpolated between the two
// nearest ranks.
inline double Quantile(std::vector<double> Values, double Q) {
  if (Values.empty()) return 0.0;
  std::sort(Values.begin(), Values.end());
  const double rank = Q * static_cast<double>(Values.size() - 1);
  const std::size_t below = static_cast<std::size_t>(rank);
  const std::size_t above = std::min(below + 1, Values.size() - 1);
  const double part = rank - static_cast<double>(below);
  return Values[below] + (Values[above] - Values[below]) * part;
}

// For Benchmark::Apply. A repetition lets the harness choose its iteration
// count: for primitives too quick to time one by one.
inline void TimedRepetitions(benchmark::internal::Benchmark* Bench) {
  Bench->Repetitions(kTimed)->ReportAggregatesOnly(true);
  Bench->ComputeStatistics("p25", [](const std::vector<double>& V) { return Quantile(V, 0.25); });
  Bench->ComputeStatistics("p75", [](const std::vector<double>& V) { return Quantile(V, 0.75); });
}

// For Benchmark::Apply: each repetition times exactly one run of the work.
inline void OneRunPerRepetition(benchmark::internal::Benchmark* Bench) {
  TimedRepetitions(Bench);
  Bench->Iterations(1);
}

// The untimed rounds of Work on Scene. Where the scene lives for the whole
// program run (a function-local static), they run once, before the first
// repetition; returns true so that they can initialise a static flag.
template <class TScene>
bool WarmUp(TScene& Scene, void (*Work)(TScene&)) {
  for (int i = 0; i < kUntimed; ++i) Work(Scene);
  return true;
}

inline double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  const std::size_t n = Values.size();
  return n % 2 ? Values[n / 2] : (Values[n / 2 - 1] + Values[n / 2]) / 2.0;
}

inline void PrintFigure(const char* Metric, double Value, const char* Unit, int Decimals = 3) {
  std::printf("%s %.*f %s\n", Metric, Decimals, Value, Unit);
}

// Shows the usual console table and keeps the median real time of every
// benchmark and its quartiles, in the benchmark's own time unit. Coloured only on a terminal:
// a reporter made here does not follow the harness's own choice, and the
// colour codes would otherwise run into the first figure line of a log.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
  TMedianReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& R : Runs) {
      if (R.run_type != Run::RT_Aggregate) continue;
      const std::string& name = R.run_name.function_name;
      if (R.aggregate_name == "median") FMedians[name] = R.GetAdjustedRealTime();
      else if (R.aggregate_name == "p25") FLowerQuartiles[name] = R.GetAdjustedRealTime();
      else if (R.aggregate_name == "p75") FUpperQuartiles[name] = R.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(Runs);
  }

  // Prints benchmark Name's median times Scale as Metric, then its
  // interquartile range as Metric_iqr; nothing when the benchmark did not
  // run (filtered out on the command line).
  void PrintMedian(const char* Name, const char* Metric, const char* Unit, double Scale = 1.0) const {
    const auto It = FMedians.find(Name);
    if (It == FMedians.end()) return;
    PrintFigure(Metric, It->second * Scale, Unit);
    const auto Lower = FLowerQuartiles.find(Name);
    const auto Upper = FUpperQuartiles.find(Name);
    if (Lower != FLowerQuartiles.end() && Upper != FUpperQuartiles.end())
      PrintFigure((std::string(Metric) + "_iqr").c_str(), (Upper->second - Lower->second) * Scale, Unit);
  }

private:
  std::map<std::string, double> FMedians;
  std::map<std::string, double> FLowerQuartiles;
  std::map<std::string, double> FUpperQuartiles;
};

// Runs the registered benchmarks; false when the command line has arguments
// the harness does not know (it has said so).
inline bool RunHarness(int& argc, char** argv, benchmark::BenchmarkReporter* Reporter = nullptr) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
  benchmark::RunSpecifiedBenchmarks(Reporter);
  benchmark::Shutdown();
  return true;
}

}  // namespace BenchReport
