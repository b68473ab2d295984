#pragma once
// Distinct repeats of a sound, each softer and duller than the last: zaps over a city, chimes.

#include <span>

namespace content {

/// The repeats.
struct EchoSettings {
  /// Seconds between repeats.
  float delay = 0.2f;
  /// Level of each repeat against the one before, 0 to below 1.
  float feedback = 0.35f;
  /// Level of the first repeat against the sound, 0 to 1.
  float wet = 0.3f;
};

/// Adds the repeats to `samples` in place; repeats past the end are cut off.
void ApplyEcho(std::span<float> samples, const EchoSettings& settings, int sampleRate);

}  // namespace content
