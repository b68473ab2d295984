#include "content/audio/drum.hpp"

#include <algorithm>
#include <cmath>

#include "content/audio/band_filter.hpp"
#include "content/audio/noise.hpp"
#include "content/audio/oscillator.hpp"

namespace content {
namespace {

float SecondsOf(Drum drum) {
  switch (drum) {
    case Drum::kKick:
      return kLongestDrumSeconds;
    case Drum::kSnare:
      return 0.3f;
    case Drum::kHat:
      return 0.12f;
    case Drum::kShaker:
      return 0.15f;
  }
  return 0.2f;
}

}  // namespace

void PlayDrum(std::span<float> samples, std::size_t offset, Drum drum, float level, int sampleRate,
              std::uint32_t seed) {
  if (offset >= samples.size()) return;
  const auto rate = static_cast<float>(sampleRate);
  const auto count = std::min(static_cast<std::size_t>(SecondsOf(drum) * rate), samples.size() - offset);
  const float dt = 1.0f / rate;
  Noise noise(NoiseColour::kWhite, seed);
  Oscillator tone(Wave::kSine, rate);
  // The snare's rattle sits in the upper middle; the cymbals and the shaker at the top.
  BandFilter band(rate, drum == Drum::kSnare ? 2200.0f : 6500.0f, drum == Drum::kSnare ? 0.7f : 1.4f);
  BandFilter top(rate, 7000.0f, 0.8f);
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * dt;
    // Every hit fades to silence by its end: a straight fall over its last fifth.
    const float tail = std::min((1.0f - static_cast<float>(i) / static_cast<float>(count)) * 5.0f, 1.0f);
    float value = 0.0f;
    switch (drum) {
      case Drum::kKick: {
        // A falling sine is the body; 2 ms of noise is the beater.
        const float pitch = 48.0f + 110.0f * std::exp(-t / 0.03f);
        value = tone.Next(pitch) * std::exp(-t / 0.22f) + noise.Next() * 0.3f * std::max(1.0f - t / 0.002f, 0.0f);
        break;
      }
      case Drum::kSnare:
        value = tone.Next(185.0f) * 0.5f * std::exp(-t / 0.06f) +
                band.Process(noise.Next()).band * 1.4f * std::exp(-t / 0.11f);
        break;
      case Drum::kHat:
        value = top.Process(noise.Next()).high * 2.5f * std::exp(-t / 0.03f);
        break;
      case Drum::kShaker:
        value = band.Process(noise.Next()).band * 3.0f * std::min(t / 0.012f, 1.0f) * std::exp(-t / 0.045f);
        break;
    }
    samples[offset + i] += value * level * tail;
  }
}

}  // namespace content
