/*
 * Fires pooled rockets from a random point near the camera's anchor towards the tapped point, and
 * sets each off once a surface ahead is close enough. OnStart fills the pool, Launch takes the
 * first rocket whose body is hidden, and Think follows those in flight until Explode hides the
 * body again, which frees the rocket for another tap. _Rockets and _Directions are parallel lists,
 * matched by index, so they are sized together.
 */
#include "traps/rocket_control.hpp"

#include "base/data.hpp"
#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
#include "city/pool.hpp"
#include "city/surface_ray.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "traps/launch_point.hpp"
#include "traps/tuning.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;

constexpr std::size_t kBody = 0;
constexpr std::size_t kTrail = 1;

// The RigidBody has to sit on the rocket's root object, not on its body or trail child.
platform::RigidBody& BodyOf(const GameObject& rocket) { return *rocket.GetComponent<platform::RigidBody>(); }

}  // namespace

void RocketControl::Tune(Tuning& tuning) {
  tuning.Span("LimitX", _LimitX, -100.0f, 100.0f);
  tuning.Span("LimitY", _LimitY, -100.0f, 100.0f);
  tuning.Real("ShootForce", _ShootForce, 0.0f, 1000.0f);
  tuning.Real("DistanceHit", _DistanceHit, 0.0f, 50.0f);
  tuning.Real("ExplodeRadius", _ExplodeRadius, 0.0f, 100.0f);
  tuning.Real("ExplodeForce", _ExplodeForce, 0.0f, 100000.0f);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
}

void RocketControl::RemapReferences(const platform::CopyMap& map) {
  for (GameObject*& rocket : _Rockets) map.Remap(rocket);
}

void RocketControl::OnStart() {
  // The pool first: the frame's start hides what it holds. A rocket stays shown in the pool, so
  // that the trail of one that has gone off can fade where it is.
  const std::size_t count = _Rockets.size();
  // The pool size is the length the list had, so it is saved before clearing. If the template does
  // not load, the pool stays empty and Launch returns false for every tap.
  _Rockets.clear();
  if (const GameObject* original = GetWorld().GetResources().LoadTemplate(_RocketTemplate)) {
    city::Pool<> pool;
    pool.Fill(GetWorld(), *original, &GetGameObject(), count);
    _Rockets = pool.GetCopies();
  }
  for (GameObject* rocket : _Rockets) rocket->SetActive(true);
  _Directions.assign(_Rockets.size(), Vec3(0.0f));
  TrapFrame::OnStart();
  m_anchor = CameraAnchor(_Camera);
}

// Reads the body's own active flag, which Launch sets and Explode and HideObjects clear, so there
// is no separate state to keep in step.
bool RocketControl::InFlight(std::size_t i) const { return _Rockets[i]->GetChild(kBody)->IsActiveSelf(); }

void RocketControl::HideObjects() {
  for (GameObject* rocket : _Rockets) {
    BodyOf(*rocket).SetVelocity(Vec3(0.0f));
    rocket->GetChild(kBody)->SetActive(false);
    rocket->GetChild(kTrail)->SetActive(false);
    rocket->SetParent(&GetGameObject());
  }
}

bool RocketControl::Launch(const platform::RaycastHit& hit) {
  if (m_anchor == nullptr) return false;
  for (std::size_t i = 0; i < _Rockets.size(); ++i) {
    if (InFlight(i)) continue;
    GameObject& rocket = *_Rockets[i];
    rocket.SetPosition(DrawLaunchPoint(*m_anchor, _LimitX, _LimitY, GetWorld().GetRandom()));
    // Kept for Think, which casts its ray along this fixed line rather than along the rocket's
    // current velocity.
    _Directions[i] = hit.point - rocket.GetPosition();
    const Vec3 heading = platform::Normalize(_Directions[i]);
    rocket.SetRotation(platform::LookRotation(heading));
    platform::RigidBody& body = BodyOf(rocket);
    body.SetKinematic(false);
    body.SetVelocity(Vec3(0.0f));
    rocket.GetChild(kBody)->SetActive(true);
    rocket.GetChild(kTrail)->SetActive(true);
    body.SetVelocity(heading * _ShootForce);
    return true;
  }
  return false;  // every rocket is in the air: nothing fired, nothing counted
}

void RocketControl::Think() {
  auto& physics = *GetWorld().GetSystem<platform::PhysicsWorld>();
  for (std::size_t i = 0; i < _Rockets.size(); ++i) {
    if (!InFlight(i)) continue;
    const Vec3 p = _Rockets[i]->GetPosition();
    platform::RaycastHit hit;
    // The ray has no length limit; the distance test decides. With _DistanceHit at 2, a surface
    // 1.5 units ahead sets the rocket off, while one 30 units ahead leaves it flying.
    if (city::RaycastSurface(physics, p, platform::Normalize(_Directions[i]), hit, platform::PhysicsWorld::kUnlimited,
                             base::Data::ins->LayerCanHit) &&
        glm::distance(p, hit.point) <= _DistanceHit) {
      Explode(i, hit.point);
    }
    // Measured from the trap's own object, not from the launch point or the camera.
    if (glm::distance(p, GetGameObject().GetPosition()) > base::Data::ins->DistanceTrapOFF) {
      // Out of range: every rocket is withdrawn and the cooldown ends.
      city::PlayEffectAt(city::EffectId::kTrapBlast, p);
      ResetALL();
      return;
    }
  }
}

void RocketControl::Explode(std::size_t i, Vec3 target) {
  GameObject& rocket = *_Rockets[i];
  PlaySound(_ExplosionAudio, nullptr, target);
  city::PlayEffectAt(city::EffectId::kTrapBlast, target);
  BodyOf(rocket).SetVelocity(Vec3(0.0f));
  // Hiding the body makes InFlight false, so Launch may take this rocket again even while its
  // trail is still showing.
  rocket.GetChild(kBody)->SetActive(false);
  // The blast is centred on the point ahead, not on the rocket.
  city::ExplosionControl::ins->Explode(target, _ExplodeRadius, _ExplodeForce, _Type, true);
}

}  // namespace traps
