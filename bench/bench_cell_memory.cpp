// Heap cost of a default cell, and what the store adds on top of it.
//
// A default cell costs its record (which lies in the grid's contiguous
// store) plus whatever blocks it owns, each as the allocator charges it
// (header and rounding included): none, as long as it shares the default
// font and the empty item list (TSharedDefault); a cell whose font or list
// is changed makes a block of its own, measured here on its own. The store
// itself is one block of a million records; the allocator rounds that block
// up to whole pages, a few kilobytes in all, which is the store's cost and
// not a cell's. The two are measured and printed apart:
//
//   1. reserve the store's block for a million records (no cell built yet):
//      the block's bytes beyond the records are the store's rounding;
//   2. build the million default cells in it: what the heap grows by now is
//      the blocks the cells own;
//   3. what a cell's own font or list costs: a million fonts and a million
//      string lists made on their own (into a reserved pointer array, which
//      is not counted).
//
// Every figure comes from the allocator's own bookkeeping (mallinfo2: bytes
// in use in the arenas plus mmapped blocks), taken before and after; each is
// the median of five rounds.
//
// Prints after the harness output, each measured figure followed by its
// spread (_iqr):
//   cell_record_bytes               sizeof(TCell), the record in the store
//   cell_font_block_bytes           a font of the cell's own, as the allocator charges it
//   cell_list_block_bytes           a string list of the cell's own, likewise
//   cell_bytes_per_default_cell     record + its owned blocks (the budget: <= 168)
//   store_rounding_bytes_per_cell   the store block's page rounding, per cell
//   store_bytes_per_default_cell    everything the store of default cells takes, per cell
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <vector>

#include "BenchHeap.h"
#include "BenchReport.h"
#include "BenchSpread.h"
#include "drawgridse/cell/TCell.h"
#include "drawgridse/platform/core/TStringList.h"
#include "drawgridse/platform/graphics/TFont.h"
#include "drawgridse/using.h"

namespace {

constexpr std::size_t kCells = 1000000;
constexpr int kRounds = 5;

// One value per round.
struct TFigures {
  std::vector<double> StoreRounding;  // per cell
  std::vector<double> OwnedBlocks;    // per cell: font + string list
  std::vector<double> FontBlock;
  std::vector<double> ListBlock;
} GFigures;

using BenchHeap::HeapInUse;

double PerCell(std::size_t Before, std::size_t After) {
  return static_cast<double>(After - Before) / static_cast<double>(kCells);
}

// Bytes per object of kCells objects of T made with new, the pointer array
// reserved before the baseline.
template <class T>
double BlockBytes() {
  std::vector<T*> Objects;
  Objects.reserve(kCells);
  malloc_trim(0);
  const std::size_t Before = HeapInUse();
  for (std::size_t i = 0; i < kCells; ++i) Objects.push_back(new T);
  const double Bytes = PerCell(Before, HeapInUse());
  for (T* Object : Objects) delete Object;
  return Bytes;
}

void BM_DefaultCellStore(benchmark::State& state) {
  for (auto _ : state) {
    // Give back what earlier rounds freed so the start is a clean baseline.
    state.PauseTiming();
    malloc_trim(0);
    const std::size_t Start = HeapInUse();
    state.ResumeTiming();

    std::vector<TCell> Cells;
    Cells.reserve(kCells);
    state.PauseTiming();
    const std::size_t Reserved = HeapInUse();
    state.ResumeTiming();

    Cells.resize(kCells);
    benchmark::DoNotOptimize(Cells.data());

    state.PauseTiming();
    const std::size_t Built = HeapInUse();
    GFigures.StoreRounding.push_back(PerCell(Start, Reserved) - static_cast<double>(sizeof(TCell)));
    GFigures.OwnedBlocks.push_back(PerCell(Reserved, Built));
    state.ResumeTiming();
  }
  state.counters["bytes_per_cell"] = static_cast<double>(sizeof(TCell)) + GFigures.OwnedBlocks.back();
  state.counters["store_rounding_per_cell"] = GFigures.StoreRounding.back();
}
BENCHMARK(BM_DefaultCellStore)->Unit(benchmark::kMillisecond)->Iterations(kRounds);

// Values + Offset, for the figures that add the record to a measured block.
std::vector<double> Plus(std::vector<double> Values, double Offset) {
  for (double& Value : Values) Value += Offset;
  return Values;
}

}  // namespace

int main(int argc, char** argv) {
  if (!BenchReport::RunHarness(argc, argv)) return 1;

  if (GFigures.OwnedBlocks.empty()) return 0;  // filtered out on the command line
  for (int i = 0; i < kRounds; ++i) {
    GFigures.FontBlock.push_back(BlockBytes<TFont>());
    GFigures.ListBlock.push_back(BlockBytes<TStringList>());
  }
  const double Record = static_cast<double>(sizeof(TCell));
  const std::vector<double> Cell = Plus(GFigures.OwnedBlocks, Record);
  std::vector<double> Store = Cell;
  for (std::size_t i = 0; i < Store.size(); ++i) Store[i] += GFigures.StoreRounding[i];
  using BenchSpread::PrintMedianAndSpread;
  BenchReport::PrintFigure("cell_record_bytes", Record, "bytes", 0);
  PrintMedianAndSpread("cell_font_block_bytes", GFigures.FontBlock, "bytes", 1.0, 3);
  PrintMedianAndSpread("cell_list_block_bytes", GFigures.ListBlock, "bytes", 1.0, 3);
  PrintMedianAndSpread("cell_bytes_per_default_cell", Cell, "bytes", 1.0, 3);
  PrintMedianAndSpread("store_rounding_bytes_per_cell", GFigures.StoreRounding, "bytes", 1.0, 3);
  PrintMedianAndSpread("store_bytes_per_default_cell", Store, "bytes", 1.0, 3);
  return 0;
}
