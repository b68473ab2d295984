#pragma once
// Plays named animation states on the parts of its object, one state at a time.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/render/animation_state.hpp"
#include "platform/render/cross_fade.hpp"

namespace platform {

class Animator final : public Copyable<Animator, Behaviour> {
 public:
  /// Adds a state (or replaces the one of the same name). The first state added plays on creation,
  /// or at once when the animator is already in play with nothing playing.
  void AddState(AnimationState state);
  /// Whether a state of that name exists.
  [[nodiscard]] bool HasState(std::string_view name) const;
  /// Switches to `name` from its start, its parts fading in from their poses over the cross-fade;
  /// an unknown name gives one error line and changes nothing.
  bool Play(std::string_view name);
  /// Name of the state playing (empty before any).
  [[nodiscard]] const std::string& GetCurrentStateName() const { return m_current; }
  /// Seconds into the current state.
  [[nodiscard]] float GetStateTime() const { return m_time; }
  /// Playback speed multiplier (1 by default).
  void SetSpeed(float speed) { m_speed = speed; }
  /// Seconds over which each state entered blends in from the pose its parts were in (0, the default, snaps).
  /// The state entered is the current one at once, and its time runs from the switch all the same.
  void SetCrossFade(float seconds) { m_fade.SetLength(seconds); }
  /// Runs in the player's time (true: screen animations) instead of game time (false, the default).
  void SetUnscaledTime(bool unscaled) { m_unscaled = unscaled; }
  /// Advances by `dt` seconds and poses the parts (the per-frame hook calls it with the frame time).
  void Advance(float dt);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  [[nodiscard]] const AnimationState* Find(std::string_view name) const;
  void Apply(const AnimationState& state) const;
  [[nodiscard]] GameObject* PartOf(const AnimationTrack& track) const;
  [[nodiscard]] std::vector<LocalPose> PosesOf(const AnimationState& state) const;

  std::vector<AnimationState> m_states;
  std::string m_current;
  float m_time = 0.0f;
  float m_speed = 1.0f;
  bool m_unscaled = false;
  CrossFade m_fade;
};

}  // namespace platform
