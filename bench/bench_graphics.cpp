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
//   huge BMP     refusing a 141-byte BMP whose header claims 16 711 693 x 13
//                pixels (4 bits, 16 colours, 23 bytes of pixels)
//   cut          the grid's cut of the 1000 texts to the workload's column
//                (TDrawGridSE::ModifyText): "shown" as a repaint cuts them,
//                each cell keeping what it showed; "new" each cut made anew;
//                "fit" the canvas's walk alone (TextFitCount)
//   cycled       TextWidth over 20 000 distinct texts in turn, more than the
//                width cache holds: the look-ups that still hit, and the cost
//
// And one figure taken once, not timed: the heap the font engine keeps
// after a canvas has measured with 20 000 distinct face names that are not
// installed (a host setting names from its data), with the faces it keeps.
//
// Texts are those of the grid workload's first 1000 cells (8 to 40 letters
// and spaces), drawn in DejaVu Sans at height -11. Each figure is the median
// of 50 timed repetitions after 5 untimed rounds, printed after the harness
// output as `metric value unit`.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <chrono>

#include "BenchHeap.h"
#include "BenchReport.h"
#include "BenchSpread.h"
#include "BenchWorkload.h"
#include "drawgridse/grid/TDrawGridSE.h"
#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/graphics/TBitmap.h"
#include "drawgridse/platform/graphics/TFontEngine.h"
#include "drawgridse/using.h"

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

// The BMP of the header that claims 16 711 693 x 13 pixels: file header,
// 40-byte bitmap header, 16 colours, 23 bytes of pixels.
const std::vector<unsigned char>& HugeHeaderBmp() {
  static const std::vector<unsigned char> bytes = [] {
    std::vector<unsigned char> b;
    auto put = [&](std::uint32_t v, int n) {
      for (int i = 0; i < n; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    b.push_back('B');
    b.push_back('M');
    put(141, 4);
    put(0, 4);
    put(118, 4);
    for (std::uint32_t v : {40u, 16711693u, 13u}) put(v, 4);
    put(1, 2);
    put(4, 2);
    for (int i = 0; i < 6; ++i) put(0, 4);
    b.resize(141, 0x11);
    return b;
  }();
  return bytes;
}

void RefuseHugeBmp(TScene&) {
  TBitmap bitmap;
  try {
    bitmap.LoadFromMemory(HugeHeaderBmp().data(), HugeHeaderBmp().size());
  } catch (const EInvalidGraphic&) {
  }
  benchmark::DoNotOptimize(bitmap.GetWidth());
}

// Heap the engine keeps for Names distinct face names, none installed,
// each measured with once.
double HeapForNames(int Names, std::size_t& Faces) {
  TCanvas canvas;
  canvas.TextWidth("Hello");
  const std::size_t before = BenchHeap::HeapInUse();
  int sum = 0;
  for (int i = 0; i < Names; ++i) {
    canvas.GetFont()->SetName(("Host Face " + std::to_string(i)).c_str());
    sum += canvas.TextWidth("Hello");
  }
  benchmark::DoNotOptimize(sum);
  Faces = TFontEngine::Get().GetFaceCount();
  return static_cast<double>(BenchHeap::HeapInUse() - before);
}

// Each repetition of the primitives runs for 10 ms: fifty of them for each
// of the seven, with the cut and width-cache figures and the font heap
// figure, keep the program's run under 20 s.
void ShortRepetitions(benchmark::internal::Benchmark* Bench) {
  BenchReport::TimedRepetitions(Bench);
  Bench->MinTime(0.01);
}

// A grid (for its ModifyText) measuring in the workload's font, and a cell
// for each of the 1000 texts.
struct TCutScene {
  TDrawGridSE* Grid = new TDrawGridSE(nullptr);
  TCanvas* Canvas = Grid->GetCanvas();
  std::vector<TCell> Cells = std::vector<TCell>(kTexts);
  int Kept = 0;
  TCutScene() {
    Canvas->GetFont()->SetName(kFontName);
    Canvas->GetFont()->SetHeight(kFontHeight);
    for (int i = 0; i < kTexts; ++i)
      Cells[static_cast<std::size_t>(i)].Text = Texts()[static_cast<std::size_t>(i)];
  }
  ~TCutScene() { delete Grid; }
  TCutScene(const TCutScene&) = delete;
  TCutScene& operator=(const TCutScene&) = delete;
};

void CutShown(TCutScene& s) {
  for (TCell& Cell : s.Cells) Cell.DisplayText = s.Grid->ModifyText(Cell.Text, kColWidth, &Cell);
  benchmark::ClobberMemory();
}

void CutNew(TCutScene& s) {
  for (TCell& Cell : s.Cells) Cell.DisplayText = s.Grid->ModifyText(Cell.Text, kColWidth, nullptr);
  benchmark::ClobberMemory();
}

void Fit(TCutScene& s) {
  const int Room = kColWidth - s.Canvas->EllipsisWidth();
  for (const TCell& Cell : s.Cells) s.Kept += s.Canvas->TextFitCount(Cell.Text, Room);
  benchmark::DoNotOptimize(s.Kept);
}

std::vector<double> GCutShownNs, GCutNewNs, GFitNs;

// Each repetition a fresh scene, warmed by the untimed rounds, then a fixed
// number of timed rounds; the time per text goes into Out, for the spread.
template <void (*Work)(TCutScene&), std::vector<double>* Out>
void RunCut(benchmark::State& state) {
  TCutScene scene;
  BenchReport::WarmUp(scene, Work);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) Work(scene);
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  Out->push_back(took.count() / (static_cast<double>(state.iterations()) * kTexts));
}

constexpr int kCycled = 20000;

// The texts of the first 20 000 cells.
const std::vector<AnsiString>& CycledTexts() {
  static const std::vector<AnsiString> texts = [] {
    std::vector<AnsiString> t;
    for (int i = 0; i < kCycled; ++i) t.push_back(CellText(i / kPaintCols, i % kPaintCols));
    return t;
  }();
  return texts;
}

std::vector<double> GCycledNs, GCycledHitShare;

void MeasureCycled(TScene& s) {
  int sum = 0;
  for (const AnsiString& t : CycledTexts()) sum += s.Canvas->TextWidth(t);
  benchmark::DoNotOptimize(sum);
}

void RunCycled(benchmark::State& state) {
  TScene scene;
  BenchReport::WarmUp(scene, MeasureCycled);
  const TTextWidthCache& cache = TFontEngine::Get().GetWidthCache();
  const std::size_t hits = cache.GetHits(), misses = cache.GetMisses();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) MeasureCycled(scene);
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  GCycledNs.push_back(took.count() / (static_cast<double>(state.iterations()) * kCycled));
  const double found = static_cast<double>(cache.GetHits() - hits);
  GCycledHitShare.push_back(found / (found + static_cast<double>(cache.GetMisses() - misses)));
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

BENCHMARK(Run<Memset>)->Name("memset_1280x720")->Unit(benchmark::kMicrosecond)->Apply(ShortRepetitions);
BENCHMARK(Run<FillRect>)->Name("fillrect_1280x720")->Unit(benchmark::kMicrosecond)->Apply(ShortRepetitions);
BENCHMARK(Run<TextOutAll>)->Name("textout_1000")->Unit(benchmark::kMicrosecond)->Apply(ShortRepetitions);
BENCHMARK(Run<TextWidthAll>)->Name("textwidth_1000_warm")->Unit(benchmark::kMicrosecond)->Apply(ShortRepetitions);
BENCHMARK(Run<TextRectMega>)->Name("textrect_1m")->Unit(benchmark::kMicrosecond)->Apply(ShortRepetitions);
BENCHMARK(Run<TextOutMega>)->Name("textout_1m")->Unit(benchmark::kMicrosecond)->Apply(ShortRepetitions);
BENCHMARK(Run<RefuseHugeBmp>)->Name("bmp_huge_header")->Unit(benchmark::kMicrosecond)->Apply(ShortRepetitions);
BENCHMARK((RunCut<CutShown, &GCutShownNs>))
    ->Name("cut_1000_shown")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20)
    ->Repetitions(BenchReport::kTimed)
    ->ReportAggregatesOnly(true);
