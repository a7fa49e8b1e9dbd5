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
// in use in the arenas plus mmapped blocks), taken before and after.
//
// Prints after the harness output:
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
#include "drawgridse/cell/TCell.h"
#include "drawgridse/platform/core/TStringList.h"
#include "drawgridse/platform/graphics/TFont.h"
#include "drawgridse/using.h"

namespace {

constexpr std::size_t kCells = 1000000;

struct TFigures {
  double StoreRounding = 0.0;  // per cell
  double OwnedBlocks = 0.0;    // per cell: font + string list
  double FontBlock = 0.0;
  double ListBlock = 0.0;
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
    GFigures.StoreRounding = PerCell(Start, Reserved) - static_cast<double>(sizeof(TCell));
    GFigures.OwnedBlocks = PerCell(Reserved, Built);
    state.ResumeTiming();
  }
  state.counters["bytes_per_cell"] = static_cast<double>(sizeof(TCell)) + GFigures.OwnedBlocks;
  state.counters["store_rounding_per_cell"] = GFigures.StoreRounding;
}
BENCHMARK(BM_DefaultCellStore)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (!BenchReport::RunHarness(argc, argv)) return 1;

  GFigures.FontBlock = BlockBytes<TFont>();
  GFigures.ListBlock = BlockBytes<TStringList>();
  const double Record = static_cast<double>(sizeof(TCell));
  const double Cell = Record + GFigures.OwnedBlocks;
  using BenchReport::PrintFigure;
  PrintFigure("cell_record_bytes", Record, "bytes", 0);
  PrintFigure("cell_font_block_bytes", GFigures.FontBlock, "bytes");
  PrintFigure("cell_list_block_bytes", GFigures.ListBlock, "bytes");
  PrintFigure("cell_bytes_per_default_cell", Cell, "bytes");
  PrintFigure("store_rounding_bytes_per_cell", GFigures.StoreRounding, "bytes");
  PrintFigure("store_bytes_per_default_cell", Cell + GFigures.StoreRounding, "bytes");
  return 0;
}
