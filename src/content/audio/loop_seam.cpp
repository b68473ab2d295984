#include "content/audio/loop_seam.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

void CrossfadeLoop(std::vector<float>& samples, std::size_t fade) {
  fade = std::min(fade, samples.size() / 2);
  const std::size_t length = samples.size() - fade;
  for (std::size_t i = 0; i < fade; ++i) {
    // Weights summing to one: the loop's own start rises as the overrun (which continues its end
    // sample for sample) falls away, so the jump from the last sample to the first is one step.
    const float rise =
        0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(fade));
    samples[i] = samples[i] * rise + samples[length + i] * (1.0f - rise);
  }
  samples.resize(length);
}

void WrapLoop(std::vector<float>& samples, std::size_t length) {
  for (std::size_t i = length; i < samples.size(); ++i) samples[(i - length) % length] += samples[i];
  samples.resize(length);
}

}  // namespace content
