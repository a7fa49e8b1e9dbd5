// TDrawGridSE painting its 1280 x 720 view of the shared workload.
//
//   autosize_paint_10k   the view invalidated and painted with AutoSize on,
//                        10 000 x 12 cells: every painted cell fits its
//                        column, so each paint measures the columns in view
//                        over all 10 001 rows (the widths settle in the
//                        untimed paints; a timed paint changes none)
//   repaint_1k           the same with AutoSize off, 1 000 x 12 cells
//   repaint_1k_2560x1440 repaint_1k on a 2560 x 1440 view of 1 000 x 26
//                        cells, so that the columns fill it: 4.4 times the
//                        cells of the 1280 x 720 view, each text distinct
//   long_text_paint_4k   repaint_1k with the cells in view of the first
//   long_text_paint_64k  scrollable column holding a text of 4 KB, 64 KB or
//   long_text_paint_1m   1 MB (the workload's text repeated), cut to the
//                        column with "..." in every paint: a cut costs what
//                        it keeps, so the three are repaint_1k's figure or
//                        close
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
#include <memory>

#include "BenchReport.h"
#include "BenchWorkload.h"
#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/using.h"

namespace {

using namespace BenchWorkload;

// A form with the workload's grid of Rows x Cols scrollable cells.
struct TScene {
  std::unique_ptr<TForm> Form;
  TDrawGridSE* Grid;

  TScene(int Rows, int Cols, bool AutoSize, int Width = kViewWidth, int Height = kViewHeight)
      : Form(new TForm(nullptr)) {
    Form->SetBounds(0, 0, Width, Height);
    Grid = new TDrawGridSE(Form.get());
    Grid->SetParent(Form.get());
    SetUpView(*Grid, Rows, Cols);
    Grid->SetBounds(0, 0, Width, Height);
    for (int r = 0; r < Rows; ++r)
      for (int c = 0; c < Cols; ++c) FillCell(*Grid->GetCell(c + 1, r + 1), r, c);
    Grid->SetAutoSize(AutoSize);
  }

  void Repaint() {
    Grid->Invalidate();
    Form->ProcessPaint();
  }
};

void Repaint(TScene& s) { s.Repaint(); }

// The workload's text of (r, 0) repeated to Length bytes.
AnsiString LongText(int r, int Length) {
  const AnsiString Unit = CellText(r, 0) + " ";
  AnsiString Text;
  while (Text.Length() < Length) Text += Unit;
  Text.SetLength(Length);
  return Text;
}

// repaint_1k's scene with the texts of the first scrollable column Length
// long in the rows in view.
template <int Length>
struct TLongTextScene : TScene {
  TLongTextScene() : TScene(kPaintRows, kPaintCols, false) {
    for (int r = 0; r <= kViewHeight / kRowHeight; ++r) Grid->GetCell(1, r + 1)->Text = LongText(r, Length);
  }
};

template <int Length>
void RunLongText(benchmark::State& state) {
  static TLongTextScene<Length> scene;
  static const bool warm = BenchReport::WarmUp<TScene>(scene, Repaint);
  benchmark::DoNotOptimize(warm);
  for (auto _ : state) scene.Repaint();
}

// Built and warmed once per program run: the untimed paints settle the
// widths.
template <int Rows, int Cols, bool AutoSize>
void Run(benchmark::State& state) {
  static TScene scene(Rows, Cols, AutoSize);
  static const bool warm = BenchReport::WarmUp(scene, Repaint);
  benchmark::DoNotOptimize(warm);
  for (auto _ : state) scene.Repaint();
}

// The large view: as many columns as it shows.
constexpr int kLargeWidth = 2560, kLargeHeight = 1440, kLargeCols = 26;

void RunLarge(benchmark::State& state) {
  static TScene scene(kPaintRows, kLargeCols, false, kLargeWidth, kLargeHeight);
  static const bool warm = BenchReport::WarmUp(scene, Repaint);
  benchmark::DoNotOptimize(warm);
  for (auto _ : state) scene.Repaint();
}

BENCHMARK((Run<kFitRows, kFitCols, true>))->Name("autosize_paint_10k")->Unit(benchmark::kMillisecond)
    ->Apply(BenchReport::OneRunPerRepetition);
BENCHMARK((Run<kPaintRows, kPaintCols, false>))->Name("repaint_1k")->Unit(benchmark::kMillisecond)
    ->Apply(BenchReport::OneRunPerRepetition);
BENCHMARK(RunLarge)->Name("repaint_1k_2560x1440")->Unit(benchmark::kMillisecond)
    ->Apply(BenchReport::OneRunPerRepetition);
BENCHMARK(RunLongText<4 * 1024>)->Name("long_text_paint_4k")->Unit(benchmark::kMillisecond)
    ->Apply(BenchReport::OneRunPerRepetition);
BENCHMARK(RunLongText<64 * 1024>)->Name("long_text_paint_64k")->Unit(benchmark::kMillisecond)
    ->Apply(BenchReport::OneRunPerRepetition);
BENCHMARK(RunLongText<1024 * 1024>)->Name("long_text_paint_1m")->Unit(benchmark::kMillisecond)
    ->Apply(BenchReport::OneRunPerRepetition);

}  // namespace

int main(int argc, char** argv) {
  BenchReport::TMedianReporter reporter;
  if (!BenchReport::RunHarness(argc, argv, &reporter)) return 1;
  reporter.PrintMedian("autosize_paint_10k", "grid_autosize_paint_10k_ms", "ms");
  reporter.PrintMedian("repaint_1k", "grid_full_repaint_1k_ms", "ms");
  reporter.PrintMedian("repaint_1k_2560x1440", "grid_full_repaint_1k_2560x1440_ms", "ms");
  reporter.PrintMedian("long_text_paint_4k", "grid_long_text_paint_4k_ms", "ms");
  reporter.PrintMedian("long_text_paint_64k", "grid_long_text_paint_64k_ms", "ms");
  reporter.PrintMedian("long_text_paint_1m", "grid_long_text_paint_1m_ms", "ms");
  return 0;
}
