#include "platform/physics/detail/filters.hpp"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/detail/collider_state.hpp"
#include "platform/physics/detail/part.hpp"
#include "platform/physics/detail/simulation.hpp"

namespace platform::physics_detail {
namespace {

// Shapes that are not ours (query probes, other worlds) always pass.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
  const ColliderState* ca = ColliderState::Of(a);
  const ColliderState* cb = ColliderState::Of(b);
  return ca == nullptr || cb == nullptr || ca->simulation.LayersCollide(ca->layer, cb->layer);
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const Part* a = Part::Of(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const Part* b = Part::Of(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  if (a == nullptr || b == nullptr) {
    return (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
           (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
  }
  // Layers first: an empty part has none, and most refusals (debris beside fragments still in
  // their floors) end here at the cost of one mask.
  if ((a->layers & b->meetsLayers) == 0) return false;
  if (a->body != nullptr && a->body == b->body) return false;
  return a->IsMoving() || b->IsMoving();
}

void InstallCompoundFilters() {
  gCompoundChildShapePairCallback = &ShapesMeet;
  gCompoundCompoundChildShapePairCallback = &ShapesMeet;
}

}  // namespace platform::physics_detail
