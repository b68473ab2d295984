#pragma once
// What the simulation keeps for one collider: its Bullet shape and where it belongs.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <cstdint>
#include <memory>

#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/detail/part.hpp"

namespace platform::physics_detail {

class Simulation;

class ColliderState {
 public:
  ColliderState(Collider& owner, Simulation& simulation, std::uint32_t id);
  ColliderState(const ColliderState&) = delete;
  ColliderState& operator=(const ColliderState&) = delete;

  /// The collider of a shape of ours, or null for any other shape.
  static ColliderState* Of(const btCollisionShape* shape) {
    return static_cast<ColliderState*>(shape->getUserPointer());
  }
  /// The layer of the collider's object.
  [[nodiscard]] int Layer() const { return owner.GetGameObject().GetLayer(); }
  /// The collider's own part, used while it belongs to no body.
  [[nodiscard]] Part& StaticPart() { return m_staticPart; }

  Collider& owner;
  Simulation& simulation;
  /// Unique within the simulation: names the collider in contact pairs.
  const std::uint32_t id;

  std::unique_ptr<btCollisionShape> shape;
  float volume = 0.0f;
  /// The described centre and the scale the shape was built at.
  Vec3 center{0.0f};
  Vec3 builtScale{1.0f};
  /// The layer the collider was on when its part was last assembled.
  int layer = 0;
  /// The shape's frame relative to the owner frame of `part`.
  btTransform local = btTransform::getIdentity();
  Part* part = nullptr;

  bool joined = false;
  bool pending = false;
  bool shapeDirty = true;
  /// The next collider on the same object.
  ColliderState* nextOnObject = nullptr;
  /// Marks the collider as already found by the query running now.
  std::uint32_t queryStamp = 0;

 private:
  btCollisionObject m_staticObject;
  Part m_staticPart;
};

}  // namespace platform::physics_detail
