#pragma once
// The spread that goes beside a median figure: the interquartile range of
// the timed repetitions, printed as `metric_iqr value unit` (quartiles
// interpolated between the two nearest ranks).
// Header only: every bench/*.cpp is a program of its own.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "BenchReport.h"

namespace BenchSpread {

// The Q-quantile of Values (0 <= Q <= 1); 0 for no values.
inline double QuantileOf(std::vector<double> Values, double Q) {
  if (Values.empty()) return 0.0;
  std::sort(Values.begin(), Values.end());
  const double Rank = Q * static_cast<double>(Values.size() - 1);
  const auto Below = static_cast<std::size_t>(Rank);
  const std::size_t Above = std::min(Below + 1, Values.size() - 1);
  return Values[Below] + (Values[Above] - Values[Below]) * (Rank - static_cast<double>(Below));
}

// Metric's median and, on the next line, its interquartile range as
// Metric_iqr; nothing when there are no values (the benchmark was filtered
// out on the command line).
inline void PrintMedianAndSpread(const char* Metric, const std::vector<double>& Values, const char* Unit,
                                 double Scale = 1.0, int Decimals = 1) {
  if (Values.empty()) return;
  BenchReport::PrintFigure(Metric, BenchReport::Median(Values) * Scale, Unit, Decimals);
  const double Iqr = QuantileOf(Values, 0.75) - QuantileOf(Values, 0.25);
  BenchReport::PrintFigure((std::string(Metric) + "_iqr").c_str(), Iqr * Scale, Unit, Decimals);
}

}  // namespace BenchSpread
