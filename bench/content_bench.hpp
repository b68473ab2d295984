#pragma once
// The cost of looking at the largest city as the game does: the city scene built, its first
// frame, and the map's cut, objects and set-up for play.

#include "bench/bench_registry.hpp"

namespace destroy::bench {

/// Opens the city scene on the map with the most floors and runs it to the end of the map's set-up;
/// prints "fragments", "ms_generate", "ms_build", "ms_to_first_frame" and "ms_setup".
int RunContentBench(const BenchContext& context);

}  // namespace destroy::bench
