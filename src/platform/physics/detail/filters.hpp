#pragma once
// Which Bullet objects and shapes may meet. A pair forms only where a dynamic body takes part,
// never within one body (so a still city makes no pairs at all), and only between layers the
// matrix lets collide. Objects whose layers change are put back into the world, so pairs are
// always decided on current layers. Inside a compound, colliders are checked one by one.

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace platform::physics_detail {

/// Decides which broadphase pairs exist.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

/// Makes Bullet ask the layer matrix for the colliders inside compounds (once per process).
void InstallCompoundFilters();

}  // namespace platform::physics_detail
