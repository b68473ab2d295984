#pragma once
// A named animation state: keyframed local poses of an object's parts over time.

#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

/// The local pose of a part at one moment.
struct Keyframe {
  /// Seconds from the start of the state.
  float time = 0.0f;
  /// Local position, rotation (Euler degrees) and scale.
  Vec3 position{0.0f};
  Vec3 euler{0.0f};
  Vec3 scale{1.0f};
};

/// The keyframes of one part, in time order.
struct AnimationTrack {
  /// Slash-separated path of the part below the animator's object ("" for the object itself).
  std::string path;
  /// At least one keyframe.
  std::vector<Keyframe> keys;
};

struct AnimationState {
  /// Name the state is played by.
  std::string name;
  /// Length in seconds (the last keyframe's time when zero).
  float length = 0.0f;
  /// Starts over at the end.
  bool loop = true;
  /// State that follows when a non-looping state ends (empty: hold the last pose).
  std::string next;
  /// The parts it moves.
  std::vector<AnimationTrack> tracks;
};

/// The pose of `track` at `t` seconds (its time `t`), between the keyframes around it (the first
/// before them, the last after); the track has at least one keyframe.
[[nodiscard]] Keyframe SampleTrack(const AnimationTrack& track, float t);

}  // namespace platform
