#pragma once
// The loudness shape of a one-shot sound.

namespace content {

/// A straight rise, a hold at full level, then a fall that ends exactly at zero, never on a click.
struct Envelope {
  /// Seconds from silence to full level.
  float attack = 0.005f;
  /// Seconds at full level after the rise.
  float hold = 0.0f;
  /// Seconds from full level to silence.
  float release = 0.2f;
  /// Shape of the fall: 1 is straight, higher drops fast and then tails off.
  float curve = 2.0f;

  /// The level at `time` seconds from the start: 0 before it and after the fall, 1 at most.
  [[nodiscard]] float At(float time) const;
  /// Seconds from the start to the end of the fall.
  [[nodiscard]] float GetSeconds() const { return attack + hold + release; }
};

}  // namespace content
