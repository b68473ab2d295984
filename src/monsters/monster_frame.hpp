#pragma once
// The frame every monster follows on top of the trap frame: one model with an animator, shown
// when the player launches it and hidden when it is done; check points on the model where its
// attacks hit the city; a looping voice and tick sounds; drops from the sky and walks along its
// own axes by frame time. Each monster adds its course through the trap frame's hooks.
//
// Animation rule: a state is played only when neither it nor a state that must not be
// interrupted is playing, so a state in progress is never restarted by the frame that asks again.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "traps/trap_frame.hpp"

namespace platform {
class Animator;
}

namespace monsters {

class MonsterFrame : public traps::TrapFrame {
 public:
  /// The monster; hidden until launched.
  platform::GameObject* _Model = nullptr;
  /// The model's animator; taken from the model before the first frame when not set.
  platform::Animator* _Anim = nullptr;
  /// The point where the model is placed or heads to; set at launch.
  platform::Vec3 _TargetPosition{0.0f};
  /// Height at which a falling monster is placed.
  float _StartY = 0.0f;
  /// Speed of the drop from _StartY, units per second.
  float _FallSpeed = 0.0f;
  /// Walking or flying speed, units per second.
  float _MoveSpeed = 0.0f;
  /// Period of the attack ticks, seconds.
  float _RateCheck = 1.0f;
  /// Check points on the model where attacks land.
  std::vector<platform::GameObject*> _CheckPosition;
  /// Explosion radius at each check point.
  std::vector<float> _Radius;
  /// Force of the monster's explosions.
  float _PushForce = 0.0f;
  /// The monster's looping sound.
  int _LoopAudio = 0;
  /// The sound of an attack tick.
  int _ExplosionAudio = 0;
  /// Chance in percent (1 to 100) that a tick plays its sound.
  int _ExplosionAudioRate = 100;
  /// Stop handle of the looping sound.
  int _IdAudioOff = 0;

  /// Whether the model is out on the city.
  [[nodiscard]] bool IsOut() const;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  using TrapFrame::TrapFrame;

  /// Takes the animator from the model, then the trap frame's start.
  void OnStart() override;
  /// Hides the model and the monster's effects.
  void HideObjects() final;
  /// Hides what the monster shows besides its model (its effects).
  virtual void HideEffects() {}

  /// The looping sound and the attack ticks' sound chance.
  void TuneSounds(traps::Tuning& tuning);
  /// Two X values of the street read as `name`, [left, right], into `rightFirst` right end first.
  static void TuneEnds(traps::Tuning& tuning, const char* name, std::array<float, 2>& rightFirst);

  /// Whether the animator plays one of `states` (on its only layer).
  [[nodiscard]] bool InState(std::initializer_list<std::string_view> states) const;
  /// Plays `state` unless it or one of `keep` is playing.
  void PlayState(std::string_view state, std::initializer_list<std::string_view> keep = {});
  /// Plays `state` from `at` seconds in, whatever is playing: a course starts its gait afresh.
  void PlayFrom(std::string_view state, float at);

  /// Places the model at `position`, turned to `yaw` degrees about world Y, and shows it.
  void PlaceModel(platform::Vec3 position, float yaw);
  /// Moves the model along its own `axis` (forward, back, up...) by `speed` × frame time.
  void MoveAlong(platform::Vec3 axis, float speed);
  /// The drop: while the model is above `landingY`, moves it down its own axis by _FallSpeed ×
  /// frame time and answers true (a dropping monster does nothing else).
  bool Drop(float landingY);

  /// The world position of check point `i`.
  [[nodiscard]] platform::Vec3 CheckPoint(std::size_t i) const;
  /// The explosion at check point `i` with its radius; monster attacks switch debris off.
  void Blast(std::size_t i) const;
  /// The tick's sound at `at`, played by the chance _ExplosionAudioRate.
  void TickSound(platform::Vec3 at);
  /// Starts the looping sound on the model.
  void StartLoop();
  /// Stops the looping sound.
  void StopLoop() const { StopSound(_IdAudioOff); }
};

}  // namespace monsters
