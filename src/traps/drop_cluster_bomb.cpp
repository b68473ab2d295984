#include "traps/drop_cluster_bomb.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
#include "city/ground_below.hpp"
#include "city/surface_ray.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "traps/plane_trap.hpp"
#include "traps/tuning.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;

// The child's Euler angles, its tilt r added to the first: heading (-sin r, -cos r, 0), down and
// tilted toward -X or +X.
constexpr Vec3 kStraightDown{90.0f, 90.0f, 90.0f};

// Distance from `point` to the segment from `a` to `b`.
float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
  const Vec3 along = b - a;
  const float squared = glm::dot(along, along);
  const float t = squared > 0.0f ? glm::clamp(glm::dot(point - a, along) / squared, 0.0f, 1.0f) : 0.0f;
  return glm::distance(point, a + along * t);
}

}  // namespace

void DropClusterBomb::Tune(Tuning& tuning) {
  BomberTrap::Tune(tuning);
  tuning.Real("HeighSplit", _HeighSplit, 0.0f, 500.0f);
  tuning.Int("ChildBombsAmount", _ChildBombsAmount, 0, 64);
  tuning.Real("AngleSplit", _AngleSplit, 0.0f, 90.0f);
  tuning.Real("ChildSpeedMin", _ChildSpeedMin, 0.0f, 200.0f);
  tuning.Real("ChildSpeedMax", _ChildSpeedMax, 0.0f, 200.0f);
  tuning.Real("HitDistance", _HitDistance, 0.0f, 50.0f);
  tuning.Real("ExplodeRadius", _ExplodeRadius, 0.0f, 100.0f);
  tuning.Real("ExplodeForce", _ExplodeForce, 0.0f, 100000.0f);
  tuning.Sound("ParentBombAudio", _ParentBombAudio);
}

void DropClusterBomb::RemapReferences(const platform::CopyMap& map) {
  BomberTrap::RemapReferences(map);
  RemapPool(_ParentBombs, map);
  RemapPool(_Bombs, map);
}

void DropClusterBomb::CreateBombs() {
  m_lastPositions.assign(_Planes.size(), Vec3(0.0f));
  FillPool(_ParentBombs, _ParentBombTemplate);
  m_releaseHeights.assign(_ParentBombs.size(), std::numeric_limits<float>::infinity());
  FillPool(_Bombs, _BombTemplate);
}

void DropClusterBomb::HideObjects() {
  HideAll(_ParentBombs);
  HideAll(_Bombs);
}

void DropClusterBomb::OnLaunched(std::size_t plane) { m_lastPositions[plane] = _Planes[plane]->GetGameObject().GetPosition(); }

void DropClusterBomb::Think() {
  for (std::size_t i = 0; i < _Planes.size(); ++i) {
    if (IsFlying(i)) FlyRun(i);
  }
  for (std::size_t k = 0; k < _ParentBombs.size(); ++k) {
    if (_ParentBombs[k]->IsActiveSelf()) CheckSplit(k);
  }
  for (GameObject* bomb : _Bombs) {
    if (!bomb->IsActiveSelf()) continue;
    FlyChild(*bomb);
    WithdrawIfStrayed(*bomb);
  }
}

void DropClusterBomb::FlyRun(std::size_t i) {
  const PlaneTrap& plane = *_Planes[i];
  const Vec3 position = plane.GetGameObject().GetPosition();
  const Vec3 last = m_lastPositions[i];
  m_lastPositions[i] = position;
  // A drop point of zero marks a plane whose parent bomb has gone.
  if (!platform::Approximately(_DropPosition[i], Vec3(0.0f))) {
    // Measured along the path flown since the last frame: a fast plane is never within reach of
    // the point at the moment of a frame.
    if (DistanceToSegment(_DropPosition[i], last, position) > kReleaseReach) return;
    _DropPosition[i] = Vec3(0.0f);
    // With no parent bomb free this run releases nothing.
    if (GameObject* parent = FirstFree(_ParentBombs)) {
      Release(*parent, plane);
      m_releaseHeights[static_cast<std::size_t>(std::find(_ParentBombs.begin(), _ParentBombs.end(), parent) - _ParentBombs.begin())] =
          parent->GetPosition().y;
    }
  }
  Climb(i);
}

void DropClusterBomb::CheckSplit(std::size_t k) {
  GameObject& parent = *_ParentBombs[k];
  // Measured from what lies below, so the fan opens over the roofs of a city of towers as it
  // does over low houses, instead of inside the tower it fell into.
  const Vec3 at = parent.GetPosition();
  if (at.y > m_releaseHeights[k] - kClearOfPlane) return;
  const std::optional<Vec3> below = city::GroundBelow(GetWorld(), at);
  if (at.y - (below ? below->y : 0.0f) > _HeighSplit) return;
  parent.SetActive(false);
  m_releaseHeights[k] = std::numeric_limits<float>::infinity();
  Split(parent);
  PlaySound(_ParentBombAudio, nullptr, parent.GetPosition());
}

void DropClusterBomb::Split(const GameObject& parent) {
  platform::Random& random = GetWorld().GetRandom();
  for (int n = 0; n < _ChildBombsAmount; ++n) {
    GameObject* bomb = FirstFree(_Bombs);
    if (bomb == nullptr) continue;
    const float tilt = random.Range(-_AngleSplit, _AngleSplit);
    bomb->SetPositionAndRotation(parent.GetPosition(), platform::FromEuler(kStraightDown + Vec3(tilt, 0.0f, 0.0f)));
    bomb->SetActive(true);
    bomb->GetComponent<platform::RigidBody>()->SetVelocity(bomb->GetForward() * random.Range(_ChildSpeedMin, _ChildSpeedMax));
  }
}

void DropClusterBomb::FlyChild(GameObject& bomb) {
  const Vec3 p = bomb.GetPosition();
  const Vec3 heading = platform::Normalize(bomb.GetComponent<platform::RigidBody>()->GetVelocity());
  if (heading == Vec3(0.0f)) return;
  bomb.LookAt(p + heading);
  platform::RaycastHit hit;
  auto& physics = *GetWorld().GetSystem<platform::PhysicsWorld>();
  if (!city::RaycastSurface(physics, p, heading, hit, platform::PhysicsWorld::kUnlimited, platform::PhysicsWorld::kAllLayers) ||
      hit.distance > _HitDistance) {
    return;
  }
  bomb.SetActive(false);
  city::ExplosionControl::ins->Explode(p, _ExplodeRadius, _ExplodeForce, _Type, true);
  city::PlayEffectAt(city::EffectId::kFloorHit, p);
  PlaySound(_ExplosionAudio, nullptr, p);
}

}  // namespace traps
