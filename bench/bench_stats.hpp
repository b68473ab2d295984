#pragma once
// The summaries the benchmarks print of their series of figures.

#include <algorithm>
#include <cmath>
#include <vector>

namespace destroy::bench {

/// The mean of `values`; 0 for none.
inline double Mean(const std::vector<double>& values) {
  if (values.empty()) return 0.0;
  double sum = 0.0;
  for (const double v : values) sum += v;
  return sum / static_cast<double>(values.size());
}

/// The nearest-rank percentile of `values` at `fraction` (0.5 the median, 1 the largest); 0 for none.
inline double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace destroy::bench
