/*
 * Builds a clip in memory from floating-point samples, converting each to 16 bits.
 */
#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

AudioClip AudioClip::FromFloats(std::string name, int sampleRate, std::span<const float> samples) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = sampleRate;
  clip.samples.reserve(samples.size());
  // Clamping first keeps loud input within 16 bits: 1.5 becomes 32767, 0.5 becomes 16384 and -1
  // becomes -32767.
  for (const float s : samples) clip.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
  return clip;
}

}  // namespace platform
