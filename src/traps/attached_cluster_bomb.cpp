/*
 * Drops a parent bomb above the tapped point, swaps it for child bombs once it nears the target,
 * and moves those children every frame, whether or not a parent is falling.
 */
#include "traps/attached_cluster_bomb.hpp"

#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body.hpp"
#include "traps/tuning.hpp"

namespace traps {

void AttachedClusterBomb::Tune(Tuning& tuning) {
  BurstTrap::Tune(tuning);
  tuning.Real("LimitY", _LimitY, 0.0f, 500.0f);
}

void AttachedClusterBomb::HideObjects() {
  BurstTrap::HideObjects();
  if (_ParentBomb != nullptr) _ParentBomb->SetActive(false);
}

bool AttachedClusterBomb::Launch(const platform::RaycastHit& hit) {
  _Target = hit.point;
  _ParentBomb->SetPosition(hit.point + platform::Vec3(0.0f, _LimitY, 0.0f));
  auto* body = _ParentBomb->GetComponent<platform::RigidBody>();
  body->SetKinematic(false);
  // The same parent serves every drop, so speed left from the last fall is cleared before it is
  // shown.
  body->SetVelocity(platform::Vec3(0.0f));
  _ParentBomb->SetActive(true);
  return true;
}

void AttachedClusterBomb::Think() {
  if (_ParentBomb != nullptr && _ParentBomb->IsActiveSelf() && ParentNearTarget()) {
    // Hiding the parent makes the test above fail next frame, so one drop splits once.
    _ParentBomb->SetActive(false);
    Split();
  }
  FlyBombs();
}

}  // namespace traps
