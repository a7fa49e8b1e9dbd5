// Building the grid's cell store for the shared workload: a scrollable area
// of 100 000 rows x 20 columns (plus the one fixed row and column), sized by
// SetColCount / SetRowCount and filled cell by cell through SetCell, on a
// grid that lies on its form with the workload's view (BenchHostForm), as a
// host's grid does.
//
// Cell (r, c) of the scrollable area has kind (r + c) mod 3: editable text,
// a check box captioned with its text (checked when bit 7 of h(r, c) is
// set), or read-only text; its text is the workload's pure function of
// (r, c).
//
// Time: median of 50 timed runs after 5 untimed ones, each on a fresh form
// and grid with one scrollable row (their making and destruction are not
// timed):
//   the build   sizing and filling, each cell's text made as it is set, the
//               whole of what a host pays for a filled store;
//   the fill    filling alone, with the texts made beforehand (so it times
//               the store's copying, not the text generator), and the
//               sizing before it reported apart;
//   the texts   the build's 2 000 000 texts made alone, one by one into a
//               reserved array, without a grid: the workload's own share
//               of the build, which the store's share is the rest of.
// Memory: the allocator's bytes in use (mallinfo2) before the store is sized
// and after it is sized and filled, texts made per cell included; median of
// five builds.
//
// With --one_build alone it makes one build and prints nothing (for a
// profiler). Otherwise it prints after the harness output, each figure
// followed by its spread (_iqr):
//   store_build_ms, store_fill_ms, store_size_ms, store_texts_ms,
//   store_bytes_total,
//   store_bytes_per_cell (per record of the store, its spare row and column
//   included), store_bytes_per_workload_cell (per cell of the 100 000 x 20)
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BenchHeap.h"
#include "BenchHostForm.h"
#include "BenchReport.h"
#include "BenchSpread.h"
#include "BenchWorkload.h"
#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/using.h"

namespace {

using namespace BenchWorkload;
using BenchHeap::HeapInUse;
using BenchHostForm::THostForm;
using BenchReport::kTimed;
using BenchReport::kUntimed;

constexpr int kRows = kStoreRows;
constexpr int kCols = kStoreCols;
constexpr int kMemoryBuilds = 5;

// The three kinds, set up once; each SetCell copies one of them.
struct TKinds {
  TCell Cells[3];
  TKinds() {
    for (int Kind = 0; Kind < 3; ++Kind) Cells[Kind].Style = CellKind(Kind, 0);
  }
  TCell& Of(int r, int c) { return Cells[(r + c) % 3]; }
};

// (r, c) counts the scrollable area from 0; the grid's coordinates are one
// more, past the fixed row and column.
void Fill(TDrawGridSE& Grid, TKinds& Kinds, const std::vector<AnsiString>* Texts) {
  std::size_t Next = 0;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      const std::uint32_t h = CellHash(static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(c));
      TCell& Cell = Kinds.Of(r, c);
      Cell.Text = Texts ? (*Texts)[Next++] : CellText(h);
      Cell.Checked = CellChecked(h);
      Grid.SetCell(c + 1, r + 1, &Cell);
    }
  }
}

void Size(TDrawGridSE& Grid) {
  // Columns first: growing the rows last leaves the stride alone.
  Grid.SetColCount(kCols + 1);
  Grid.SetRowCount(kRows + 1);
}

std::vector<AnsiString> AllTexts() {
  std::vector<AnsiString> Texts;
  Texts.reserve(static_cast<std::size_t>(kRows) * kCols);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) Texts.push_back(CellText(r, c));
  return Texts;
}

using TClock = std::chrono::steady_clock;
double MsSince(TClock::time_point Start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
}

std::vector<double> GFillMs;
std::vector<double> GSizeMs;
std::vector<double> GBytesTotal;

// The texts are made once, outside the timing: the fill measures the store,
// not the text generator. The cells share the texts' buffers (AnsiString is
// reference-counted), as a host's copies of its own strings would.
void BM_StoreFill(benchmark::State& state) {
  static const std::vector<AnsiString> Texts = AllTexts();
  TKinds Kinds;
  int Round = 0;
  for (auto _ : state) {
    auto* Host = new THostForm(1, kCols);
    TDrawGridSE& Grid = *Host->Grid;
    const auto SizeStart = TClock::now();
    Size(Grid);
    const double SizeMs = MsSince(SizeStart);
    const auto FillStart = TClock::now();
    Fill(Grid, Kinds, &Texts);
    const double FillMs = MsSince(FillStart);
    benchmark::DoNotOptimize(Grid.GetCells().data());
    delete Host;
    state.SetIterationTime(FillMs / 1000.0);
    if (Round++ >= kUntimed) {
      GFillMs.push_back(FillMs);
      GSizeMs.push_back(SizeMs);
    }
  }
}
BENCHMARK(BM_StoreFill)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kUntimed + kTimed);

