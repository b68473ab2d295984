/*
 * Launch moves the one parent bomb to a random point near the camera anchor and sends it at the
 * target; Think then polls its distance and swaps it for the pooled children. The active state of
 * the parent's body records that it has yet to burst: Launch and HideObjects set it, and the burst
 * clears it, so one throw splits once.
 */
#include "traps/fire_bomb.hpp"

#include "base/data.hpp"
#include "platform/core/world.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body.hpp"
#include "traps/launch_point.hpp"
#include "traps/tuning.hpp"

namespace traps {

using platform::GameObject;
using platform::Vec3;

void FireBomb::Tune(Tuning& tuning) {
  BurstTrap::Tune(tuning);
  tuning.Span("LimitX", _LimitX, -100.0f, 100.0f);
  tuning.Span("LimitY", _LimitY, -100.0f, 100.0f);
  tuning.Span("LimitZ", _LimitZ, -100.0f, 100.0f);
  tuning.Real("ParentSpeed", _ParentSpeed, 0.0f, 1000.0f);
}

void FireBomb::OnStart() {
  // Read before the base start, so HideObjects has the real waiting place to return to and not the
  // zero default.
  if (_ParentBomb != nullptr) m_rest = _ParentBomb->GetPosition();
  BurstTrap::OnStart();
  m_anchor = CameraAnchor(_Camera);
}

GameObject* FireBomb::ParentBody() const { return _ParentBomb != nullptr ? _ParentBomb->GetChild(0) : nullptr; }

void FireBomb::HideObjects() {
  BurstTrap::HideObjects();
  if (_ParentBomb == nullptr) return;
  _ParentBomb->SetPosition(m_rest);
  _ParentBomb->GetComponent<platform::RigidBody>()->SetKinematic(true);
  ParentBody()->SetActive(true);
}

bool FireBomb::Launch(const platform::RaycastHit& hit) {
  if (m_anchor == nullptr) return false;
  _Target = hit.point;
  platform::Random& random = GetWorld().GetRandom();
  // Drawn one by one: the order of the draws is part of the throw.
  const float x = random.Range(_LimitX[0], _LimitX[1]);
  const float y = random.Range(_LimitY[0], _LimitY[1]);
  const float z = random.Range(_LimitZ[0], _LimitZ[1]);
  _ParentBomb->SetPosition(m_anchor->GetPosition() + Vec3(x, y, z));
  // Unit length, so the speed is exactly _ParentSpeed: from (0, 40, -30) to a target at the origin
  // it is (0, -0.8, 0.6), and a speed of 100 gives (0, -80, 60).
  const Vec3 way = platform::Normalize(_Target - _ParentBomb->GetPosition());
  _ParentBomb->SetRotation(platform::LookRotation(way));
  auto* body = _ParentBomb->GetComponent<platform::RigidBody>();
  // HideObjects leaves the body kinematic, and velocity does not drive a kinematic body, so this
  // comes before the velocities.
  body->SetKinematic(false);
  body->SetVelocity(Vec3(0.0f));
  ParentBody()->SetActive(true);
  body->SetVelocity(way * _ParentSpeed);
  return true;
}

void FireBomb::Think() {
  GameObject* parentBody = ParentBody();
  if (parentBody != nullptr && parentBody->IsActiveSelf() && ParentNearTarget()) {
    parentBody->SetActive(false);
    _ParentBomb->GetComponent<platform::RigidBody>()->SetVelocity(Vec3(0.0f));
    Split();
  }
  FlyBombs();
  const Vec3 home = GetGameObject().GetPosition();
  for (GameObject* bomb : _Bombs) {
    // Range is measured from the trap's own object, not from the target, and a stray vanishes
    // without a blast.
    if (bomb->IsActiveSelf() && glm::distance(bomb->GetPosition(), home) > base::Data::ins->DistanceTrapOFF) bomb->SetActive(false);
  }
}

}  // namespace traps
