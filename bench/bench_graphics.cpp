// The toolkit's painting primitives on a 1280 x 720 canvas.
//
//   memset       clearing the surface's memory: the floor for a full fill
//   FillRect     one brush fill of the whole canvas
//   TextOut      1000 short texts, each on its own line position
//   TextWidth    measuring the same 1000 texts with the width cache warm
//
// Texts are those of the grid workload's first 1000 cells (8 to 40 letters
// and spaces), drawn in DejaVu Sans at height -11. Each figure is the median
// of 50 timed repetitions after 5 untimed rounds, printed after the harness
// output as `metric value unit`.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/graphics/TBitmap.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720, kTexts = 1000, kWarmUp = 5;

std::uint32_t Mix32(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

// The workload's text of cell (r, c).
std::string CellText(std::uint32_t r, std::uint32_t c) {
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
  return text;
}

const std::vector<AnsiString>& Texts() {
  static const std::vector<AnsiString> texts = [] {
    std::vector<AnsiString> t;
    for (int i = 0; i < kTexts; ++i) t.emplace_back(CellText(static_cast<std::uint32_t>(i / 12), static_cast<std::uint32_t>(i % 12)));
    return t;
  }();
  return texts;
}

struct TScene {
  TBitmap Bitmap;
  TCanvas* Canvas;
  TScene() {
    Bitmap.SetSize(kWidth, kHeight);
    Canvas = Bitmap.GetCanvas();
    Canvas->GetFont()->SetName("DejaVu Sans");
    Canvas->GetFont()->SetHeight(-11);
  }
};

void Memset(TScene& s) {
  cairo_surface_t* surface = s.Bitmap.GetSurface();
  cairo_surface_flush(surface);
  std::memset(cairo_image_surface_get_data(surface), 0xFF,
              static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * kHeight);
  cairo_surface_mark_dirty(surface);
  benchmark::ClobberMemory();
}

void FillRect(TScene& s) {
  s.Canvas->GetBrush()->SetColor(clWindow);
  s.Canvas->FillRect(TRect(0, 0, kWidth, kHeight));
  benchmark::ClobberMemory();
}

void TextOutAll(TScene& s) {
  const auto& texts = Texts();
  for (int i = 0; i < kTexts; ++i) s.Canvas->TextOut((i % 12) * 100 + 2, (i / 12 % 35) * 20 + 4, texts[static_cast<std::size_t>(i)]);
  benchmark::ClobberMemory();
}

void TextWidthAll(TScene& s) {
  int sum = 0;
  for (const AnsiString& t : Texts()) sum += s.Canvas->TextWidth(t);
  benchmark::DoNotOptimize(sum);
}

template <void (*Work)(TScene&)>
void Run(benchmark::State& state) {
  TScene scene;
  for (int i = 0; i < kWarmUp; ++i) Work(scene);
  for (auto _ : state) Work(scene);
}

BENCHMARK(Run<Memset>)->Name("memset_1280x720")->Unit(benchmark::kMicrosecond)->Repetitions(50)->ReportAggregatesOnly(true);
BENCHMARK(Run<FillRect>)->Name("fillrect_1280x720")->Unit(benchmark::kMicrosecond)->Repetitions(50)->ReportAggregatesOnly(true);
BENCHMARK(Run<TextOutAll>)->Name("textout_1000")->Unit(benchmark::kMicrosecond)->Repetitions(50)->ReportAggregatesOnly(true);
BENCHMARK(Run<TextWidthAll>)->Name("textwidth_1000_warm")->Unit(benchmark::kMicrosecond)->Repetitions(50)->ReportAggregatesOnly(true);

// Keeps the median of every benchmark while the console shows the usual table.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
  std::map<std::string, double> MedianMicros;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        MedianMicros[run.run_name.function_name] = run.GetAdjustedRealTime();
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
  auto figure = [&](const char* bench, const char* metric, double scale, const char* unit) {
    auto it = reporter.MedianMicros.find(bench);
    if (it != reporter.MedianMicros.end()) std::printf("%s %.3f %s\n", metric, it->second * scale, unit);
  };
  figure("memset_1280x720", "memset_1280x720_us", 1.0, "us");
  figure("fillrect_1280x720", "fillrect_1280x720_us", 1.0, "us");
  figure("textout_1000", "textout_1000_short_ms", 1e-3, "ms");
  figure("textwidth_1000_warm", "textwidth_warm_ns_per_text", 1e3 / kTexts, "ns");
  return 0;
}
