/*
 * Flies a meteor from a random point of the sky to its strike, then runs a chain of timed blasts
 * there. A derived trap draws a start, turns it into a heading and launches with both, then tests
 * for contact itself and calls the strike. The strike hides the meteor without moving it, since
 * each blast reads its position afresh. It also stops the first sound handle and fills the second,
 * which the last blast stops.
 */
#include "traps/meteor_frame.hpp"

#include "city/explosion_control.hpp"
#include "city/restart_effect.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "traps/tuning.hpp"

namespace traps {

platform::Vec3 MeteorFrame::HeadingFrom(platform::Vec3 start) { return platform::Normalize(kCityCentre - start); }

void MeteorFrame::RemapReferences(const platform::CopyMap& map) { map.Remap(_FX); }

void MeteorFrame::TuneFlight(Tuning& tuning) {
  tuning.Span("LimitX", _LimitX, -1000.0f, 1000.0f);
  tuning.Real("LimitY", _LimitY, 0.0f, 1000.0f);
  tuning.Span("LimitZ", _LimitZ, -1000.0f, 1000.0f);
  tuning.Real("Speed", _Speed, 0.0f, 500.0f);
  tuning.Real("ExplodeForce", _ExplodeForce, 0.0f, 100000.0f);
  tuning.Real("FirstRadius", _FirstRadius, 0.0f, 200.0f);
  tuning.Real("RadiusPerTime", _RadiusPerTime, 0.0f, 200.0f);
  tuning.Real("RadiusLimit", _RadiusLimit, 0.0f, 500.0f);
  tuning.Real("PerTime", _PerTime, 0.0f, 10.0f);
  tuning.Sound("FlyAudio", _FlyAudio);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
}

platform::Vec3 MeteorFrame::DrawStart() {
  platform::Random& random = GetWorld().GetRandom();
  const float x = random.Range(_LimitX[0], _LimitX[1]);
  const float z = random.Range(_LimitZ[0], _LimitZ[1]);
  return {x, _LimitY, z};
}

void MeteorFrame::Fly(platform::GameObject& meteor, platform::Vec3 start, platform::Vec3 heading) const {
  // Placed before it is shown, so it is never active at the spot where its last flight ended.
  meteor.SetPosition(start);
  meteor.SetActive(true);
  // Set once: the meteor's body has neither gravity nor drag, so it keeps its line.
  meteor.GetComponent<platform::RigidBody>()->SetVelocity(heading * _Speed);
}

void MeteorFrame::Strike() {
  platform::GameObject& meteor = Striker();
  const platform::Vec3 at = meteor.GetPosition();
  meteor.SetActive(false);
  if (_FX != nullptr) city::RestartEffectAt(*_FX, at);
  // The series waits before its first blast, so blast 0 follows the strike by _PerTime seconds.
  StartSequence(Explode(0));
  StopSound(_IdAudioOff[0]);
  _IdAudioOff[1] = PlaySound(_ExplosionAudio, nullptr, at);
}

bool MeteorFrame::Touches(platform::Vec3 centre, float radius, std::uint32_t mask) {
  return GetWorld().GetSystem<platform::PhysicsWorld>()->OverlapSphere(centre, radius, m_touching, mask) > 0;
}

void MeteorFrame::HideObjects() {
  Striker().SetActive(false);
  if (_FX != nullptr) _FX->SetActive(false);
}

platform::Sequence MeteorFrame::Explode(int _count) {
  co_await platform::Wait(_PerTime);
  // With a first radius of 10, a growth of 5 and a limit of 20, counts 0, 1 and 2 give 10, 15 and
  // 20; 20 is not below the limit, so the third blast is the last.
  const float radius = _FirstRadius + _RadiusPerTime * static_cast<float>(_count);
  city::ExplosionControl::ins->Explode(Striker().GetPosition(), radius, _ExplodeForce, _Type, false);
  if (radius < _RadiusLimit) {
    StartSequence(Explode(_count + 1));
  } else {
    StopSound(_IdAudioOff[1]);
  }
}

}  // namespace traps
