// TDrawGridSE painting the shared workload: whole views, and the paints that
// follow what a user does.
//
//   autosize_paint_10k   the view invalidated and painted with AutoSize on,
//                        10 000 x 12 cells: every painted cell fits its
//                        column, so each paint measures the columns in view
//                        over all 10 001 rows (the widths settle in the
//                        untimed paints; a timed paint changes none)
//   repaint_1k           the same with AutoSize off, 1 000 x 12 cells
//   full_repaint_WxH     the grid invalidated and the form painted, with the
//                        form and the grid W x H pixels (640 x 360, the
//                        workload's 1280 x 720, 2560 x 1440), 1 000 x 12 cells
//   scroll_one_row       one SB_LINEDOWN or SB_LINEUP (in turn) on the
//                        1280 x 720 view and the paint that follows
//   tab_next_cell        Tab pressed in the open edit of an editable cell:
//                        the edit closes, the next cell (a check box) opens
//                        its editor, and the loop paints; the edit is opened
//                        again untimed before each press
//   keystroke_in_edit    a letter or Backspace (in turn) pressed in the open
//                        edit, and the paint that follows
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
// The interactive figures go through the toolkit's input path (TestInput)
// on a shown form of the headless backend, as a user's key would.
//
// Each figure is the median of 50 timed repetitions after 5 untimed ones,
// printed after the harness output as `metric value unit`, followed by its
// spread (the interquartile range) as `metric_iqr value unit`.
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "BenchSpread.h"
#include "BenchWorkload.h"
#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/backends/THeadlessBackend.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/controls/TestInput.h"
#include "drawgridse/using.h"

namespace {

using namespace BenchWorkload;

using TClock = std::chrono::steady_clock;

// The timed repetitions of each benchmark, in milliseconds, by its name.
std::map<std::string, std::vector<double>> GTimes;

// Runs Work once a repetition and keeps its time; what the loop does
// outside Work (putting the scene back) is not timed.
template <class TWork>
void TimeEach(benchmark::State& state, const char* Name, TWork&& Work) {
  std::vector<double>& Times = GTimes[Name];
  for (auto _ : state) {
    const auto Start = TClock::now();
    Work();
    Times.push_back(std::chrono::duration<double, std::milli>(TClock::now() - Start).count());
  }
}

// A form with the workload's grid of Rows x Cols scrollable cells, both
// Width x Height.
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
    Form->Show();
    Application->ProcessMessages();
  }

  void Repaint() {
    Grid->Invalidate();
    Form->ProcessPaint();
  }
};

// The operations are kept out of line (here and below) so that a profile
// can collect exactly their calls (see docs/performance.md).
[[gnu::noinline]] void Repaint(TScene& s) { s.Repaint(); }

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
void RunLongText(benchmark::State& state, const char* Name) {
  static TLongTextScene<Length> scene;
  static const bool warm = BenchReport::WarmUp<TScene>(scene, Repaint);
  benchmark::DoNotOptimize(warm);
  TimeEach(state, Name, [] { Repaint(scene); });
}

// Built and warmed once per program run: the untimed paints settle the
// widths.
template <int Rows, int Cols, bool AutoSize, int Width = kViewWidth, int Height = kViewHeight>
void Run(benchmark::State& state, const char* Name) {
  static TScene scene(Rows, Cols, AutoSize, Width, Height);
  static const bool warm = BenchReport::WarmUp(scene, Repaint);
  benchmark::DoNotOptimize(warm);
  TimeEach(state, Name, [] { Repaint(scene); });
}

// Down and up in turn, so that every repetition scrolls by one row.
[[gnu::noinline]] void ScrollOneRow(TScene& s) {
  static bool down = true;
  s.Grid->Perform(WM_VSCROLL, down ? SB_LINEDOWN : SB_LINEUP, 0);
  down = !down;
  Application->ProcessMessages();
}

void RunScroll(benchmark::State& state, const char* Name) {
  static TScene scene(kPaintRows, kPaintCols, false);
  static const bool warm = (scene.Grid->SetTopRow(10), BenchReport::WarmUp(scene, ScrollOneRow));
  benchmark::DoNotOptimize(warm);
  TimeEach(state, Name, [] { ScrollOneRow(scene); });
}

// Cell (1, 1) is editable text (kind 0); the one right of it a check box.
constexpr int kEditCol = 1, kEditRow = 1;

void OpenEdit(TScene& s) {
  s.Grid->SetActiveCell(kEditCol, kEditRow);
  Application->ProcessMessages();
}

