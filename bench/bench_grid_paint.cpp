// TDrawGridSE painting its 1280 x 720 view of the shared workload.
//
//   autosize_paint_10k   the view invalidated and painted with AutoSize on,
//                        10 000 x 12 cells: every painted cell fits its
//                        column, so each paint measures the columns in view
//                        over all 10 001 rows (the widths settle in the
//                        untimed paints; a timed paint changes none)
//   repaint_1k           the same with AutoSize off, 1 000 x 12 cells
//
// The workload: columns 100 px (AutoSize then gives each column the width
// of its content), rows 20 px, one fixed column of 50 px and one fixed row
// of 20 px, DejaVu Sans at height -11. Cell (r, c) of the scrollable area
// has kind (r + c) mod 3: editable text, a check box captioned with its
// text (checked when bit 7 of h(r, c) is set), read-only text on
// ColorCellReadOnly; the texts are the workload's function of (r, c).
//
// Each figure is the median of 50 timed paints after 5 untimed ones,
// printed after the harness output as `metric value unit`.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "grid/DrawGridSE.h"
#include "platform/controls/TForm.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720, kCols = 12, kWarmUp = 5, kRepetitions = 50;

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

const TCellStyle kKinds[3] = {stEdit, stCheckBox, stReadOnlyText};

// A form with the workload's grid of Rows x 12 scrollable cells.
struct TScene {
  std::unique_ptr<TForm> Form;
  TDrawGridSE* Grid;

  TScene(int Rows, bool AutoSize) : Form(new TForm(nullptr)) {
    Form->SetBounds(0, 0, kWidth, kHeight);
    Grid = new TDrawGridSE(Form.get());
    Grid->SetParent(Form.get());
    Grid->SetBounds(0, 0, kWidth, kHeight);
    Grid->GetFont()->SetName("DejaVu Sans");
    Grid->GetFont()->SetHeight(-11);
    Grid->SetColCount(kCols + 1);
    Grid->SetRowCount(Rows + 1);
    Grid->SetDefaultColWidth(100);
    Grid->SetDefaultRowHeight(20);
    Grid->SetColWidths(0, 50);
    for (int r = 0; r < Rows; ++r) {
      for (int c = 0; c < kCols; ++c) {
        const std::uint32_t h = CellHash(static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(c));
        TCell* Cell = Grid->GetCell(c + 1, r + 1);
        Cell->Style = kKinds[(r + c) % 3];
        Cell->Text = CellText(h);
        Cell->Checked = (h & 0x80u) != 0;
      }
    }
    Grid->SetAutoSize(AutoSize);
    for (int i = 0; i < kWarmUp; ++i) Repaint();
  }

  void Repaint() {
    Grid->Invalidate();
    Form->ProcessPaint();
  }
};

// Built once per program run: the untimed paints settle the widths.
template <int Rows, bool AutoSize>
TScene& Scene() {
  static TScene s(Rows, AutoSize);
  return s;
}

template <int Rows, bool AutoSize>
void Run(benchmark::State& state) {
  TScene& s = Scene<Rows, AutoSize>();
  for (auto _ : state) s.Repaint();
}

#define DGSE_GRID_BENCH(FUNC, TITLE)                                                  \
  BENCHMARK(FUNC)->Name(TITLE)->Unit(benchmark::kMillisecond)->Iterations(1)          \
      ->Repetitions(kRepetitions)->ReportAggregatesOnly(true)

DGSE_GRID_BENCH((Run<10000, true>), "autosize_paint_10k");
DGSE_GRID_BENCH((Run<1000, false>), "repaint_1k");

// Keeps the median of every benchmark while the console shows the usual table.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
  std::map<std::string, double> MedianMillis;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        MedianMillis[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TMedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  auto figure = [&](const char* bench, const char* metric) {
    auto it = reporter.MedianMillis.find(bench);
    if (it != reporter.MedianMillis.end()) std::printf("%s %.3f ms\n", metric, it->second);
  };
  figure("autosize_paint_10k", "grid_autosize_paint_10k_ms");
  figure("repaint_1k", "grid_full_repaint_1k_ms");
  return 0;
}