std::vector<double> GTextsMs;

// The texts as the build makes them, each made once, kept until the round
// ends, and freed untimed.
void BM_Texts(benchmark::State& state) {
  int Round = 0;
  for (auto _ : state) {
    std::vector<AnsiString> Texts;
    Texts.reserve(static_cast<std::size_t>(kRows) * kCols);
    const auto Start = TClock::now();
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) Texts.push_back(CellText(r, c));
    const double TextsMs = MsSince(Start);
    benchmark::DoNotOptimize(Texts.data());
    state.SetIterationTime(TextsMs / 1000.0);
    if (Round++ >= kUntimed) GTextsMs.push_back(TextsMs);
  }
}
BENCHMARK(BM_Texts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kUntimed + kTimed);

std::vector<double> GBuildMs;

void BM_StoreBuild(benchmark::State& state) {
  TKinds Kinds;
  int Round = 0;
  for (auto _ : state) {
    auto* Host = new THostForm(1, kCols);
    TDrawGridSE& Grid = *Host->Grid;
    const auto Start = TClock::now();
    Size(Grid);
    Fill(Grid, Kinds, nullptr);
    const double BuildMs = MsSince(Start);
    benchmark::DoNotOptimize(Grid.GetCells().data());
    delete Host;
    state.SetIterationTime(BuildMs / 1000.0);
    if (Round++ >= kUntimed) GBuildMs.push_back(BuildMs);
  }
}
BENCHMARK(BM_StoreBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kUntimed + kTimed);

// One build with texts made on the fly, so that every cell owns its text and
// the figure holds everything a filled store costs.
void MeasureMemory() {
  auto* Host = new THostForm(1, kCols);
  TDrawGridSE& Grid = *Host->Grid;
  TKinds Kinds;
  malloc_trim(0);
  const std::size_t Before = HeapInUse();
  Size(Grid);
  Fill(Grid, Kinds, nullptr);
  Kinds.Cells[0].Text = Kinds.Cells[1].Text = Kinds.Cells[2].Text = AnsiString();
  GBytesTotal.push_back(static_cast<double>(HeapInUse() - Before));
  benchmark::DoNotOptimize(Grid.GetCells().data());
  delete Host;
}

// One build as BM_StoreBuild times it, and nothing else: for a profiler's
// count of what a build runs (valgrind --tool=callgrind: the inclusive
// counts of Fill and TDrawGridSE::SetRowCount are the timed part).
void OneBuild() {
  TKinds Kinds;
  auto* Host = new THostForm(1, kCols);
  Size(*Host->Grid);
  Fill(*Host->Grid, Kinds, nullptr);
  benchmark::DoNotOptimize(Host->Grid->GetCells().data());
  delete Host;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--one_build") == 0) {
    OneBuild();
    return 0;
  }
  if (!BenchReport::RunHarness(argc, argv)) return 1;
  for (int i = 0; i < kMemoryBuilds; ++i) MeasureMemory();
  // The store holds (RowCount + 1) x (ColCount + 1) records, its spare
  // column and row included.
  const double Cells = static_cast<double>(kRows + 2) * (kCols + 2);
  BenchSpread::PrintMedianAndSpread("store_build_ms", GBuildMs, "ms");
  BenchSpread::PrintMedianAndSpread("store_fill_ms", GFillMs, "ms");
  BenchSpread::PrintMedianAndSpread("store_size_ms", GSizeMs, "ms");
  BenchSpread::PrintMedianAndSpread("store_texts_ms", GTextsMs, "ms");
  BenchSpread::PrintMedianAndSpread("store_bytes_total", GBytesTotal, "bytes", 1.0, 0);
  BenchSpread::PrintMedianAndSpread("store_bytes_per_cell", GBytesTotal, "bytes", 1.0 / Cells);
  BenchSpread::PrintMedianAndSpread("store_bytes_per_workload_cell", GBytesTotal, "bytes",
                                    1.0 / (static_cast<double>(kRows) * kCols));
  return 0;
}
