#pragma once
// What the simulation keeps for one scene object, reached from the object itself.
//
// A node whose colliders all pair with nothing and that moves only with its parent (a fragment
// in its floor) is carried by its parent's node: the world does not report the moves it makes
// with its parent, and the parent's node, which is reported, stands for it. Its poses in Bullet
// are left to the next query that asks for its layers.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
class GameObject;

namespace physics_detail {
class BodyState;
class ColliderState;

/// The slot of a body, part or node that is in no list.
inline constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
}  // namespace physics_detail

struct PhysicsNode {
  /// The object the node belongs to.
  GameObject* object = nullptr;
  /// The joined body on the object, or null.
  physics_detail::BodyState* body = nullptr;
  /// The joined colliders on the object, linked through nextOnObject.
  physics_detail::ColliderState* colliders = nullptr;
  /// Place in the simulation's list of nodes.
  std::size_t slot = 0;

  /// The parent's node that carries this one, or null.
  PhysicsNode* carrier = nullptr;
  /// Place in the carrier's list.
  std::size_t carriedSlot = physics_detail::kNoSlot;
  /// The nodes this one carries, and their layers (or more: one that left leaves its layers here).
  std::vector<PhysicsNode*> carried;
  std::uint32_t carriedLayers = 0;
  /// Place in the simulation's list of carriers that moved since queries last looked.
  std::size_t movedSlot = physics_detail::kNoSlot;
  /// Waiting to be looked at again, at the end of the sync, for whether it is carried.
  bool recheck = false;
};

}  // namespace platform
