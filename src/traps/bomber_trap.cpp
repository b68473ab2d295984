/*
 * Runs a pool of planes and gives the derived traps their shared bomb handling. Start builds the
 * planes, then the bombs. A launch takes the first plane that is hidden and not destroyed and
 * stores its drop point under the same index. Climb ends a run by resetting the plane. The active
 * flag and _Destroyed together decide whether a plane is free, flying or wrecked.
 */
#include "traps/bomber_trap.hpp"

#include "base/data.hpp"
#include "city/pool.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "traps/launch_point.hpp"
#include "traps/plane_trap.hpp"
#include "traps/tuning.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;

// A bomb leaves the plane just below its belly.
constexpr Vec3 kBellyOffset{0.0f, -0.2f, 0.0f};

platform::RigidBody* BodyOf(const GameObject& object) { return object.GetComponent<platform::RigidBody>(); }

}  // namespace

void BomberTrap::Tune(Tuning& tuning) {
  tuning.Span("LimitX", _LimitX, -100.0f, 100.0f);
  tuning.Span("LimitY", _LimitY, -100.0f, 100.0f);
  tuning.Real("DropSpeed", _DropSpeed, 0.0f, 10000.0f);
  tuning.Real("Angle", _Angle, -90.0f, 90.0f);
  tuning.Real("RotateSpeed", _RotateSpeed, 0.0f, 720.0f);
  tuning.Real("HeighToReset", _HeighToReset, 0.0f, 1000.0f);
  tuning.Sound("FlyAudio", _FlyAudio);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
}

void BomberTrap::RemapReferences(const platform::CopyMap& map) {
  for (PlaneTrap*& plane : _Planes) map.Remap(plane);
}

void BomberTrap::RemapPool(std::vector<GameObject*>& pool, const platform::CopyMap& map) {
  for (GameObject*& copy : pool) map.Remap(copy);
}

void BomberTrap::OnStart() {
  // The pools first: the frame's start hides what they hold.
  if (!_Planes.empty()) {
    // The list's length is the pool's size: with 4 entries, the plane in the scene is adopted and
    // 3 copies are made, replacing whatever the other entries held. An empty list must not get
    // here, as there would be no plane to copy and size() - 1 would wrap round.
    city::Pool<PlaneTrap> pool;
    pool.Adopt(*_Planes[0]);
    pool.Fill(GetWorld(), _Planes[0]->GetGameObject(), &GetGameObject(), _Planes.size() - 1);
    _Planes = pool.GetCopies();
  }
  for (PlaneTrap* plane : _Planes) plane->SetupALL();
  // Sized after the pool has replaced the list, because drop points and planes share their
  // indices.
  _DropPosition.assign(_Planes.size(), Vec3(0.0f));
  CreateBombs();
  TrapFrame::OnStart();
  m_anchor = CameraAnchor(_Camera);
}

void BomberTrap::OnReset() {
  for (PlaneTrap* plane : _Planes) plane->ResetALL();
}

bool BomberTrap::Launch(const platform::RaycastHit& hit) {
  // Without an anchor there is no point to start from, so the tap counts as not launched, just as
  // when every plane is out.
  if (m_anchor == nullptr) return false;
  for (std::size_t i = 0; i < _Planes.size(); ++i) {
    PlaneTrap& plane = *_Planes[i];
    // Being hidden is not enough to be free: a plane still marked _Destroyed is passed over too.
    if (plane.GetGameObject().IsActiveSelf() || plane._Destroyed) continue;
    const Vec3 start = DrawLaunchPoint(*m_anchor, _LimitX, _LimitY, GetWorld().GetRandom());
    // The plane flies level, at its start's height, to the point right above the target.
    _DropPosition[i] = Vec3(hit.point.x, start.y, hit.point.z);
    plane.GetGameObject().SetActive(true);
    plane.StartMove(start, _DropPosition[i], _FlyAudio, _ShootForce);
    // Called last, so that a derived trap finds the plane active and its drop point already set.
    OnLaunched(i);
    return true;
  }
  return false;
}

bool BomberTrap::CheckPlaneActive() const {
  for (const PlaneTrap* plane : _Planes) {
    if (plane->GetGameObject().IsActiveSelf()) return true;
  }
  return false;
}

bool BomberTrap::IsFlying(std::size_t i) const {
  const PlaneTrap& plane = *_Planes[i];
  return plane.GetGameObject().IsActiveSelf() && !plane._Destroyed;
}

void BomberTrap::Climb(std::size_t i) {
  PlaneTrap& plane = *_Planes[i];
  GameObject& object = plane.GetGameObject();
  const float frame = FrameTime();
  const Vec3 euler = object.GetLocalEuler();
  // Only the pitch is replaced; the plane keeps its present yaw and roll.
  const platform::Quat climb = platform::FromEuler({_Angle, euler.y, euler.z});
  // The turn is limited per frame: at a _RotateSpeed of 90 and a frame of 0.02 s it is at most 1.8
  // degrees.
  object.SetLocalRotation(platform::RotateTowards(object.GetLocalRotation(), climb, _RotateSpeed * frame));
  // Set after the turn, so that the plane flies along its new heading.
  plane._Rig->SetVelocity(object.GetForward() * _ShootForce * frame);
  if (object.GetPosition().y > _HeighToReset) {
    // The hook runs before the reset, while the plane is still as the climb left it.
    OnClimbedAway(i);
    plane.ResetALL();
  }
}

void BomberTrap::Release(GameObject& bomb, const PlaneTrap& plane) const {
  const GameObject& from = plane.GetGameObject();
  // The offset is along the world's axes and does not turn with the plane: from a height of 50 the
  // bomb starts at 49.8, whatever the pitch.
  bomb.SetPositionAndRotation(from.GetPosition() + kBellyOffset, from.GetRotation());
  bomb.SetActive(true);
  // A nudge downward; gravity does the rest.
  platform::RigidBody* body = BodyOf(bomb);
  body->SetVelocity(Vec3(0.0f));
  body->SetVelocity(-platform::axis::kUp * _DropSpeed * FrameTime());
}

void BomberTrap::WithdrawIfStrayed(GameObject& bomb) const {
  if (glm::distance(bomb.GetPosition(), GetGameObject().GetPosition()) <= base::Data::ins->DistanceTrapOFF) return;
  BodyOf(bomb)->SetVelocity(Vec3(0.0f));
  bomb.SetActive(false);
}

void BomberTrap::FillPool(std::vector<GameObject*>& slots, const std::string& path) {
  // Read before the list is cleared, since its length is the only record of how many copies are
  // wanted.
  const std::size_t count = slots.size();
  slots.clear();
  const GameObject* original = GetWorld().GetResources().LoadTemplate(path);
  if (original == nullptr) return;
  city::Pool<> pool;
  pool.Fill(GetWorld(), *original, &GetGameObject(), count);
  slots = pool.GetCopies();
}

// Nothing is reserved here: the caller must show the copy, as Release does, or the next search
// returns the same one.
GameObject* BomberTrap::FirstFree(const std::vector<GameObject*>& pool) {
  for (GameObject* copy : pool) {
    if (!copy->IsActiveSelf()) return copy;
  }
  return nullptr;
}

void BomberTrap::HideAll(const std::vector<GameObject*>& pool) {
  for (GameObject* copy : pool) {
    // A copy without a rigid body is still hidden.
    if (platform::RigidBody* body = BodyOf(*copy)) body->SetVelocity(Vec3(0.0f));
    copy->SetActive(false);
  }
}

float BomberTrap::FrameTime() const { return GetWorld().GetClock().GetDeltaTime(); }

}  // namespace traps
