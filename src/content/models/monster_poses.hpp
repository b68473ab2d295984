#pragma once
// Animation states written against a rig: keyed poses and sine swings of its joints. A state
// poses every joint of the rig, holding the ones it does not move at rest, so no pose of the
// state before lingers on a part.

#include <functional>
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

/// How the feet of a state meet the ground.
enum class Footing {
  /// The lowest foot stands on the ground at every moment (the legs' swing carries the feet
  /// along the ground).
  kWalks,
  /// The feet stand on the ground and stay where they stood at rest: the body shifts over them.
  kStandsStill,
  /// The feet stand on the ground as the state starts, then push off and leave it (a hop); they
  /// never sink below it.
  kLeaves,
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
  /// Keys `joint` at `samples` + 1 evenly spaced moments from the start of the state to its end,
  /// each posed by `pose` of the share of the state gone by (0 to 1; the pose's time is not read).
  StateMaker& Trace(std::string_view joint, int samples, const std::function<Pose(float share)>& pose);
  /// Raises or lowers the rig's first joint (the body, right under the model) under every pose
  /// so that the lowest point of the skins of `feet` meets the model's ground (its origin's level)
  /// as `footing` says; the rig must be dressed by the time the state is made.
  StateMaker& Feet(std::vector<std::string> feet, Footing footing = Footing::kWalks);
  /// The state, every other joint of the rig at rest.
  [[nodiscard]] platform::AnimationState Make() const;

 private:
  /// The empty track of `joint`; throws when the state moves it already.
  std::vector<platform::Keyframe>& Track(std::string_view joint);
  /// Keys the body of `state` so that its feet meet the ground.
  void Plant(platform::AnimationState& state) const;

  const Rig* m_rig;
  platform::AnimationState m_state;
  std::map<std::string, std::vector<platform::Keyframe>, std::less<>> m_keys;
  std::vector<std::string> m_feet;
  Footing m_footing = Footing::kWalks;
};

/// Seconds over which a monster's limbs blend from the state it leaves into the one it enters:
/// short enough that a blow's pose is whole by the first tick of its attack.
inline constexpr float kMonsterCrossFade = 0.15f;

/// An animator on `model` with `states`, blending between them over kMonsterCrossFade; the first
/// plays when the model first comes alive.
platform::Animator& AddAnimator(platform::GameObject& model, std::initializer_list<StateMaker> states);

/// Share of each cycle a crawler's foot is planted.
inline constexpr float kCrawlPlanted = 0.75f;

/// How a leg steps over each cycle of a gait: planted, its hip turns at an even rate so the foot
/// stays put on the ground while the body passes over it; then it swings forward, lifted, to
/// plant again where it started.
struct Gait {
  /// Degrees the hip turns through while the foot is planted: the ground the body covers in that
  /// time over the foot's distance below the hip, so the planted foot does not slide.
  float sweep = 10.0f;
  /// Turn of the hip at the height of the swing, Euler degrees, on top of its sweep.
  platform::Vec3 lift{-20.0f, 0.0f, 0.0f};
  /// Turn of the knee at the height of the swing, Euler degrees.
  platform::Vec3 knee{40.0f, 0.0f, 0.0f};
  /// Move of the hip at the height of the swing, in the body's space: it lifts the foot clear
  /// of the ground before the turns carry it along.
  platform::Vec3 raise{0.0f};
  /// Share of each cycle the foot is planted.
  float planted = kCrawlPlanted;
  /// Where the leg is in its cycle as the state starts, in cycles (0: just planted).
  float phase = 0.0f;
  /// Cycles over the state (negative runs it backwards).
  float cycles = 1.0f;
};

/// The knees "`leg` Lower" of `legs`, whose skins carry the feet.
[[nodiscard]] std::vector<std::string> FeetOf(std::initializer_list<std::string_view> legs);

/// The `sweep` of a gait whose body covers `distance` while a foot `reach` below the hip (both in
/// the model's units) is planted.
[[nodiscard]] float Sweep(float distance, float reach);

/// How a crawler's swinging leg is raised: out to the side (as for the right legs), its knee
/// turned back in so the foot stays level.
inline constexpr platform::Vec3 kCrawlLift{-8.0f, 0.0f, 25.0f};
inline constexpr platform::Vec3 kCrawlKnee{0.0f, 0.0f, -25.0f};

/// Steps the joint `leg` and its knee "`leg` Lower" through `gait` (a turn of −X carries a
/// hanging foot forward, one of +X at the knee bends it back).
void Step(StateMaker& state, std::string_view leg, const Gait& gait);

/// A crawler's gait on the legs of kCrawlerLegs, one leg swinging at a time (right fore, right
/// hind, left fore, left hind), a quarter cycle apart, so three feet stand while each is planted
/// three quarters of the cycle (the default): `gait` gives all but the phases, which are the
/// crawl's, and its turns about Z are the right legs' (the left legs' mirror them); the legs
/// named in `busy` are left to the caller. The body rides on the legs, its lowest foot on the
/// ground.
void Crawl(StateMaker& state, const Gait& gait, std::initializer_list<std::string_view> busy = {});

}  // namespace content
