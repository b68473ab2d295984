#pragma once
// The UFO: a tap brings it in above its fixed point, and the player glides it over the city with
// the joystick (right along world +X, up along +Z) at its own height while it spins. Skill 0
// switches its suction beam, which lifts the loose debris beneath it toward it (the switch is
// kept across resets); skill 1 fires an energy ball to where the beam meets the city. Its model
// is the saucer itself, with no animator; its first skill answers the key's release.

#include <vector>

#include "base/controller.hpp"
#include "monsters/steered_monster.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace platform {
class ParticleEffect;
class RigidBody;
}  // namespace platform

namespace monsters {

class UFO final : public base::Controller<UFO, SteeredMonster> {
 public:
  UFO()
      : Controller("UFO", traps::TrapUse{.summaryAmount = 10.0f, .achievement = progress::AchievementId::kAirStrikeUses,
                                         .aimed = false, .overlay = false, .resetEvent = false}) {}

  /// The UFO's rigid body.
  platform::RigidBody* _Rig = nullptr;
  /// A point under the UFO: the beam runs from the UFO toward it.
  platform::GameObject* _Direction = nullptr;
  /// Where the UFO appears, from the component's position.
  platform::Vec3 _StartPosition{0.0f};
  /// The suction beam is on.
  bool _Skill0 = false;
  /// The beam's effects.
  std::vector<platform::ParticleEffect*> _SuctionFX;
  /// Lift given to each loose fragment in the beam every frame, an acceleration.
  float _SuctionForce = 0.0f;
  /// Radius of the beam and of the aiming sweep of the energy ball.
  float _HitRadius = 0.0f;
  /// The pool of energy balls.
  std::vector<platform::GameObject*> _EnergyBall;
  /// Each flying ball's target point, one per ball.
  std::vector<platform::Vec3> _Target;
  /// Speed of a ball, units per second.
  float _EnergyBallSpeed = 0.0f;
  /// Radius of a ball's explosion.
  float _ExplodeRadius = 0.0f;
  /// The beam's sound.
  int _SuctionAudio = 0;
  /// The sound of a ball being fired.
  int _EnergyBallAudio = 0;

  void Tune(traps::Tuning& tuning) override;
  /// Switches the beam on or off.
  void Skill0() override;
  /// Fires a ball to where the beam meets the city.
  void Skill1() override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  /// Takes the control panel and comes in above the fixed point, beam as it was left.
  bool Launch(const platform::RaycastHit& hit) override;
  /// The glide, the beam, the keys and the balls in flight.
  void Think() override;
  /// Every ball.
  void HideEffects() override;
  /// The beam's sound stops with the UFO; the beam's switch stays.
  void OnReset() override;

 private:
  /// Glides under the joystick, or stops at once, spinning either way.
  void Moving();
  /// The beam's effects and sound, while the beam is on.
  void StartBeam();
  /// Lifts the loose fragments in the beam.
  void Skill0Update();
  /// The unit direction of the beam, from the UFO down.
  [[nodiscard]] platform::Vec3 BeamDirection() const;
  /// Moves ball `i` to its target, where it explodes.
  void FlyBall(std::size_t i);

  std::vector<platform::RaycastHit> m_hits;
};

}  // namespace monsters
