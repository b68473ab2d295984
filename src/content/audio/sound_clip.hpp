#pragma once
// A finished sound as the audio player takes it: plain samples, nothing to decode.

#include <cstddef>
#include <vector>

namespace content {

/// One clip: mono float samples in [-1, 1] at a fixed rate, ready to hand to a sound source.
struct SoundClip {
  /// Samples per second.
  int sampleRate = 44100;
  /// Channels interleaved in `samples`; the game's clips are all mono.
  int channels = 1;
  /// The samples, each in [-1, 1].
  std::vector<float> samples;
  /// Whether the clip is made to repeat: its last sample runs into its first without a click.
  bool loop = false;

  /// Length in seconds.
  [[nodiscard]] float GetSeconds() const {
    return static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels);
  }
};

}  // namespace content
