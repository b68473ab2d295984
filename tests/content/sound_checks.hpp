#pragma once
// Measures shared by the sound tests: the jump at a loop's seam and the pitch of a tone.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace test_support {

/// The jump from a loop's last sample back to its first.
inline float SeamJump(std::span<const float> samples) { return std::fabs(samples.front() - samples.back()); }

/// The largest step between neighbouring samples within `span` samples of either end: what the
/// sound itself does next to the seam.
inline float LargestStepNearEnds(std::span<const float> samples, std::size_t span) {
  float largest = 0.0f;
  const std::size_t n = samples.size();
  for (std::size_t i = 1; i < std::min(span, n); ++i) {
    largest =
        std::max({largest, std::fabs(samples[i] - samples[i - 1]), std::fabs(samples[n - i] - samples[n - i - 1])});
  }
  return largest;
}

/// Upward zero crossings per second: the pitch of a plain tone, the brightness of a noise.
inline float CrossingsPerSecond(std::span<const float> samples, int sampleRate) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
  return static_cast<float>(crossings) * static_cast<float>(sampleRate) / static_cast<float>(samples.size());
}

}  // namespace test_support
