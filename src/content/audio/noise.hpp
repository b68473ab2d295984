#pragma once
// Noise of three colours, the raw stuff of blasts, wind, rain and breath.

#include <array>
#include <cstdint>

#include "content/audio/synth_random.hpp"

namespace content {

/// How the noise's energy spreads over the octaves.
enum class NoiseColour {
  /// Even over frequency: hiss, sparks, cracks.
  kWhite,
  /// Even per octave: rain, surf, a fuller hiss.
  kPink,
  /// Falling steeply with frequency: rumble, distant thunder.
  kBrown,
};

/// A stream of noise; every colour comes out at about the loudness of white noise.
class Noise {
 public:
  /// Noise of `colour` drawn from `seed`.
  Noise(NoiseColour colour, std::uint32_t seed);

  /// The next sample, mostly within [-1, 1].
  float Next();

 private:
  // Pink noise sums random values held for 1, 2, 4, ... samples: one row per octave.
  static constexpr int kPinkRows = 10;

  NoiseColour m_colour;
  SynthRandom m_random;
  std::array<float, kPinkRows> m_rows{};
  float m_rowSum = 0.0f;
  std::uint32_t m_counter = 0;
  float m_brown = 0.0f;
};

}  // namespace content
