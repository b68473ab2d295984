/*
 * Opens an entry and an exit hole as a pair and passes debris from one to the other. The first tap
 * places both and starts their blasts and the closing timer; while either is shown, further taps
 * only move a hole. Each frame the entry pulls and catches debris, then hands whatever has come
 * near its centre to the exit. Only the entry has a debris hold, so it must be emptied before the
 * entry is hidden or moved.
 */
#include "traps/black_hole_duo.hpp"

#include "city/explosion_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "traps/hole_pull.hpp"
#include "traps/tuning.hpp"

namespace traps {
namespace {

// Room made in the entry's hold: more than the debris on its way in at once.
constexpr std::size_t kHoldRoom = 256;

}  // namespace

void BlackHoleDuo::RemapReferences(const platform::CopyMap& map) {
  map.Remap(_FX1);
  map.Remap(_FX2);
}

void BlackHoleDuo::Tune(Tuning& tuning) {
  tuning.Real("Radius", _Radius, 0.1f, 50.0f);
  tuning.Real("DistanceToTeleport", _DistanceToTeleport, 0.0f, 50.0f);
  tuning.Real("ExplodeForce", _ExplodeForce, 0.0f, 100000.0f);
  tuning.Real("SuctionForce", _SuctionForce, 0.0f, 100000.0f);
  tuning.Real("PushForce", _PushForce, 0.0f, 100000.0f);
  tuning.Real("HitDamageRate", _HitDamageRate, 0.05f, 30.0f);
  tuning.Real("LifeTime", _LifeTime, 0.1f, 120.0f);
  tuning.Sounds("LoopAudio", _LoopAudio);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
  tuning.Int("ExplosionAudioRate", _ExplosionAudioRate, 1, 100);
}

void BlackHoleDuo::OnStart() {
  // The hold gets its carrier first, because hiding the objects at the frame's start already
  // releases through it.
  m_hold.SetCarrier(*_FX1->GetChild(0), kHoldRoom);
  TrapFrame::OnStart();
}

void BlackHoleDuo::HideObjects() {
  // Nothing stays in a hidden entry: what it draws in drops where it is.
  m_hold.ReleaseAll(_FX1->GetPosition(), 0.0f);
  _FX1->SetActive(false);
  _FX2->SetActive(false);
}

void BlackHoleDuo::ShowAt(platform::GameObject& hole, platform::Vec3 point) {
  hole.SetActive(false);
  hole.SetPosition(point);
  hole.SetActive(true);
}

bool BlackHoleDuo::Launch(const platform::RaycastHit& hit) {
  if (_FX1->IsActiveSelf() || _FX2->IsActiveSelf()) {
    // The closing timer is not restarted, so moving a hole does not lengthen the pair's life.
    SetupPosition(hit.point);
    return false;  // moving a hole is no use
  }
  ShowAt(*_FX1, hit.point);
  const float aside = GetWorld().GetRandom().Range(-kExitAside, kExitAside);
  // A tap at x 10, y 1 puts the exit at y 3, with x between 8 and 12.
  ShowAt(*_FX2, hit.point + platform::Vec3(aside, kExitAbove, 0.0f));
  StartSequence(CheckHitDamage(_FX1));
  StartSequence(CheckHitDamage(_FX2));
  StartSequence(TrapOFF());
  _IdAudioOff[0] = PlaySound(_LoopAudio[0], _FX1, platform::Vec3(0.0f));
  _IdAudioOff[1] = PlaySound(_LoopAudio[1], _FX2, platform::Vec3(0.0f));
  return true;
}

void BlackHoleDuo::SetupPosition(platform::Vec3 point) {
  // The flag flips before it is read: starting from false, the first move takes the entry, the
  // second the exit, the third the entry again.
  _SetupFX2 = !_SetupFX2;
  if (!_SetupFX2) {
    ShowAt(*_FX2, point);
    return;
  }
  // Debris is dropped at the old place, or it would stay held by an entry that is hidden and
  // moved. The exit holds nothing and needs no such step.
  m_hold.ReleaseAll(_FX1->GetPosition(), 0.0f);
  ShowAt(*_FX1, point);
}

void BlackHoleDuo::Think() {
  if (!_FX1->IsActiveSelf() || !_FX2->IsActiveSelf()) return;
  auto& physics = *GetWorld().GetSystem<platform::PhysicsWorld>();
  const platform::Clock& clock = GetWorld().GetClock();
  const platform::Vec3 entry = _FX1->GetPosition();
  const Sweep sweep{entry, _Radius, platform::axis::kForward, platform::PhysicsWorld::kUnlimited};
  const PullToward pull{entry, _SuctionForce, clock.GetFixedDeltaTime()};
  m_hold.PullInside(sweep, pull);
  m_hold.CatchSwept(physics, sweep, pull);
  m_hold.Carry(clock.GetDeltaTime(), physics.GetSettings().gravity);
  // What reaches the entry's centre comes out of the exit, flying on the way it went in.
  const platform::Vec3 exit = _FX2->GetPosition();
  // Counting down keeps the indices still to be visited valid while Release takes fragments out.
  // With three held, k runs 2, 1, 0; with none, the body is skipped.
  for (std::size_t k = m_hold.GetCount(); k-- > 0;) {
    platform::GameObject& fragment = m_hold.GetFragment(k);
    // The limit itself stays outside: at a distance of 1, a fragment 0.8 away passes and one
    // exactly 1 away does not.
    if (glm::distance(entry, fragment.GetPosition()) >= _DistanceToTeleport) continue;
    fragment.SetPosition(exit);
    // Only the direction of flight counts for the push, so slow and fast fragments get one of the
    // same size.
    m_hold.Release(k, platform::Normalize(m_hold.GetVelocity(k)) * _PushForce);
  }
}

platform::Sequence BlackHoleDuo::CheckHitDamage(platform::GameObject* _fx) {
  co_await platform::Wait(_HitDamageRate);
  // Tested after the wait, so a hole that closed in the meantime gives no blast.
  if (_fx->IsActiveSelf()) {
    city::ExplosionControl::ins->Explode(_fx->GetPosition(), _Radius, _ExplodeForce, _Type, false);
    if (GetWorld().GetRandom().Range(1, 101) <= _ExplosionAudioRate) PlaySound(_ExplosionAudio, nullptr, _fx->GetPosition());
  }
  // Each hole's chain runs on until the reset, across pairs.
  StartSequence(CheckHitDamage(_fx));
}

platform::Sequence BlackHoleDuo::TrapOFF() {
  co_await platform::Wait(_LifeTime);
  m_hold.ReleaseAll(_FX1->GetPosition(), 0.0f);
  // Both holes are hidden together, because one left showing would make the next tap a move
  // instead of a new pair.
  _FX1->SetActive(false);
  _FX2->SetActive(false);
  for (const int handle : _IdAudioOff) StopSound(handle);
}

}  // namespace traps
