/*
 * Throws volleys of pooled ice balls while a storm lasts and bursts each one that meets the city.
 * StartLoops begins a chain of IceBallShoot sequences, each of which waits, calls Throw a random
 * number of times and may start its successor, while Think watches the balls in the air. A ball's
 * active flag is the pool's bookkeeping: shown means thrown, hidden means free.
 */
#include "traps/snow_storm.hpp"

#include "base/data.hpp"
#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "traps/tuning.hpp"

namespace traps {

void SnowStorm::RemapReferences(const platform::CopyMap& map) {
  WeatherTrap::RemapReferences(map);
  for (platform::GameObject*& ball : _IceBall) map.Remap(ball);
}

void SnowStorm::Tune(Tuning& tuning) {
  TuneWeather(tuning);
  tuning.Int("AmountMax", _AmountMax, 1, 64);
  tuning.Real("ChildScaleFrom", _ChildScaleFrom, 0.05f, 20.0f);
  tuning.Real("ChildScaleTo", _ChildScaleTo, 0.05f, 20.0f);
  tuning.Real("ScaleRatio", _ScaleRatio, 0.0f, 20.0f);
  tuning.Vector("DirectionFrom", _DirectionFrom, -1.0f, 1.0f);
  tuning.Vector("DirectionTo", _DirectionTo, -1.0f, 1.0f);
  tuning.Real("PushForceFrom", _PushForceFrom, 0.0f, 500.0f);
  tuning.Real("PushForceTo", _PushForceTo, 0.0f, 500.0f);
  tuning.Real("ExplodeForce", _ExplodeForce, 0.0f, 100000.0f);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
}

void SnowStorm::OnStart() {
  CreatePooling();
  WeatherTrap::OnStart();
}

void SnowStorm::CreatePooling() {
  _ExplodeRadiusChild.assign(_IceBall.size(), 0.0f);
  // The pool size is the length _IceBall already has, and its slots are overwritten in place. A
  // slot left null is skipped by Throw, Think and HideObjects.
  for (platform::GameObject*& ball : _IceBall) {
    ball = GetWorld().InstantiateTemplate(kIceBallPath, &GetGameObject());
    if (ball != nullptr) ball->SetActive(false);
  }
}

void SnowStorm::HideObjects() {
  WeatherTrap::HideObjects();
  for (platform::GameObject* ball : _IceBall) {
    if (ball != nullptr) ball->SetActive(false);
  }
}

void SnowStorm::StartLoops() { StartSequence(IceBallShoot()); }

platform::Sequence SnowStorm::IceBallShoot() {
  co_await platform::Wait(RandomPause());
  // The upper bound is one past the maximum because the draw leaves it out: an _AmountMax of 4
  // gives 1 to 4 balls.
  const int count = GetWorld().GetRandom().Range(1, _AmountMax + 1);
  for (int k = 0; k < count; ++k) Throw();
  // The chain ends simply by not starting a successor.
  if (IsStorming()) StartSequence(IceBallShoot());
}

void SnowStorm::Throw() {
  std::size_t j = 0;
  while (j < _IceBall.size() && (_IceBall[j] == nullptr || _IceBall[j]->IsActiveSelf())) ++j;
  if (j == _IceBall.size()) return;  // every ball is in the air: this one is not thrown
  platform::GameObject& ball = *_IceBall[j];
  ball.SetPosition(RandomPointInBox());
  const float scale = GetWorld().GetRandom().Range(_ChildScaleFrom, _ChildScaleTo);
  // Stored per ball because each throw draws a new scale: scale 2 with a _ScaleRatio of 0.5 gives
  // a contact radius of 1, which Think doubles to a blast radius of 2.
  _ExplodeRadiusChild[j] = scale * _ScaleRatio;
  ball.SetLocalScale(platform::Vec3(scale));
  const platform::Vec3 heading = DrawHeading();
  ball.SetActive(true);
  const float speed = GetWorld().GetRandom().Range(_PushForceFrom, _PushForceTo);
  if (auto* body = ball.GetComponent<platform::RigidBody>()) body->SetVelocity(heading * speed);
}

platform::Vec3 SnowStorm::DrawHeading() {
  // Only z varies: ends of -0.2 and 0.6 give a z between them. Normalising afterwards leaves the
  // ball's speed to the push force alone.
  const float z = GetWorld().GetRandom().Range(_DirectionFrom.z, _DirectionTo.z);
  return platform::Normalize(platform::Vec3(_DirectionTo.x, _DirectionTo.y, z));
}

void SnowStorm::Think() {
  auto* physics = GetWorld().GetSystem<platform::PhysicsWorld>();
  if (physics == nullptr) return;
  const platform::Vec3 home = GetGameObject().GetPosition();
  for (std::size_t i = 0; i < _IceBall.size(); ++i) {
    platform::GameObject* ball = _IceBall[i];
    if (ball == nullptr || !ball->IsActiveSelf()) continue;
    const platform::Vec3 p = ball->GetPosition();
    // Tested before the range limit, so a ball touching the city bursts even when it is beyond
    // DistanceTrapOFF.
    if (physics->OverlapSphere(p, _ExplodeRadiusChild[i], m_touched, base::Data::ins->LayerCanHit) > 0) {
      ball->SetActive(false);
      city::PlayEffectAt(city::EffectId::kIceBlast, p);
      city::ExplosionControl::ins->Explode(p, _ExplodeRadiusChild[i] * 2.0f, _ExplodeForce, _Type, true);
      PlaySound(_ExplosionAudio, nullptr, p);
    } else if (glm::distance(p, home) > base::Data::ins->DistanceTrapOFF) {
      // A ball that missed the city falls forever: it goes back to the pool instead.
      ball->SetActive(false);
    }
  }
}

}  // namespace traps
