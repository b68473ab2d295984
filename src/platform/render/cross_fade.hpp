#pragma once
// The fade of an animator from the pose its parts were in when it left a state into the state it
// entered: the poses left are held and weighed out over the first seconds of the new state.

#include <cstddef>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

/// A part's local position, rotation and scale.
struct LocalPose {
  /// Local position.
  Vec3 position{0.0f};
  /// Local rotation.
  Quat rotation = kIdentity;
  /// Local scale.
  Vec3 scale{1.0f};
};

class CrossFade {
 public:
  /// Seconds a fade lasts (0 snaps from one state to the next).
  void SetLength(float seconds);
  /// Seconds a fade lasts.
  [[nodiscard]] float GetLength() const { return m_length; }
  /// Starts a fade from `left`: the poses of the entered state's parts, one per track, as it was entered.
  void Begin(std::vector<LocalPose> left);
  /// Ends the fade at once.
  void End() { m_left.clear(); }
  /// Whether the pose of part `track` is still fading at `time` seconds into the state.
  [[nodiscard]] bool Fades(std::size_t track, float time) const { return track < m_left.size() && time < m_length; }
  /// Part `track`'s pose at `time` seconds into the state whose own pose there is `entered`.
  [[nodiscard]] LocalPose Mix(std::size_t track, float time, const LocalPose& entered) const;

 private:
  float m_length = 0.0f;
  std::vector<LocalPose> m_left;
};

}  // namespace platform
