#pragma once
// What every sound recipe is rendered with.

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace content {

/// The frame a recipe renders into.
struct SynthContext {
  /// Samples per second.
  int sampleRate = 44100;
  /// How many samples to make.
  std::size_t count = 0;
  /// Seed of every random choice: the same seed makes the same samples.
  std::uint32_t seed = 1;
  /// Seconds of one round when the sound loops, 0 for a one-shot. Loops keep an even level and fit
  /// their periodic parts a whole number of times into a round.
  float loopSeconds = 0.0f;

  /// Samples per second, as a real.
  [[nodiscard]] float GetRate() const { return static_cast<float>(sampleRate); }
  /// Seconds of the samples to make.
  [[nodiscard]] float GetSeconds() const { return static_cast<float>(count) / GetRate(); }
  /// Whether the sound loops.
  [[nodiscard]] bool IsLoop() const { return loopSeconds > 0.0f; }
  /// `frequency`, moved for a loop to the nearest one that repeats a whole number of times per
  /// round (0 stays 0), so the round's end meets its start in step.
  [[nodiscard]] float FitLoop(float frequency) const {
    if (!IsLoop() || frequency <= 0.0f) return frequency;
    return std::fmax(1.0f, std::round(frequency * loopSeconds)) / loopSeconds;
  }
  /// A seed for the layer `layer` of the sound, unrelated to the other layers' seeds.
  [[nodiscard]] std::uint32_t LayerSeed(std::uint32_t layer) const { return seed * 0x9e3779b9u + layer * 0x85ebca6bu; }
};

}  // namespace content