[[gnu::noinline]] void PressTab(TScene& s) { TestInput::PressKey(s.Form.get(), VK_TAB); }

void TabOnce(TScene& s) {
  OpenEdit(s);
  PressTab(s);
}

void RunTab(benchmark::State& state, const char* Name) {
  static TScene scene(kPaintRows, kPaintCols, false);
  static const bool warm = BenchReport::WarmUp(scene, TabOnce);
  benchmark::DoNotOptimize(warm);
  std::vector<double>& Times = GTimes[Name];
  for (auto _ : state) {
    state.PauseTiming();
    OpenEdit(scene);
    state.ResumeTiming();
    const auto Start = TClock::now();
    PressTab(scene);
    Times.push_back(std::chrono::duration<double, std::milli>(TClock::now() - Start).count());
  }
}

// A letter and Backspace in turn, so that the text stays as long.
[[gnu::noinline]] void Keystroke(TScene& s) {
  static bool letter = true;
  TestInput::PressKey(s.Form.get(), letter ? 'A' : VK_BACK);
  letter = !letter;
}

void RunKeystroke(benchmark::State& state, const char* Name) {
  static TScene scene(kPaintRows, kPaintCols, false);
  static const bool warm = (OpenEdit(scene), BenchReport::WarmUp(scene, Keystroke));
  benchmark::DoNotOptimize(warm);
  TimeEach(state, Name, [] { Keystroke(scene); });
}

// The large view with as many columns as it shows.
constexpr int kLargeWidth = 2560, kLargeHeight = 1440, kLargeCols = 26;

void RunLarge(benchmark::State& state, const char* Name) {
  static TScene scene(kPaintRows, kLargeCols, false, kLargeWidth, kLargeHeight);
  static const bool warm = BenchReport::WarmUp(scene, Repaint);
  benchmark::DoNotOptimize(warm);
  TimeEach(state, Name, [] { Repaint(scene); });
}

using TBench = void (*)(benchmark::State&, const char*);

void Register(const char* Name, TBench Bench) {
  benchmark::RegisterBenchmark(Name, Bench, Name)
      ->Unit(benchmark::kMillisecond)
      ->Apply(BenchReport::OneRunPerRepetition);
}

void RegisterAll() {
  Register("autosize_paint_10k", Run<kFitRows, kFitCols, true>);
  Register("repaint_1k", Run<kPaintRows, kPaintCols, false>);
  Register("full_repaint_640x360", Run<kPaintRows, kPaintCols, false, 640, 360>);
  Register("full_repaint_2560x1440", Run<kPaintRows, kPaintCols, false, 2560, 1440>);
  Register("repaint_1k_2560x1440", RunLarge);
  Register("scroll_one_row", RunScroll);
  Register("tab_next_cell", RunTab);
  Register("keystroke_in_edit", RunKeystroke);
  Register("long_text_paint_4k", RunLongText<4 * 1024>);
  Register("long_text_paint_64k", RunLongText<64 * 1024>);
  Register("long_text_paint_1m", RunLongText<1024 * 1024>);
}

}  // namespace

int main(int argc, char** argv) {
  // Figures of the toolkit's own painting, not of a display server.
  Application->SetBackend(std::make_unique<THeadlessBackend>());
  RegisterAll();
  if (!BenchReport::RunHarness(argc, argv)) return 1;
  const auto Print = [](const char* Name, const char* Metric, int Decimals) {
    BenchSpread::PrintMedianAndSpread(Metric, GTimes[Name], "ms", 1.0, Decimals);
  };
  Print("autosize_paint_10k", "grid_autosize_paint_10k_ms", 3);
  Print("repaint_1k", "grid_full_repaint_1k_ms", 3);
  Print("full_repaint_640x360", "grid_full_repaint_640x360_ms", 3);
  Print("repaint_1k", "grid_full_repaint_1280x720_ms", 3);
  Print("full_repaint_2560x1440", "grid_full_repaint_2560x1440_ms", 3);
  Print("repaint_1k_2560x1440", "grid_full_repaint_1k_2560x1440_ms", 3);
  Print("scroll_one_row", "grid_scroll_one_row_ms", 3);
  Print("tab_next_cell", "grid_tab_next_cell_ms", 3);
  Print("keystroke_in_edit", "grid_keystroke_in_edit_ms", 4);
  Print("long_text_paint_4k", "grid_long_text_paint_4k_ms", 3);
  Print("long_text_paint_64k", "grid_long_text_paint_64k_ms", 3);
  Print("long_text_paint_1m", "grid_long_text_paint_1m_ms", 3);
  return 0;
}
