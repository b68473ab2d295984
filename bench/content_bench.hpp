#pragma once
// The cost of making the largest city: its layout and the fragments of every floor.

#include "bench/bench_registry.hpp"

namespace destroy::bench {

/// Lays out the map with the most floors and cuts all its floors; prints "fragments" and "ms_generate".
int RunContentBench(const BenchContext& context);

}  // namespace destroy::bench
