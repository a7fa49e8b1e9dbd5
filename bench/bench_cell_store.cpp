// Building the grid's cell store for the shared workload: a scrollable area
// of 100 000 rows x 20 columns (plus the one fixed row and column), sized by
// SetColCount / SetRowCount and filled cell by cell through SetCell.
//
// Cell (r, c) of the scrollable area has kind (r + c) mod 3: editable text,
// a check box captioned with its text (checked when bit 7 of h(r, c) is
// set), or read-only text; its text is the workload's pure function of
// (r, c).
//
// Time: median of 50 timed runs after 5 untimed ones, each on a fresh grid
// (its construction and destruction are not timed):
//   the build   sizing and filling, each cell's text made as it is set, the
//               whole of what a host pays for a filled store;
//   the fill    filling alone, with the texts made beforehand (so it times
//               the store's copying, not the text generator), and the
//               sizing before it reported apart.
// Memory: the allocator's bytes in use (mallinfo2) before the grid is made
// and after it is sized and filled, texts made per cell included.
//
// Prints after the harness output:
//   store_build_ms, store_fill_ms, store_size_ms (each followed by its
//   spread, _iqr), store_bytes_total,
//   store_bytes_per_cell (per record of the store, its spare row and column
//   included), store_bytes_per_workload_cell (per cell of the 100 000 x 20)
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BenchHeap.h"
#include "BenchReport.h"
#include "BenchSpread.h"
#include "BenchWorkload.h"
#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/using.h"

namespace {

using namespace BenchWorkload;
using BenchHeap::HeapInUse;
using BenchReport::kTimed;
using BenchReport::kUntimed;

constexpr int kRows = kStoreRows;
constexpr int kCols = kStoreCols;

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
double GBytesTotal = 0.0;

// The texts are made once, outside the timing: the fill measures the store,
// not the text generator. The cells share the texts' buffers (AnsiString is
// reference-counted), as a host's copies of its own strings would.
void BM_StoreFill(benchmark::State& state) {
  static const std::vector<AnsiString> Texts = AllTexts();
  TKinds Kinds;
  int Round = 0;
  for (auto _ : state) {
    auto* Grid = new TDrawGridSE(nullptr);
    const auto SizeStart = TClock::now();
    Size(*Grid);
    const double SizeMs = MsSince(SizeStart);
    const auto FillStart = TClock::now();
    Fill(*Grid, Kinds, &Texts);
    const double FillMs = MsSince(FillStart);
    benchmark::DoNotOptimize(Grid->GetCells().data());
    delete Grid;
    state.SetIterationTime(FillMs / 1000.0);
    if (Round++ >= kUntimed) {
      GFillMs.push_back(FillMs);
      GSizeMs.push_back(SizeMs);
    }
  }
}
BENCHMARK(BM_StoreFill)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kUntimed + kTimed);

std::vector<double> GBuildMs;

void BM_StoreBuild(benchmark::State& state) {
  TKinds Kinds;
  int Round = 0;
  for (auto _ : state) {
    auto* Grid = new TDrawGridSE(nullptr);
    const auto Start = TClock::now();
    Size(*Grid);
    Fill(*Grid, Kinds, nullptr);
    const double BuildMs = MsSince(Start);
    benchmark::DoNotOptimize(Grid->GetCells().data());
    delete Grid;
    state.SetIterationTime(BuildMs / 1000.0);
    if (Round++ >= kUntimed) GBuildMs.push_back(BuildMs);
  }
}
BENCHMARK(BM_StoreBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kUntimed + kTimed);

// One build with texts made on the fly, so that every cell owns its text and
// the figure holds everything a filled store costs.
void MeasureMemory() {
  malloc_trim(0);
  const std::size_t Before = HeapInUse();
  auto* Grid = new TDrawGridSE(nullptr);
  TKinds Kinds;
  Size(*Grid);
  Fill(*Grid, Kinds, nullptr);
  Kinds.Cells[0].Text = Kinds.Cells[1].Text = Kinds.Cells[2].Text = AnsiString();
  GBytesTotal = static_cast<double>(HeapInUse() - Before);
  benchmark::DoNotOptimize(Grid->GetCells().data());
  delete Grid;
}

}  // namespace

int main(int argc, char** argv) {
  if (!BenchReport::RunHarness(argc, argv)) return 1;
  MeasureMemory();
  // The store holds (RowCount + 1) x (ColCount + 1) records, its spare
  // column and row included.
  const double Cells = static_cast<double>(kRows + 2) * (kCols + 2);
  BenchSpread::PrintMedianAndSpread("store_build_ms", GBuildMs, "ms");
  BenchSpread::PrintMedianAndSpread("store_fill_ms", GFillMs, "ms");
  BenchSpread::PrintMedianAndSpread("store_size_ms", GSizeMs, "ms");
  BenchReport::PrintFigure("store_bytes_total", GBytesTotal, "bytes", 0);
  BenchReport::PrintFigure("store_bytes_per_cell", GBytesTotal / Cells, "bytes", 1);
  BenchReport::PrintFigure("store_bytes_per_workload_cell", GBytesTotal / (static_cast<double>(kRows) * kCols),
                           "bytes", 1);
  return 0;
}
