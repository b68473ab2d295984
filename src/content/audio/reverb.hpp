#pragma once
// A room around a sound: a dense tail of echoes that lose their brightness as they die away.

#include <span>

namespace content {

/// The room.
struct ReverbSettings {
  /// 0 a small room, 1 a wide valley: how long the tail rings.
  float size = 0.5f;
  /// How much brightness each reflection loses, 0 to 1.
  float damping = 0.4f;
  /// Share of the reverberated sound in the result, 0 (dry) to 1 (all room).
  float wet = 0.25f;
};

/// Seconds the room's tail takes to die away to silence (60 dB down).
float GetReverbSeconds(const ReverbSettings& settings);
/// Puts `samples` in the room, in place; a tail past the end is cut off, so callers leave room for it.
void ApplyReverb(std::span<float> samples, const ReverbSettings& settings, int sampleRate);

}  // namespace content
