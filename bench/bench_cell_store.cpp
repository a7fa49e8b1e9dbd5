// Building the grid's cell store for the shared workload: a scrollable area
// of 100 000 rows x 20 columns (plus the one fixed row and column), sized by
// SetColCount / SetRowCount and filled cell by cell through SetCell.
//
// Cell (r, c) of the scrollable area has kind (r + c) mod 3: editable text,
// a check box captioned with its text (checked when bit 7 of h(r, c) is
// set), or read-only text; its text is the workload's pure function of
// (r, c).
//
// Time: median of 50 timed fills after 5 untimed ones, each on a fresh grid
// (sizing and destruction are not timed; sizing is reported apart).
// Memory: the allocator's bytes in use (mallinfo2) before the grid is made
// and after it is sized and filled, texts included.
//
// Prints after the harness output:
//   store_fill_ms, store_size_ms, store_bytes_total, store_bytes_per_cell
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "grid/DrawGridSE.h"

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 20;
constexpr int kUntimed = 5;
constexpr int kTimed = 50;

std::uint32_t Mix32(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

std::uint32_t CellHash(std::uint32_t r, std::uint32_t c) { return Mix32(r * 0x9E3779B1u + Mix32(c + 0x7F4A7C15u)); }

AnsiString CellText(std::uint32_t h) {
  const int Length = 8 + static_cast<int>(h % 33);
  std::uint32_t s = h | 1;
  char Buffer[41];
  for (int i = 0; i < Length; ++i) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    char Ch = static_cast<char>((i == 0 ? 'A' : 'a') + (s >> 8) % 26);
    if (i > 0 && i < Length - 1 && Buffer[i - 1] != ' ' && s % 7 == 0) Ch = ' ';
    Buffer[i] = Ch;
  }
  return AnsiString(Buffer, static_cast<std::size_t>(Length));
}

// The three kinds, set up once; each SetCell copies one of them.
struct TKinds {
  TCell Cells[3];
  TKinds() {
    Cells[0].Style = stEdit;
    Cells[1].Style = stCheckBox;
    Cells[2].Style = stReadOnlyText;
  }
};

// Grid coordinates: the scrollable area starts after the fixed row and column.
void Fill(TDrawGridSE& Grid, TKinds& Kinds, const std::vector<AnsiString>* Texts) {
  std::size_t Next = 0;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      const std::uint32_t h = CellHash(static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(c));
      TCell& Cell = Kinds.Cells[(r + c) % 3];
      Cell.Text = Texts ? (*Texts)[Next++] : CellText(h);
      Cell.Checked = (h & 0x80u) != 0;
      Grid.SetCell(c, r, &Cell);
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
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c)
      Texts.push_back(CellText(CellHash(static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(c))));
  return Texts;
}

using TClock = std::chrono::steady_clock;
double MsSince(TClock::time_point Start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
}

double Median(std::vector<double> V) {
  std::sort(V.begin(), V.end());
  const std::size_t n = V.size();
  return n % 2 ? V[n / 2] : (V[n / 2 - 1] + V[n / 2]) / 2.0;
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

std::size_t HeapInUse() {
  const struct mallinfo2 Info = mallinfo2();
  return Info.uordblks + Info.hblkhd;
}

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
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MeasureMemory();
  const double Cells = static_cast<double>(kRows + 2) * (kCols + 2);
  if (!GFillMs.empty()) {
    std::printf("store_fill_ms %.1f ms\n", Median(GFillMs));
    std::printf("store_size_ms %.1f ms\n", Median(GSizeMs));
  }
  std::printf("store_bytes_total %.0f bytes\n", GBytesTotal);
  std::printf("store_bytes_per_cell %.1f bytes\n", GBytesTotal / Cells);
  return 0;
}
