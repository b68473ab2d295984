#pragma once
// Benchmarks the game binary runs with --bench NAME. Each prints its figures last, one per line,
// as "name: value".

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace destroy::bench {

/// What a benchmark is given to run with.
struct BenchContext {
  /// Seed of the random generator, from --seed.
  std::uint32_t seed = 1;
  /// Where the figures go.
  std::ostream& out;
};

/// Runs one benchmark; returns the process exit code.
using BenchFunction = std::function<int(const BenchContext&)>;

struct BenchEntry {
  std::string name;
  BenchFunction run;
};

/// Every benchmark the binary knows, by name.
const std::vector<BenchEntry>& AllBenches();

}  // namespace destroy::bench
