#pragma once
// A sound held in memory: mono 16-bit samples (the content synthesizes them at start-up, in the
// background: a clip can be handed out before its samples are in).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct AudioClip {
  /// Name, for logs.
  std::string name;
  /// Samples per second.
  int sampleRate = 44100;
  /// The samples, mono.
  std::vector<std::int16_t> samples;
  /// Whether the samples are in; a source told to play a clip still being made starts it once it is.
  bool ready = true;

  /// Length in seconds.
  [[nodiscard]] float GetLength() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
  }
  /// A clip from samples in -1 to 1 (clamped).
  static AudioClip FromFloats(std::string name, int sampleRate, std::span<const float> samples);
};

}  // namespace platform
