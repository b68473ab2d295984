#pragma once
// Physics: a building of fragments at rest, then a blast, against bare Bullet stepping the same
// bodies (see physics_bench.cpp).

#include "bench/bench_registry.hpp"

namespace destroy::bench {

/// Runs the physics benchmark; prints its figures last.
int RunPhysicsBench(const BenchContext& context);

}  // namespace destroy::bench
