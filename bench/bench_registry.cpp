#include "bench/bench_registry.hpp"

#include "bench/content_bench.hpp"

namespace destroy::bench {

const std::vector<BenchEntry>& AllBenches() {
  // One line per benchmark.
  static const std::vector<BenchEntry> benches = {
      {"content", RunContentBench},
  };
  return benches;
}

}  // namespace destroy::bench
