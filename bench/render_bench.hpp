#pragma once
// Frames per second of the demo scene on the offscreen GL driver, with its boxes drawn one
// call per box, in instanced calls, and as one combined mesh, side by side in one run.

#include "bench/bench_registry.hpp"

namespace destroy::bench {

/// Prints frame rates, draw calls and the speed-ups over one-by-one drawing.
int RunRenderBench(const BenchContext& context);

}  // namespace destroy::bench
