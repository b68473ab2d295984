#pragma once
// The cost of making the largest city: its layout, the fragments of every floor, its object
// trees and their set-up for play.

#include "bench/bench_registry.hpp"

namespace destroy::bench {

/// Lays out the map with the most floors, cuts all its floors, builds and sets up its objects;
/// prints "fragments", "ms_generate", "ms_build" and "ms_setup".
int RunContentBench(const BenchContext& context);

}  // namespace destroy::bench
