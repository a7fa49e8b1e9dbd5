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
#include <memory>

#include "BenchReport.h"
#include "BenchWorkload.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/grids/TDrawGrid.h"
#include "drawgridse/using.h"

namespace {

using namespace BenchWorkload;

// A form with the workload's grid of Rows x 12 scrollable cells.
struct TScene {
  std::unique_ptr<TForm> Form;
  TDrawGrid* Grid;

  explicit TScene(int Rows) : Form(new TForm(nullptr)) {
    Form->SetBounds(0, 0, kViewWidth, kViewHeight);
    Grid = new TDrawGrid(Form.get());
    Grid->SetParent(Form.get());
    SetUpView(*Grid, Rows, kPaintCols);
    Grid->OnDrawCell = [this](TObject*, int ACol, int ARow, const TRect& Rect, TGridDrawState State) {
      TCanvas* c = Grid->GetCanvas();
      AnsiString text;
      if (State.Contains(gdFixed)) text = ARow == 0 ? AnsiString(ACol) : AnsiString(ARow);
      else text = CellText(ARow - 1, ACol - 1);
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

// The scene is made and warmed once per benchmark: the untimed rounds come
// once, before the first of the timed paints.
template <int Rows, int TopRow, void (*Work)(TScene&)>
void Run(benchmark::State& state) {
  static TScene scene(Rows);
  static const bool warm = (scene.Grid->SetTopRow(TopRow), BenchReport::WarmUp(scene, Work));
  benchmark::DoNotOptimize(warm);
  for (auto _ : state) Work(scene);
}

BENCHMARK((Run<kPaintRows, 1, Repaint>))
    ->Name("repaint_1k")
    ->Unit(benchmark::kMillisecond)
    ->Apply(BenchReport::OneRunPerRepetition);
BENCHMARK((Run<1000000, 500000, Repaint>))
    ->Name("repaint_1m")
    ->Unit(benchmark::kMillisecond)
    ->Apply(BenchReport::OneRunPerRepetition);
BENCHMARK((Run<1000000, 500000, ScrollAndRepaint>))
    ->Name("scroll_1m")
    ->Unit(benchmark::kMillisecond)
    ->Apply(BenchReport::OneRunPerRepetition);

}  // namespace

int main(int argc, char** argv) {
  BenchReport::TMedianReporter reporter;
  if (!BenchReport::RunHarness(argc, argv, &reporter)) return 1;
  reporter.PrintMedian("repaint_1k", "drawgrid_repaint_1k_ms", "ms");
  reporter.PrintMedian("repaint_1m", "drawgrid_repaint_1m_ms", "ms");
  reporter.PrintMedian("scroll_1m", "drawgrid_scroll_1m_ms", "ms");
  return 0;
}
