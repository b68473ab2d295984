#pragma once
// The maps the benchmarks play.

namespace destroy::bench {

/// The map with the most fragments (Skyline).
inline constexpr int kLargestMap = 5;

}  // namespace destroy::bench
