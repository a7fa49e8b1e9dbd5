// Heap cost of a default cell: the record in a contiguous store, its font,
// its string list and what the allocator adds to each block.
//
// The figure comes from the allocator's own bookkeeping (mallinfo2: bytes in
// use in the arenas plus mmapped blocks), taken before and after a store of
// one million default cells is built, so block headers and rounding count.
// Prints `cell_bytes_per_default_cell <n> bytes` after the harness output.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <cstdio>
#include <vector>

#include "cell/TCell.h"

namespace {

constexpr std::size_t kCells = 1000000;
double GBytesPerCell = 0.0;

std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void BM_DefaultCellStore(benchmark::State& state) {
  for (auto _ : state) {
    // Give back what earlier rounds freed so the start is a clean baseline.
    state.PauseTiming();
    malloc_trim(0);
    const std::size_t before = HeapInUse();
    state.ResumeTiming();

    std::vector<TCell> cells(kCells);
    benchmark::DoNotOptimize(cells.data());

    state.PauseTiming();
    GBytesPerCell = static_cast<double>(HeapInUse() - before) / static_cast<double>(kCells);
    state.ResumeTiming();
  }
  state.counters["bytes_per_cell"] = GBytesPerCell;
}
BENCHMARK(BM_DefaultCellStore)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("cell_bytes_per_default_cell %.3f bytes\n", GBytesPerCell);
  return 0;
}
