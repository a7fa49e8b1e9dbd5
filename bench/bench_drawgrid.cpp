// The toolkit's draw grid repainting its 1280 x 720 view.
//
//   repaint_1k    the whole view invalidated and painted, 1 000 x 12 cells
//   repaint_1m    the same with 1 000 000 x 12 cells, scrolled to the middle:
//                 the paint touches only the cells in view, so the figure
//                 should match the one above
//   scroll_1m     one SB_LINEDOWN and the repaint it asks for, 1 000 000 rows
//
// The workload's view: columns 100 px, rows 20 px, one fixed column of 50 px
// and one fixed row of 20 px, DejaVu Sans at height -11. The cells are plain
// texts drawn by a simple OnDrawCell (the cell styles are the component's);
// the texts are the workload's pure function of (row, column), computed as
// they are painted. Each figure is the median of 50 timed repetitions, each
// one paint, after 5 untimed ones, printed after the harness output as
// `metric value unit`.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/TApplication.h"
#include "platform/controls/TForm.h"
#include "platform/graphics/TCanvas.h"
#include "platform/grids/TDrawGrid.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720, kWarmUp = 5, kRepetitions = 50;

std::uint32_t Mix32(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

// The workload's text of cell (r, c) of the scrollable area.
AnsiString CellText(std::uint32_t r, std::uint32_t c) {
  const std::uint32_t h = Mix32(r * 0x9E3779B1u + Mix32(c + 0x7F4A7C15u));
  const std::uint32_t length = 8 + h % 33;
  std::uint32_t s = h | 1;
  std::string text;
  for (std::uint32_t i = 0; i < length; ++i) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    char ch = static_cast<char>((i == 0 ? 'A' : 'a') + (s >> 8) % 26);
    if (i > 0 && i + 1 < length && text.back() != ' ' && s % 7 == 0) ch = ' ';
    text += ch;
  }
  return AnsiString(text.c_str());
}

// A form with the workload's grid of Rows x 12 scrollable cells.
struct TScene {
  std::unique_ptr<TForm> Form;
  TDrawGrid* Grid;

  explicit TScene(int Rows) : Form(new TForm(nullptr)) {
    Form->SetBounds(0, 0, kWidth, kHeight);
    Grid = new TDrawGrid(Form.get());
    Grid->SetParent(Form.get());
    Grid->SetBounds(0, 0, kWidth, kHeight);
    Grid->GetFont()->SetName("DejaVu Sans");
    Grid->GetFont()->SetHeight(-11);
    Grid->SetColCount(13);
    Grid->SetRowCount(Rows + 1);
    Grid->SetDefaultColWidth(100);
    Grid->SetDefaultRowHeight(20);
    Grid->SetColWidths(0, 50);
    Grid->OnDrawCell = [this](TObject*, int ACol, int ARow, const TRect& Rect, TGridDrawState State) {
      TCanvas* c = Grid->GetCanvas();
      AnsiString text;
      if (State.Contains(gdFixed)) text = ARow == 0 ? AnsiString(ACol) : AnsiString(ARow);
      else text = CellText(static_cast<std::uint32_t>(ARow - 1), static_cast<std::uint32_t>(ACol - 1));
      c->TextRect(Rect, Rect.Left + 2, Rect.Top + 3, text);
    };
    Form->PaintNow();
  }

  void Repaint() {
    Grid->Invalidate();
    Form->ProcessPaint();
  }
};

void Repaint(TScene& s) { s.Repaint(); }

void ScrollAndRepaint(TScene& s) {
  s.Grid->Perform(WM_VSCROLL, SB_LINEDOWN, 0);
  s.Form->ProcessPaint();
}

template <int Rows, int TopRow, void (*Work)(TScene&)>
void Run(benchmark::State& state) {
  TScene scene(Rows);
  scene.Grid->SetTopRow(TopRow);
  for (int i = 0; i < kWarmUp; ++i) Work(scene);
  for (auto _ : state) Work(scene);
}

#define DGSE_GRID_BENCH(FUNC, TITLE)                                                  \
  BENCHMARK(FUNC)->Name(TITLE)->Unit(benchmark::kMillisecond)->Iterations(1)          \
      ->Repetitions(kRepetitions)->ReportAggregatesOnly(true)

DGSE_GRID_BENCH((Run<1000, 1, Repaint>), "repaint_1k");
DGSE_GRID_BENCH((Run<1000000, 500000, Repaint>), "repaint_1m");
DGSE_GRID_BENCH((Run<1000000, 500000, ScrollAndRepaint>), "scroll_1m");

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
  figure("repaint_1k", "drawgrid_repaint_1k_ms");
  figure("repaint_1m", "drawgrid_repaint_1m_ms");
  figure("scroll_1m", "drawgrid_scroll_1m_ms");
  return 0;
}
