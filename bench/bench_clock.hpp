#pragma once
// The clock the benchmarks time with.

#include <chrono>
#include <ctime>

namespace destroy::bench {

using Clock = std::chrono::steady_clock;

/// A span of the benchmark clock in milliseconds.
inline double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

/// Processor time the whole process (every thread, the software rasteriser's too) has used, in
/// milliseconds: unlike the wall clock, other programs on a shared machine do not stretch it.
inline double ProcessCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace destroy::bench
