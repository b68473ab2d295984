#pragma once
// The clock the benchmarks time with.

#include <chrono>

namespace destroy::bench {

using Clock = std::chrono::steady_clock;

/// A span of the benchmark clock in milliseconds.
inline double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace destroy::bench
