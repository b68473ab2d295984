#pragma once
// The destruction model at full size: the largest map brought down by a run of large blasts, each
// frame of the game against a bare Bullet world stepping the same bodies (see city_bench.cpp).

#include "bench/bench_registry.hpp"

namespace destroy::bench {

/// Runs the city benchmark; prints its figures last.
int RunCityBench(const BenchContext& context);

}  // namespace destroy::bench
