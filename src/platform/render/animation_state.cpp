/*
 * Reduces a track to a single pose at a given time, blending position and scale linearly and
 * rotation through quaternions.
 */
#include "platform/render/animation_state.hpp"

#include <algorithm>

namespace platform {

Keyframe SampleTrack(const AnimationTrack& track, float t) {
  // Strictly later, so a time equal to a key's starts from that key.
  const auto after = std::find_if(track.keys.begin(), track.keys.end(), [t](const Keyframe& k) { return k.time > t; });
  Keyframe k;
  if (after == track.keys.begin()) {
    k = track.keys.front();
  } else if (after == track.keys.end()) {
    k = track.keys.back();
  } else {
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    // Keys at 1 and 3 seconds with t = 1.5 give 0.25.
    const float f = (t - a.time) / std::max(b.time - a.time, 1e-6f);
    k.position = Lerp(a.position, b.position, f);
    k.scale = Lerp(a.scale, b.scale, f);
    k.euler = ToEuler(Slerp(FromEuler(a.euler), FromEuler(b.euler), f));
  }
  k.time = t;
  return k;
}

}  // namespace platform
