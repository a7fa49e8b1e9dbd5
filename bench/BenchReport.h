#pragma once
// How the benchmark programs time and report: 5 untimed rounds, then the
// median of 50 timed repetitions, each figure printed after the harness's
// own output as one `metric value unit` line so that programs run side by
// side can be compared in one log.
//
//   TimedRepetitions     registers 50 repetitions, aggregates only
//   OneRunPerRepetition  the same, each repetition one timed run
//   WarmUp               the untimed rounds on a scene before its first timing
//   TMedianReporter      the console table, keeping each benchmark's median
//   RunHarness           Google Benchmark's start, run and shutdown
//   PrintFigure          one `metric value unit` line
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

// For Benchmark::Apply. A repetition lets the harness choose its iteration
// count: for primitives too quick to time one by one.
inline void TimedRepetitions(benchmark::internal::Benchmark* Bench) {
  Bench->Repetitions(kTimed)->ReportAggregatesOnly(true);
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
// benchmark, in the benchmark's own time unit. Coloured only on a terminal:
// a reporter made here does not follow the harness's own choice, and the
// colour codes would otherwise run into the first figure line of a log.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
  TMedianReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& R : Runs)
      if (R.run_type == Run::RT_Aggregate && R.aggregate_name == "median")
        FMedians[R.run_name.function_name] = R.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(Runs);
  }

  // Prints benchmark Name's median times Scale as Metric; nothing when the
  // benchmark did not run (filtered out on the command line).
  void PrintMedian(const char* Name, const char* Metric, const char* Unit, double Scale = 1.0) const {
    const auto It = FMedians.find(Name);
    if (It != FMedians.end()) PrintFigure(Metric, It->second * Scale, Unit);
  }

private:
  std::map<std::string, double> FMedians;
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
