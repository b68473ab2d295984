/*
 * Pairs each benchmark's name with the function that runs it; home, level and holds all come from
 * game_bench.hpp.
 */
#include "bench/bench_registry.hpp"

#include "bench/city_bench.hpp"
#include "bench/content_bench.hpp"
#include "bench/game_bench.hpp"
#include "bench/physics_bench.hpp"
#include "bench/render_bench.hpp"
#include "bench/sound_bench.hpp"

namespace destroy::bench {

// The list is built on the first call, not at program start, and later calls return the same one.
const std::vector<BenchEntry>& AllBenches() {
  // One line per benchmark.
  static const std::vector<BenchEntry> benches = {
      {"content", RunContentBench},
      {"sounds", RunSoundBench},
      {"render", RunRenderBench},
      {"physics", RunPhysicsBench},
      {"city", RunCityBench},
      {"home", RunHomeBench},
      {"level", RunLevelBench},
      {"holds", RunHoldsBench},
  };
  return benches;
}

}  // namespace destroy::bench
