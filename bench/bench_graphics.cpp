// The toolkit's painting primitives on a 1280 x 720 canvas.
//
//   memset       clearing the surface's memory: the floor for a full fill
//   FillRect     one brush fill of the whole canvas
//   TextOut      1000 short texts, each on its own line position
//   TextWidth    measuring the same 1000 texts with the width cache warm
//   TextRect 1M  a text of 1 MB drawn into a 100 x 20 rectangle: only what
//                reaches the rectangle is laid out
//   TextOut 1M   the same text drawn at the canvas's left edge: laid out as
//                far as the canvas goes, measured whole for PenPos
//
// Texts are those of the grid workload's first 1000 cells (8 to 40 letters
// and spaces), drawn in DejaVu Sans at height -11. Each figure is the median
// of 50 timed repetitions after 5 untimed rounds, printed after the harness
// output as `metric value unit`.
#include <cairo.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "BenchReport.h"
#include "BenchWorkload.h"
#include "platform/graphics/TBitmap.h"

namespace {

using namespace BenchWorkload;

constexpr int kTexts = 1000;
constexpr int kRowsInView = 35;

// The texts of the first 1000 cells, row by row over 12 columns.
const std::vector<AnsiString>& Texts() {
  static const std::vector<AnsiString> texts = [] {
    std::vector<AnsiString> t;
    for (int i = 0; i < kTexts; ++i) t.push_back(CellText(i / kPaintCols, i % kPaintCols));
    return t;
  }();
  return texts;
}

struct TScene {
  TBitmap Bitmap;
  TCanvas* Canvas;
  TScene() {
    Bitmap.SetSize(kViewWidth, kViewHeight);
    Canvas = Bitmap.GetCanvas();
    Canvas->GetFont()->SetName(kFontName);
    Canvas->GetFont()->SetHeight(kFontHeight);
  }
};

void Memset(TScene& s) {
  cairo_surface_t* surface = s.Bitmap.GetSurface();
  cairo_surface_flush(surface);
  std::memset(cairo_image_surface_get_data(surface), 0xFF,
              static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * kViewHeight);
  cairo_surface_mark_dirty(surface);
  benchmark::ClobberMemory();
}

void FillRect(TScene& s) {
  s.Canvas->GetBrush()->SetColor(clWindow);
  s.Canvas->FillRect(TRect(0, 0, kViewWidth, kViewHeight));
  benchmark::ClobberMemory();
}

void TextOutAll(TScene& s) {
  const auto& texts = Texts();
  for (int i = 0; i < kTexts; ++i) {
    const int x = (i % kPaintCols) * kColWidth + 2;
    const int y = (i / kPaintCols % kRowsInView) * kRowHeight + 4;
    s.Canvas->TextOut(x, y, texts[static_cast<std::size_t>(i)]);
  }
  benchmark::ClobberMemory();
}

void TextWidthAll(TScene& s) {
  int sum = 0;
  for (const AnsiString& t : Texts()) sum += s.Canvas->TextWidth(t);
  benchmark::DoNotOptimize(sum);
}

const AnsiString& MegaText() {
  static const AnsiString text = [] {
    AnsiString t;
    for (int i = 0; t.Length() < 1024 * 1024; ++i) t += CellText(i / kPaintCols, i % kPaintCols) + " ";
    t.SetLength(1024 * 1024);
    return t;
  }();
  return text;
}

void TextRectMega(TScene& s) {
  s.Canvas->TextRect(TRect(10, 10, 10 + kColWidth, 10 + kRowHeight), 12, 12, MegaText());
  benchmark::ClobberMemory();
}

void TextOutMega(TScene& s) {
  s.Canvas->TextOut(0, 40, MegaText());
  benchmark::ClobberMemory();
}

// A scene per repetition, warmed by the untimed rounds. Not one kept for the
// program run: a bitmap left to static destruction outlives the font
// engine's cairo state and trips cairo's teardown checks.
template <void (*Work)(TScene&)>
void Run(benchmark::State& state) {
  TScene scene;
  BenchReport::WarmUp(scene, Work);
  for (auto _ : state) Work(scene);
}

BENCHMARK(Run<Memset>)->Name("memset_1280x720")->Unit(benchmark::kMicrosecond)->Apply(BenchReport::TimedRepetitions);
BENCHMARK(Run<FillRect>)->Name("fillrect_1280x720")->Unit(benchmark::kMicrosecond)->Apply(BenchReport::TimedRepetitions);
BENCHMARK(Run<TextOutAll>)->Name("textout_1000")->Unit(benchmark::kMicrosecond)->Apply(BenchReport::TimedRepetitions);
BENCHMARK(Run<TextWidthAll>)->Name("textwidth_1000_warm")->Unit(benchmark::kMicrosecond)->Apply(BenchReport::TimedRepetitions);
BENCHMARK(Run<TextRectMega>)->Name("textrect_1m")->Unit(benchmark::kMicrosecond)->Apply(BenchReport::TimedRepetitions);
BENCHMARK(Run<TextOutMega>)->Name("textout_1m")->Unit(benchmark::kMicrosecond)->Apply(BenchReport::TimedRepetitions);

}  // namespace

int main(int argc, char** argv) {
  BenchReport::TMedianReporter reporter;
  if (!BenchReport::RunHarness(argc, argv, &reporter)) return 1;
  reporter.PrintMedian("memset_1280x720", "memset_1280x720_us", "us");
  reporter.PrintMedian("fillrect_1280x720", "fillrect_1280x720_us", "us");
  reporter.PrintMedian("textout_1000", "textout_1000_short_ms", "ms", 1e-3);
  reporter.PrintMedian("textwidth_1000_warm", "textwidth_warm_ns_per_text", "ns", 1e3 / kTexts);
  reporter.PrintMedian("textrect_1m", "textrect_1m_text_us", "us");
  reporter.PrintMedian("textout_1m", "textout_1m_text_us", "us");
  return 0;
}