BENCHMARK((RunCut<CutNew, &GCutNewNs>))
    ->Name("cut_1000_new")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20)
    ->Repetitions(BenchReport::kTimed)
    ->ReportAggregatesOnly(true);
BENCHMARK((RunCut<Fit, &GFitNs>))
    ->Name("fit_1000")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20)
    ->Repetitions(BenchReport::kTimed)
    ->ReportAggregatesOnly(true);
BENCHMARK(RunCycled)
    ->Name("textwidth_20000_cycled")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(BenchReport::kTimed)
    ->ReportAggregatesOnly(true);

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
  reporter.PrintMedian("bmp_huge_header", "bmp_huge_header_refused_us", "us");
  BenchSpread::PrintMedianAndSpread("cut_shown_ns_per_text", GCutShownNs, "ns");
  BenchSpread::PrintMedianAndSpread("cut_new_ns_per_text", GCutNewNs, "ns");
  BenchSpread::PrintMedianAndSpread("fit_ns_per_text", GFitNs, "ns");
  BenchSpread::PrintMedianAndSpread("textwidth_cycled_20000_ns_per_text", GCycledNs, "ns");
  BenchSpread::PrintMedianAndSpread("textwidth_cycled_20000_hit_share", GCycledHitShare, "ratio", 1.0, 3);
  std::size_t faces = 0;
  const double heap = HeapForNames(20000, faces);
  BenchReport::PrintFigure("font_heap_after_20000_names_mb", heap / 1e6, "MB");
  BenchReport::PrintFigure("font_faces_after_20000_names", static_cast<double>(faces), "faces", 0);
  return 0;
}
