#pragma once
// What a frame of the whole game costs, drawn by the real renderer: the idle home screen, a level
// played through the pointer, and the traps that hold debris holding hundreds of fragments.

#include "bench/bench_registry.hpp"

namespace destroy::bench {

/// The home screen with its planes and crashes, nothing pressed.
int RunHomeBench(const BenchContext& context);
/// Map 0 and the largest map, each under a fixed series of nuclear bombs and plane crashes.
int RunLevelBench(const BenchContext& context);
/// Map 0 loosened by a nuclear bomb, then held by black holes, and again by tornadoes.
int RunHoldsBench(const BenchContext& context);

}  // namespace destroy::bench
