// Appending rows one at a time, as a host that adds one record per row does:
// SetRowCount(RowCount + 1), then the new row's cells of the shared workload
// (style, text made for the cell, check state) through SetCell.
//
// The grid lies on its form with the workload's view (BenchHostForm), has
// the workload's 20 scrollable columns beside its fixed one and starts with
// its fixed row and one scrollable row; 10 000 rows are appended. Each
// repetition times one whole run on a fresh form and grid (their making and
// destruction are not timed): median of 50 after 5 untimed ones.
//
// With --one_run alone it appends once and prints nothing (for a profiler).
// Otherwise it prints after the harness output:
//   store_append_rows_ms     appending the 10 000 rows, filled
//   store_append_row_us      the same per row
// each followed by its spread (_iqr).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "BenchHostForm.h"
#include "BenchReport.h"
#include "BenchSpread.h"
#include "BenchWorkload.h"
#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/using.h"

namespace {

using namespace BenchWorkload;

constexpr int kCols = kStoreCols;
constexpr int kAppendedRows = 10000;

// Appends kAppendedRows rows to a grid of one scrollable row; (r, c) counts
// the scrollable area from 0, the grid's coordinates are one more.
void AppendRows(TDrawGridSE& Grid) {
  TCell Cell;
  for (int r = 1; r <= kAppendedRows; ++r) {
    Grid.SetRowCount(Grid.GetRowCount() + 1);
    for (int c = 0; c < kCols; ++c) {
      FillCell(Cell, r, c);
      Grid.SetCell(c + 1, r + 1, &Cell);
    }
  }
}

using TClock = std::chrono::steady_clock;

std::vector<double> GAppendMs;

void BM_AppendRows(benchmark::State& state) {
  int Round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto* Host = new BenchHostForm::THostForm(1, kCols);
    state.ResumeTiming();
    const auto Start = TClock::now();
    AppendRows(*Host->Grid);
    const double Ms = std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
    benchmark::DoNotOptimize(Host->Grid->GetCells().data());
    state.PauseTiming();
    delete Host;
    state.ResumeTiming();
    state.SetIterationTime(Ms / 1000.0);
    if (Round++ >= BenchReport::kUntimed) GAppendMs.push_back(Ms);
  }
}
BENCHMARK(BM_AppendRows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchReport::kUntimed + BenchReport::kTimed);

// One run as BM_AppendRows times it, and nothing else: for a profiler's
// count (valgrind --tool=callgrind: AppendRows' inclusive count).
void OneRun() {
  auto* Host = new BenchHostForm::THostForm(1, kCols);
  AppendRows(*Host->Grid);
  benchmark::DoNotOptimize(Host->Grid->GetCells().data());
  delete Host;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--one_run") == 0) {
    OneRun();
    return 0;
  }
  if (!BenchReport::RunHarness(argc, argv)) return 1;
  BenchSpread::PrintMedianAndSpread("store_append_rows_ms", GAppendMs, "ms");
  BenchSpread::PrintMedianAndSpread("store_append_row_us", GAppendMs, "us", 1000.0 / kAppendedRows, 2);
  return 0;
}
