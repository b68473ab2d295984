#pragma once
// What the simulation keeps for one scene object, reached from the object itself.

#include <cstddef>

namespace platform {
namespace physics_detail {
class BodyState;
class ColliderState;
}  // namespace physics_detail

struct PhysicsNode {
  /// The joined body on the object, or null.
  physics_detail::BodyState* body = nullptr;
  /// The joined colliders on the object, linked through nextOnObject.
  physics_detail::ColliderState* colliders = nullptr;
  /// Place in the simulation's list of nodes.
  std::size_t slot = 0;
};

}  // namespace platform
