/*
 * Makes the child bombs at start, throws them all from the parent's position on a burst, then
 * steers and sets off the flying ones frame by frame. _Bombs and _Directions are parallel lists,
 * one marker for each bomb. Split gives each child its velocity, and FlyBombs reads it back from
 * the body to aim the bomb and look ahead. The active flag tells which children are still flying.
 */
#include "traps/burst_trap.hpp"

#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
#include "city/pool.hpp"
#include "city/surface_ray.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "traps/tuning.hpp"

namespace traps {

using platform::GameObject;
using platform::Vec3;

void BurstTrap::RemapReferences(const platform::CopyMap& map) { map.Remap(_ParentBomb); }

void BurstTrap::Tune(Tuning& tuning) {
  tuning.Real("DistanceSplit", _DistanceSplit, 0.0f, 100.0f);
  tuning.Real("AngleSplit", _AngleSplit, 0.0f, 180.0f);
  tuning.Real("ChildSpeedMin", _ChildSpeedMin, 0.0f, 500.0f);
  tuning.Real("ChildSpeedMax", _ChildSpeedMax, 0.0f, 500.0f);
  tuning.Real("HitDistance", _HitDistance, 0.0f, 50.0f);
  tuning.Real("ExplodeRadius", _ExplodeRadius, 0.0f, 100.0f);
  tuning.Real("ExplodeForce", _ExplodeForce, 0.0f, 100000.0f);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
  tuning.Sound("SplitAudio", _SplitAudio);
}

void BurstTrap::OnStart() {
  city::Pool<> pool;
  if (const GameObject* original = GetWorld().GetResources().LoadTemplate(_BombPath)) {
    // The designer's list gives only the count. If the template is missing, both lists end up
    // empty, and the burst still plays its sound but throws nothing.
    pool.Fill(GetWorld(), *original, &GetGameObject(), _Bombs.size());
  }
  _Bombs = pool.GetCopies();
  _Directions.clear();
  for (GameObject* bomb : _Bombs) _Directions.push_back(bomb->GetChild(0));
  // Comes last because the frame's start hides the bombs, which must exist by then.
  TrapFrame::OnStart();
}

void BurstTrap::HideObjects() {
  for (GameObject* bomb : _Bombs) city::Pool<>::Return(*bomb);
}

bool BurstTrap::ParentNearTarget() const {
  return glm::distance(_ParentBomb->GetPosition(), _Target) <= _DistanceSplit;
}

void BurstTrap::Split() {
  const Vec3 from = _ParentBomb->GetPosition();
  const Vec3 turn = _ParentBomb->GetEuler();
  PlaySound(_SplitAudio, nullptr, from);
  platform::Random& random = GetWorld().GetRandom();
  for (std::size_t k = 0; k < _Bombs.size(); ++k) {
    GameObject& bomb = *_Bombs[k];
    bomb.SetPosition(from);
    // Drawn one by one: the order of the draws is part of the burst.
    const float rx = random.Range(-_AngleSplit, _AngleSplit);
    const float ry = random.Range(-_AngleSplit, _AngleSplit);
    const float rz = random.Range(-_AngleSplit, _AngleSplit);
    // With an _AngleSplit of 10, a parent X angle of 90 gives the child one between 80 and 100.
    bomb.SetLocalEuler(turn + Vec3(rx, ry, rz));
    bomb.SetActive(true);
    // The marker is a child of the bomb, so its position gives the right heading only once the
    // bomb has been placed and turned.
    const Vec3 heading = platform::Normalize(_Directions[k]->GetPosition() - bomb.GetPosition());
    // The speed is each child's fourth draw, after its three angles.
    bomb.GetComponent<platform::RigidBody>()->SetVelocity(heading * random.Range(_ChildSpeedMin, _ChildSpeedMax));
  }
}

void BurstTrap::FlyBombs() {
  auto* physics = GetWorld().GetSystem<platform::PhysicsWorld>();
  if (physics == nullptr) return;
  for (GameObject* bomb : _Bombs) {
    if (!bomb->IsActiveSelf()) continue;
    const Vec3 at = bomb->GetPosition();
    const Vec3 way = platform::Normalize(bomb->GetComponent<platform::RigidBody>()->GetVelocity());
    if (way == Vec3(0.0f)) continue;  // a bomb at a standstill faces nowhere and strikes nothing
    bomb->LookAt(at + way);
    platform::RaycastHit hit;
    // The ray has no length limit; the distance test decides. With a _HitDistance of 2, a surface
    // 1.5 ahead sets the bomb off, while one 3 ahead leaves it flying until a later frame.
    if (city::RaycastSurface(*physics, at, way, hit, platform::PhysicsWorld::kUnlimited, platform::PhysicsWorld::kAllLayers) &&
        hit.distance <= _HitDistance) {
      PlaySound(_ExplosionAudio, nullptr, at);
      bomb->SetActive(false);
      city::PlayEffectAt(_BlastEffect, at);
      city::ExplosionControl::ins->Explode(at, _ExplodeRadius, _ExplodeForce, _Type, true);
    }
  }
}

}  // namespace traps
