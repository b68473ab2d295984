/*
 * Lays a row of bombs from each flying plane and sets off those that touch something. Think
 * advances the planes first and the bombs second, so a bomb released in this frame is also tested
 * in it. A plane's count is the index of its next bomb; once it reaches the length of
 * _DropBombPosition, the plane climbs instead. All planes draw on one bomb pool.
 */
#include "traps/drop_bombs.hpp"

#include "base/data.hpp"
#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "traps/plane_trap.hpp"
#include "traps/tuning.hpp"

namespace traps {

void DropBombs::Tune(Tuning& tuning) {
  BomberTrap::Tune(tuning);
  tuning.Real("CheckRadius", _CheckRadius, 0.0f, 20.0f);
  tuning.Real("CheckLength", _CheckLength, 0.0f, 20.0f);
  tuning.Real("ExplodeRadius", _ExplodeRadius, 0.0f, 100.0f);
  tuning.Real("ExplodeForce", _ExplodeForce, 0.0f, 100000.0f);
}

void DropBombs::RemapReferences(const platform::CopyMap& map) {
  BomberTrap::RemapReferences(map);
  RemapPool(_Bombs, map);
}

void DropBombs::CreateBombs() {
  _CountDropBombs.assign(_Planes.size(), 0);
  FillPool(_Bombs, _BombTemplate);
}

void DropBombs::OnLaunched(std::size_t plane) {
  // Every run lays the whole stick, even after a run cut short by a reset, a crash or a stray.
  _CountDropBombs[plane] = 0;
}

void DropBombs::OnClimbedAway(std::size_t plane) { _CountDropBombs[plane] = 0; }

void DropBombs::Think() {
  for (std::size_t i = 0; i < _Planes.size(); ++i) {
    if (IsFlying(i)) FlyRun(i);
  }
  for (platform::GameObject* bomb : _Bombs) {
    if (!bomb->IsActiveSelf()) continue;
    CheckStrike(*bomb);
    WithdrawIfStrayed(*bomb);
  }
}

// The distance has no sign, so the index tells approach from departure. With releases at 30, 20,
// 10 and 15, bomb 2 falls at 10 or closer, and bomb 3 waits until the plane is 15 away again,
// beyond the point.
bool DropBombs::BombDue(std::size_t k, float distance) const {
  const float release = _DropBombPosition[k];
  return k < kBombsOnTheApproach ? distance <= release : distance >= release;
}

void DropBombs::FlyRun(std::size_t i) {
  const auto k = static_cast<std::size_t>(_CountDropBombs[i]);
  if (k >= _DropBombPosition.size()) {
    Climb(i);
    return;
  }
  const PlaneTrap& plane = *_Planes[i];
  if (!BombDue(k, glm::distance(plane.GetGameObject().GetPosition(), _DropPosition[i]))) return;
  platform::GameObject* bomb = FirstFree(_Bombs);
  if (bomb == nullptr) return;  // tried again next frame, further along the path
  // Counted only once a bomb has been found, so an empty pool delays a release but does not skip
  // it. A plane drops at most one bomb a frame.
  ++_CountDropBombs[i];
  Release(*bomb, plane);
}

void DropBombs::CheckStrike(platform::GameObject& bomb) {
  const platform::Vec3 p = bomb.GetPosition();
  // With a _CheckLength of 1.5, a bomb at x = 10 has its capsule's end points at 8.5 and 11.5,
  // however the bomb is turned.
  const platform::Vec3 half(_CheckLength, 0.0f, 0.0f);
  auto& physics = *GetWorld().GetSystem<platform::PhysicsWorld>();
  if (physics.OverlapCapsule(p + half, p - half, _CheckRadius, m_touched, base::Data::ins->FloorsAndFragmentsLayer) == 0) {
    return;
  }
  bomb.SetActive(false);
  city::PlayEffectAt(city::EffectId::kTrapBlast, p);
  city::ExplosionControl::ins->Explode(p, _ExplodeRadius, _ExplodeForce, _Type, true);
  PlaySound(_ExplosionAudio, nullptr, p);
}

}  // namespace traps
