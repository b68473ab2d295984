#pragma once
// The drum kit of the music.

#include <cstddef>
#include <cstdint>
#include <span>

namespace content {

/// One drum.
enum class Drum {
  /// The deep beat on the floor.
  kKick,
  /// The crack on the back beat.
  kSnare,
  /// A short closed cymbal ticking the time.
  kHat,
  /// A soft shaker, for calm grooves.
  kShaker,
};

/// Seconds the longest drum rings for.
inline constexpr float kLongestDrumSeconds = 0.5f;

/// Adds one hit of `drum` at `level` (0 to 1) into `samples` from `offset`; `seed` picks its noise.
void PlayDrum(std::span<float> samples, std::size_t offset, Drum drum, float level, int sampleRate, std::uint32_t seed);

}  // namespace content
