/*
 * Casts one ray straight down, limited to the layers in LayerCanHit but not in length, and turns a
 * miss into an empty optional.
 */
#include "city/ground_below.hpp"

#include "base/data.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"

namespace city {

std::optional<platform::Vec3> GroundBelow(platform::World& world, platform::Vec3 point) {
  auto* physics = world.GetSystem<platform::PhysicsWorld>();
  platform::RaycastHit hit;
  if (!physics->Raycast(point, {0.0f, -1.0f, 0.0f}, hit, platform::PhysicsWorld::kUnlimited, base::Data::ins->LayerCanHit)) {
    return std::nullopt;
  }
  return hit.point;
}

}  // namespace city
