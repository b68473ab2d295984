#include "traps/black_hole_control.hpp"

#include <algorithm>

#include "city/explosion_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "traps/city_centre.hpp"
#include "traps/hole_pull.hpp"
#include "traps/tuning.hpp"

namespace traps {
namespace {

// Room made in the hole's hold: more than the debris one hold of the finger gathers.
constexpr std::size_t kHoldRoom = 512;

}  // namespace

void BlackHoleControl::RemapReferences(const platform::CopyMap& map) { map.Remap(_FX); }

void BlackHoleControl::Tune(Tuning& tuning) {
  tuning.Real("ScaleBegin", _ScaleBegin, 0.0f, 50.0f);
  tuning.Real("RadiusMax", _RadiusMax, 0.1f, 50.0f);
  tuning.Real("ForwardRange", _ForwardRange, 0.0f, 200.0f);
  tuning.Real("ScaleSpeed", _ScaleSpeed, 0.001f, 10.0f);
  tuning.Real("ExplodeForce", _ExplodeForce, 0.0f, 100000.0f);
  tuning.Real("SuctionForce", _SuctionForce, 0.0f, 100000.0f);
  tuning.Real("PushForce", _PushForce, 0.0f, 100000.0f);
  tuning.Real("RotateSpeed", _RotateSpeed, -90.0f, 90.0f);
  tuning.Real("HitDamageRate", _HitDamageRate, 0.05f, 30.0f);
  tuning.Real("MoveSpeed", _MoveSpeed, 0.0f, 100.0f);
  tuning.Sounds("LoopAudio", _LoopAudio);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
  tuning.Int("ExplosionAudioRate", _ExplosionAudioRate, 1, 100);
}

void BlackHoleControl::OnStart() {
  m_hold.SetCarrier(*_FX->GetChild(0), kHoldRoom);
  TrapFrame::OnStart();
}

void BlackHoleControl::HideObjects() {
  // Nothing stays on a hidden swirl: what it holds drops where it is.
  m_hold.ReleaseAll(_FX->GetPosition(), 0.0f);
  _FX->SetActive(false);
}

bool BlackHoleControl::Launch(const platform::RaycastHit&) {
  _Working = true;
  _FX->SetPosition(PointUnderFinger());
  _FX->GetChild(1)->SetLocalScale(platform::Vec3(_ScaleBegin));
  _Radius = _ScaleBegin;
  _FX->SetActive(true);
  StartSequence(CheckHitDamage());
  for (std::size_t k = 0; k < _LoopAudio.size(); ++k) _IdAudioOff[k] = PlaySound(_LoopAudio[k], _FX, platform::Vec3(0.0f));
  return true;
}

void BlackHoleControl::Think() {
  if (IsArmed() && _Working) {
    if (GetPress().GetHeld()) FollowFinger();
    if (GetPress().GetUp()) {
      _Working = false;
      End();
    }
  }
  if (_FX->IsActiveSelf()) Swallow();
}

platform::Vec3 BlackHoleControl::PointUnderFinger() {
  platform::RaycastHit hit;
  if (CastTap(hit)) return hit.point;
  // Off the city the hole still opens under the finger, as deep into the view as the city centre
  // lies, from wherever the player has turned the camera.
  const platform::Ray ray = _Camera->ScreenPointToRay(GetWorld().GetSystem<platform::Input>()->GetPointerPosition());
  return ray.origin + ray.direction * glm::distance(ray.origin, kCityCentre);
}

void BlackHoleControl::FollowFinger() {
  platform::RaycastHit hit;
  if (!CastTap(hit)) return;
  const float share = std::clamp(_MoveSpeed * GetWorld().GetClock().GetDeltaTime(), 0.0f, 1.0f);
  _FX->SetPosition(_FX->GetPosition() + (hit.point - _FX->GetPosition()) * share);
}

void BlackHoleControl::End() {
  m_hold.ReleaseAll(_FX->GetPosition(), _PushForce);
  _FX->SetActive(false);
  for (const int handle : _IdAudioOff) StopSound(handle);
}

void BlackHoleControl::Swallow() {
  _Radius = GrowStep(_Radius, _RadiusMax, _ScaleSpeed);
  _FX->GetChild(1)->SetLocalScale({2.0f * _Radius, 2.0f * _Radius, 1.0f});
  _FX->GetChild(0)->Rotate({0.0f, 0.0f, _RotateSpeed});
  auto& physics = *GetWorld().GetSystem<platform::PhysicsWorld>();
  const platform::Clock& clock = GetWorld().GetClock();
  const platform::Vec3 centre = _FX->GetPosition();
  // Held debris is on the captured layer, out of the sweep's reach: it is pulled once, as it
  // is caught.
  m_hold.CatchSwept(physics, Sweep{centre, _Radius, platform::axis::kForward, _ForwardRange},
                    PullToward{centre, _SuctionForce, clock.GetFixedDeltaTime()});
  m_hold.Carry(clock.GetDeltaTime(), physics.GetSettings().gravity);
  m_hold.LetStraysGo(centre, 2.0f * _Radius);
}

platform::Sequence BlackHoleControl::CheckHitDamage() {
  co_await platform::Wait(_HitDamageRate);
  city::ExplosionControl::ins->Explode(_FX->GetPosition(), _Radius, _ExplodeForce, _Type, false);
  if (GetWorld().GetRandom().Range(1, 101) <= _ExplosionAudioRate) PlaySound(_ExplosionAudio, nullptr, _FX->GetPosition());
  if (_FX->IsActiveSelf()) StartSequence(CheckHitDamage());
}

}  // namespace traps
