#pragma once
// The cost of making every clip of the sound table, music included.

#include "bench/bench_registry.hpp"

namespace destroy::bench {

/// Synthesizes the whole sound table; prints "clips", "seconds_of_audio" and "ms_synthesize".
/// With DESTROY_WAV_DIR set, also writes every clip there as a WAV file to listen to.
int RunSoundBench(const BenchContext& context);

}  // namespace destroy::bench
