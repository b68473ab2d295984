#pragma once
// Animation states written against a rig: keyed poses and sine swings of its joints. A state
// poses every joint of the rig, holding the ones it does not move at rest, so no pose of the
// state before lingers on a part.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/models/monster_parts.hpp"
#include "platform/render/animation_state.hpp"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace content {

/// A swing of one joint over a state: value = bias + amplitude × s, with s = sin(2π (cycles ×
/// t / length + phase)), or max(s, 0) for a one-sided swing (a knee bends one way).
struct Swing {
  /// Turn at the crest, Euler degrees.
  platform::Vec3 euler{0.0f};
  /// Move at the crest, in the parent's space.
  platform::Vec3 offset{0.0f};
  /// Turn held throughout.
  platform::Vec3 bias{0.0f};
  /// Move held throughout.
  platform::Vec3 shift{0.0f};
  /// Start of the wave, in cycles.
  float phase = 0.0f;
  /// Cycles over the state (negative runs it backwards).
  float cycles = 1.0f;
  /// Only the positive half of the wave.
  bool oneSided = false;
};

/// A keyed pose of one joint: its rest pose turned by `euler` and moved by `offset` (in the
/// parent's space) at `time` seconds into the state.
struct Pose {
  /// Seconds from the start of the state.
  float time = 0.0f;
  /// Turn from rest, Euler degrees.
  platform::Vec3 euler{0.0f};
  /// Move from rest.
  platform::Vec3 offset{0.0f};
};

/// Builds one animation state of a rig.
class StateMaker {
 public:
  /// A state `name` of `length` seconds for `rig`; a state that does not loop hands over to `next`.
  StateMaker(const Rig& rig, std::string name, float length, bool loop = true, std::string next = {});

  /// Keys `joint` through `poses`, in time order; it holds the first before it and the last after.
  StateMaker& Keys(std::string_view joint, std::initializer_list<Pose> poses);
  /// Swings `joint` over the whole state.
  StateMaker& Wave(std::string_view joint, const Swing& swing);
  /// The state, every other joint of the rig at rest.
  [[nodiscard]] platform::AnimationState Make() const;

 private:
  /// The empty track of `joint`; throws when the state moves it already.
  std::vector<platform::Keyframe>& Track(std::string_view joint);

  const Rig* m_rig;
  platform::AnimationState m_state;
  std::map<std::string, std::vector<platform::Keyframe>, std::less<>> m_keys;
};

/// Seconds over which a monster's limbs blend from the state it leaves into the one it enters:
/// short enough that a blow's pose is whole by the first tick of its attack.
inline constexpr float kMonsterCrossFade = 0.15f;

/// An animator on `model` with `states`, blending between them over kMonsterCrossFade; the first
/// plays when the model first comes alive.
platform::Animator& AddAnimator(platform::GameObject& model, std::initializer_list<StateMaker> states);

/// A crawler's gait on the legs of kCrawlerLegs: diagonal pairs swing `stride` degrees fore and
/// aft, `steps` cycles over the state (negative crawls backwards), each foot lifted as it steps;
/// the legs named in `busy` are left to the caller.
void Crawl(StateMaker& state, float stride, float steps, std::initializer_list<std::string_view> busy = {});

}  // namespace content
