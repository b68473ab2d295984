#pragma once
// The winged flyer the player steers: it drops to its flying height above its fixed point, then
// flies wherever the joystick points, a rigid body held still (drag 10) when the stick is let go.
// Skill 0 is its breath, a line of blasts from its mouth for its time while it hovers; skill 1
// spits energy balls that fly on by themselves and explode where they strike.

#include <vector>

#include "base/controller.hpp"
#include "monsters/steered_monster.hpp"

namespace platform {
class RigidBody;
}

namespace monsters {

class Monster05 final : public base::Controller<Monster05, SteeredMonster> {
 public:
  Monster05()
      : Controller("Monster05", traps::TrapUse{.summaryAmount = 20.0f, .achievement = progress::AchievementId::kMonsterUses,
                                               .aimed = false, .resetEvent = false}) {}

  /// Flying height: the drop ends when the model is no longer above it.
  float _LimitY = 0.0f;
  /// The drop is over and the monster flies under control.
  bool _StopLimitY = false;
  /// The model's rigid body, whose velocity and drag the flight sets.
  platform::RigidBody* _Rig = nullptr;
  /// Seconds the breath keeps blasting.
  float _Skill0Time = 0.0f;
  /// Radius of the breath.
  float _HitRadius = 0.0f;
  /// The breath effect: its position is the breath's far end and where the balls leave from.
  platform::GameObject* _FX = nullptr;
  /// The mouth: where the breath comes from.
  platform::GameObject* _LazePosition = nullptr;
  /// Seconds from the spit to the ball leaving the mouth.
  float _DelaySkill1 = 0.0f;
  /// The pool of energy balls; each ball's child 0 marks the way its hit test looks.
  std::vector<platform::GameObject*> _EnergyBall;
  /// Speed of a ball, units per second.
  float _EnergyBallSpeed = 0.0f;
  /// A ball explodes when the surface ahead of it is at most this far.
  float _DistanceHit = 0.0f;
  /// Radius of a ball's explosion.
  float _ExplodeRadius = 0.0f;
  /// The spit's sound.
  int _SkillAudio01 = 0;
  /// The breath's sound.
  int _SkillAudio02 = 0;
  /// Stop handle of the breath's sound.
  int _IdAudioOff02 = 0;

  void Tune(traps::Tuning& tuning) override;
  /// The breath, unless it breathes or spits already.
  void Skill0() override;
  /// The spit: a ball leaves the mouth _DelaySkill1 later.
  void Skill1() override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  /// Takes the control panel and appears above the fixed point, wherever the tap was.
  bool Launch(const platform::RaycastHit& hit) override;
  /// The drop to the flying height, the flight, the balls in the air and the skill keys.
  void Think() override;
  /// The breath and every ball.
  void HideEffects() override;
  /// Back to dropping next time; the flying and breath sounds stop.
  void OnReset() override;

 private:
  /// Hovers, or turns and flies toward the joystick's heading.
  void Moving();
  /// The unit direction of the breath, from the mouth to its far end.
  [[nodiscard]] platform::Vec3 BreathDirection() const;
  /// A ball that strikes a surface explodes there; one out of range is put away.
  void FlyBall(platform::GameObject& ball);
  /// The spit's ball, _DelaySkill1 after the spit.
  platform::Sequence Skill1Activing();
};

}  // namespace monsters
