#pragma once
// One Bullet collision object made of colliders: a static collider's own object, or one half of
// a rigid body (its solid colliders in the btRigidBody, its triggers in a second object that
// follows it, since Bullet decides about pushing per object, not per child shape).
//
// Bullet's object sits at owner frame x offset, where the owner frame is the body's object (or
// the static collider's object) without scale. A single collider is used as the object's shape
// directly; several go into a compound, centred on their centre of mass for a solid half.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/detail/physics_node.hpp"
#include "platform/physics/layer_collision_matrix.hpp"

namespace platform::physics_detail {

class BodyState;
class ColliderState;

class Part {
 public:
  enum class Role : std::uint8_t { kStatic, kSolid, kTrigger };

  /// A part of `object`, which starts empty, with the `empty` shape.
  Part(Role role, btCollisionObject& object, BodyState* body, btCollisionShape& empty);
  Part(const Part&) = delete;
  Part& operator=(const Part&) = delete;

  /// The part of a Bullet object (every object in our world has one).
  static Part* Of(const btCollisionObject* object) { return static_cast<Part*>(object->getUserPointer()); }

  /// Puts the members together in `frame`: shape, offset, mass distribution, world transform,
  /// layers (as `matrix` has them).
  void Assemble(const btTransform& frame, const LayerCollisionMatrix& matrix);
  /// Leaves the object with no shape of ours (its members are gone or about to change).
  void Empty(btCollisionShape& empty);

  /// Whether the object's shape is a compound of several members (else one member's own shape).
  [[nodiscard]] bool IsCompound() const { return m_compound != nullptr && object.getCollisionShape() == m_compound.get(); }
  /// The collider hit at `childIndex` of the compound (ignored for a single collider).
  [[nodiscard]] ColliderState* MemberAt(int childIndex) const;
  /// Whether any member is on a layer of `mask`.
  [[nodiscard]] bool HasMemberIn(std::uint32_t mask) const;
  /// Whether the part belongs to a dynamic body.
  [[nodiscard]] bool IsMoving() const;
  /// Whether no member's layer collides with any layer, so that the part is never in a pair.
  [[nodiscard]] bool PairsWithNothing() const { return meetsLayers == 0; }

  const Role role;
  btCollisionObject& object;
  BodyState* const body;
  std::vector<ColliderState*> members;
  /// Owner frame to Bullet object.
  btTransform offset;
  btTransform offsetInverse;
  /// Solid half: inertia of the assembled shape per unit of mass, in the object's frame.
  btVector3 unitInertia;
  /// The layers of the members, and the layers any of them collides with.
  std::uint32_t layers;
  std::uint32_t meetsLayers;
  bool isTrigger = false;
  bool inWorld = false;
  /// Waiting for Assemble at the next sync.
  bool dirty = false;
  /// Woken for one step after a move by game code.
  bool wokenForStep = false;
  /// Place in the simulation's list of parts whose broadphase bounds lag behind their pose.
  std::size_t staleSlot = kNoSlot;

 private:
  void ClearCompound();

  std::unique_ptr<btCompoundShape> m_compound;
  std::vector<btScalar> m_masses;
};

}  // namespace platform::physics_detail
