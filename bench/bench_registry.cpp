#include "bench/bench_registry.hpp"

namespace destroy::bench {

const std::vector<BenchEntry>& AllBenches() {
  // One line per benchmark.
  static const std::vector<BenchEntry> benches = {};
  return benches;
}

}  // namespace destroy::bench
