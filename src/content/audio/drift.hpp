#pragma once
// A slow random wander for what must not sound mechanical: gusts, a throat's waver, a rolling rumble.

#include <cstdint>

#include "content/audio/synth_random.hpp"

namespace content {

/// A value in [-1, 1] that glides smoothly from one random target to the next.
class Drift {
 public:
  /// About `rate` new targets per second at `sampleRate`, drawn from `seed`.
  Drift(float rate, float sampleRate, std::uint32_t seed);

  /// The next value.
  float Next();

 private:
  SynthRandom m_random;
  float m_step;
  float m_phase = 0.0f;
  float m_from;
  float m_to;
};

}  // namespace content
