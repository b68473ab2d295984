/*
 * Controls a flying monster that sinks to a set height, is then steered through its rigid body,
 * and attacks with a breath or with energy balls. Think switches from Drop to Moving once the
 * height is reached, and moves on to the balls and skill keys whether or not the monster is out.
 * The breath runs through SkillStep with its own start, blast and end actions. The balls are a
 * fixed pool in which an inactive ball is a free one: Skill1Activing takes one and FlyBall gives
 * it back.
 */
#include "monsters/monster05.hpp"

#include "base/data.hpp"
#include "city/explosion_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "traps/tuning.hpp"

namespace monsters {
namespace {

// Drag that holds the flyer still when it should not move.
constexpr float kHoldDrag = 10.0f;

}  // namespace

void Monster05::Tune(traps::Tuning& tuning) {
  tuning.Real("StartY", _StartY, 0.0f, 500.0f);
  tuning.Real("LimitY", _LimitY, 0.0f, 500.0f);
  tuning.Real("FallSpeed", _FallSpeed, 0.1f, 500.0f);
  tuning.Real("MoveSpeed", _MoveSpeed, 0.1f, 100000.0f);
  tuning.Real("RotateSpeed", _RotateSpeed, 1.0f, 3600.0f);
  tuning.Real("RateCheck", _RateCheck, 0.05f, 10.0f);
  tuning.Real("Skill0Time", _Skill0Time, 0.0f, 30.0f);
  tuning.Real("HitRadius", _HitRadius, 0.1f, 100.0f);
  tuning.Real("PushForce", _PushForce, 0.0f, 100000.0f);
  tuning.Real("DelaySkill1", _DelaySkill1, 0.0f, 10.0f);
  tuning.Real("EnergyBallSpeed", _EnergyBallSpeed, 0.1f, 1000.0f);
  tuning.Real("DistanceHit", _DistanceHit, 0.01f, 100.0f);
  tuning.Real("ExplodeRadius", _ExplodeRadius, 0.1f, 100.0f);
  tuning.Sound("SkillAudio01", _SkillAudio01);
  tuning.Sound("SkillAudio02", _SkillAudio02);
  TuneSounds(tuning);
}

void Monster05::RemapReferences(const platform::CopyMap& map) {
  SteeredMonster::RemapReferences(map);
  map.Remap(_Rig);
  map.Remap(_FX);
  map.Remap(_LazePosition);
  for (platform::GameObject*& ball : _EnergyBall) map.Remap(ball);
}

bool Monster05::Launch(const platform::RaycastHit& /*hit*/) {
  TakeControl();
  // Only the height and heading are chosen here: X comes from the trap's own object and Z is 0, so
  // the tapped spot plays no part.
  PlaceModel({GetGameObject().GetPosition().x, _StartY, 0.0f}, static_cast<float>(GetWorld().GetRandom().Range(0, 180)));
  return true;
}

void Monster05::Think() {
  if (IsOut()) {
    // The flag latches the end of the descent, so Drop is not called again on this course and the
    // loop sound starts once.
    if (_StopLimitY) {
      Moving();
    } else if (!Drop(_LimitY)) {
      _StopLimitY = true;
      StartLoop();
    }
  }
  for (platform::GameObject* ball : _EnergyBall) {
    if (ball->IsActiveSelf()) FlyBall(*ball);
  }
  ReadSkillKeys();
}

void Monster05::FlyBall(platform::GameObject& ball) {
  auto* physics = GetWorld().GetSystem<platform::PhysicsWorld>();
  const platform::Vec3 at = ball.GetPosition();
  platform::RaycastHit hit;
  // Child 0 marks the front of the ball, so every ball needs one, placed away from the ball's own
  // position.
  const platform::Vec3 ahead = platform::Normalize(ball.GetChild(0)->GetPosition() - at);
  // The ray has no length limit, so the distance decides: with _DistanceHit at 2, a surface 5
  // units ahead lets the ball fly on and one at 1.5 sets it off.
  if (physics != nullptr && physics->Raycast(at, ahead, hit, platform::PhysicsWorld::kUnlimited, base::Data::ins->LayerCanHit) &&
      glm::distance(hit.point, at) <= _DistanceHit) {
    ball.SetActive(false);
    city::ExplosionControl::ins->Explode(hit.point, _ExplodeRadius, _PushForce, _Type, true);
    PlaySound(_ExplosionAudio, nullptr, CheckPoint(0));
    return;
  }
  // A ball that meets nothing returns to the pool once it is too far from the trap's object, which
  // is not the same as the model.
  if (glm::distance(at, GetGameObject().GetPosition()) > base::Data::ins->DistanceTrapOFF) ball.SetActive(false);
}

void Monster05::Moving() {
  if (!Steer()) {
    PlayState("move_to_idle", {"flyStationary", "flyStationary 0", "spit 0", "roar 0"});
    _Rig->SetVelocity(platform::Vec3(0.0f));
    _Rig->SetDrag(kHoldDrag);
    return;
  }
  // The spit and roar states are listed so that steering does not cut off a skill's animation.
  PlayState("idle_to_move", {"flyForward", "flyForward 0", "spit 0", "roar 0"});
  // Steer has already run, so during a skill the flyer can still turn but is held in place.
  if (_UsingSkill) {
    _Rig->SetVelocity(platform::Vec3(0.0f));
    _Rig->SetDrag(kHoldDrag);
    return;
  }
  // _MoveSpeed is multiplied by the frame time before it becomes a velocity: 1000 with a frame of
  // 0.02 s gives 20 units per second.
  _Rig->SetVelocity(_Model->GetForward() * (_MoveSpeed * GetWorld().GetClock().GetDeltaTime()));
  _Rig->SetDrag(0.0f);
}

// A unit vector from the mouth toward the effect. With the mouth at (0, 10, 0) and the effect at
// (0, 6, 3) it is (0, -0.8, 0.6), and a ball speed of 50 gives a velocity of (0, -40, 30).
platform::Vec3 Monster05::BreathDirection() const { return platform::Normalize(_FX->GetPosition() - _LazePosition->GetPosition()); }

void Monster05::Skill0() {
  // Refusing a new breath while one is animating also keeps _IdAudioOff02 from being overwritten
  // while its sound is needed.
  if (!IsOut() || InState({"spit 0", "roar 0"})) return;
  PlayFrom("roar 0", 0.0f);
  StartSequence(SkillStep(0.0f, {.time = _Skill0Time,
                                 .blast = [this] {
                                   city::ExplosionControl::ins->LazeExplosion(_LazePosition->GetPosition(),
                                                                              _FX->GetPosition() - _LazePosition->GetPosition(),
                                                                              _HitRadius, _PushForce, _Type);
                                 },
                                 .start = [this] { _FX->SetActive(true); },
                                 .end =
                                     [this] {
                                       _FX->SetActive(false);
                                       StopSound(_IdAudioOff02);
                                     }}));
  // The end action reads this field when it runs, so it stops the sound started here although the
  // sequence was created first.
  _IdAudioOff02 = PlaySound(_SkillAudio02, _Model, platform::Vec3(0.0f));
}

void Monster05::Skill1() {
  if (!IsOut()) return;
  PlayState("spit 0", {"roar 0"});
  StartSequence(Skill1Activing());
  PlaySound(_SkillAudio01, nullptr, CheckPoint(0));
}

platform::Sequence Monster05::Skill1Activing() {
  // The ball and its direction are picked after the delay, so the shot follows the aim at release,
  // not at the key press.
  co_await platform::Wait(_DelaySkill1);
  for (platform::GameObject* ball : _EnergyBall) {
    // If all balls are in flight the loop ends without a shot, though the animation and sound have
    // already played.
    if (ball->IsActiveSelf()) continue;
    const platform::Vec3 d = BreathDirection();
    ball->SetPosition(_FX->GetPosition());
    // Facing its flight, so that its hit test looks ahead of it.
    if (d != platform::Vec3(0.0f)) ball->SetRotation(platform::LookRotation(d));
    ball->SetActive(true);
    ball->GetComponent<platform::RigidBody>()->SetVelocity(d * _EnergyBallSpeed);
    co_return;
  }
}

void Monster05::HideEffects() {
  if (_FX != nullptr) _FX->SetActive(false);
  for (platform::GameObject* ball : _EnergyBall) ball->SetActive(false);
}

void Monster05::OnReset() {
  _StopLimitY = false;
  _UsingSkill = false;
  StopLoop();
  // The breath's own end never comes once its steps are stopped.
  StopSound(_IdAudioOff02);
}

}  // namespace monsters
