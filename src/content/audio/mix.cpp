/*
 * Adds, measures, scales and fades sample buffers through spans, so the caller owns the memory and
 * no length changes. NormalizePeak gets its gain from Peak; the other functions stand alone and
 * keep no state.
 */
#include "content/audio/mix.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

void MixInto(std::span<float> target, std::span<const float> source, float gain, std::size_t offset) {
  // Also keeps the unsigned subtraction below from wrapping around.
  if (offset >= target.size()) return;
  const std::size_t count = std::min(source.size(), target.size() - offset);
  for (std::size_t i = 0; i < count; ++i) target[offset + i] += source[i] * gain;
}

float Peak(std::span<const float> samples) {
  float peak = 0.0f;
  for (const float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

float Rms(std::span<const float> samples) {
  if (samples.empty()) return 0.0f;
  // Summed in double so that small squares still count against a large running total.
  double sum = 0.0;
  for (const float sample : samples) sum += static_cast<double>(sample) * sample;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void NormalizePeak(std::span<float> samples, float peak) {
  const float current = Peak(samples);
  // An empty or silent buffer would otherwise divide by zero.
  if (current <= 0.0f) return;
  const float gain = peak / current;
  for (float& sample : samples) sample *= gain;
}

void FadeOut(std::span<float> samples, std::size_t count) {
  count = std::min(count, samples.size());
  const std::size_t start = samples.size() - count;
  for (std::size_t i = 0; i < count; ++i) {
    // A half cosine from 1 to 0 that reaches 0 on the last sample.
    const float x = static_cast<float>(i + 1) / static_cast<float>(count);
    // For a count of 4 the factors are about 0.85, 0.5, 0.15 and 0.
    samples[start + i] *= 0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * x);
  }
}

}  // namespace content
