/*
 * Builds the shape, offset and unit inertia that one Bullet object takes from its member
 * colliders. The simulation edits the member list, then calls Assemble with the object out of the
 * world and at least one member present. Empty detaches the shapes whenever they may be freed or
 * no member is left. Contacts later come back through MemberAt, which relies on the shape Assemble
 * installed.
 */
#include "platform/physics/detail/part.hpp"

#include "platform/core/game_object.hpp"
#include "platform/physics/detail/body_state.hpp"
#include "platform/physics/detail/collider_state.hpp"

namespace platform::physics_detail {
namespace {

// A body with no solid collider turns like a ball of radius 0.5 (inertia 2/5 m r^2 per unit mass).
constexpr btScalar kShapelessInertia = 0.1f;

}  // namespace

Part::Part(Role role_, btCollisionObject& object_, BodyState* body_, btCollisionShape& empty)
    : role(role_), object(object_), body(body_) {
  object.setUserPointer(this);
  Empty(empty);
}

void Part::Assemble(const btTransform& frame, const LayerCollisionMatrix& matrix) {
  // A static part takes the flag from its first member, so the list must not be empty here.
  isTrigger = role == Role::kTrigger || (role == Role::kStatic && members.front()->owner.IsTrigger());
  layers = 0;
  meetsLayers = 0;
  for (ColliderState* member : members) {
    member->layer = member->Layer();
    // One bit per layer: members on layers 0 and 3 give 1 | 8 = 9.
    layers |= 1u << static_cast<unsigned>(member->layer);
    meetsLayers |= matrix.GetMask(member->layer);
  }
  btCollisionShape* shape = nullptr;
  if (members.size() == 1) {
    ColliderState& only = *members.front();
    shape = only.shape.get();
    offset = only.local;
    if (role == Role::kSolid) shape->calculateLocalInertia(1.0f, unitInertia);
  } else {
    if (m_compound == nullptr) m_compound = std::make_unique<btCompoundShape>();
    // Children go in again in member order, so child i is members[i] below.
    ClearCompound();
    for (ColliderState* member : members) m_compound->addChildShape(member->local, member->shape.get());
    offset.setIdentity();
    if (role == Role::kSolid) {
      // Mass follows volume; the body turns about the centre of mass, on its principal axes.
      float total = 0.0f;
      for (const ColliderState* member : members) total += member->volume;
      m_masses.clear();
      for (const ColliderState* member : members) {
        // Volumes 1 and 3 give shares 0.25 and 0.75; with no volume at all, the shares are equal.
        m_masses.push_back(total > 0.0f ? member->volume / total : 1.0f / static_cast<float>(members.size()));
      }
      m_compound->calculatePrincipalAxisTransform(m_masses.data(), offset, unitInertia);
      // Bullet has put the principal frame in offset. Undoing it in each child keeps offset *
      // child equal to the member's local pose.
      const btTransform toPrincipal = offset.inverse();
      for (std::size_t i = 0; i < members.size(); ++i) {
        // Only the last update recalculates the compound's bounds.
        m_compound->updateChildTransform(static_cast<int>(i), toPrincipal * members[i]->local, i + 1 == members.size());
      }
    }
    shape = m_compound.get();
  }
  offsetInverse = offset.inverse();
  object.setCollisionShape(shape);
  object.setWorldTransform(frame * offset);
}

void Part::Empty(btCollisionShape& empty) {
  // The object lets go of the compound before its children are removed.
  object.setCollisionShape(&empty);
  ClearCompound();
  offset.setIdentity();
  offsetInverse.setIdentity();
  unitInertia.setValue(kShapelessInertia, kShapelessInertia, kShapelessInertia);
  layers = 0;
  meetsLayers = 0;
}

ColliderState* Part::MemberAt(int childIndex) const {
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape == m_compound.get() && m_compound != nullptr) {
    if (childIndex < 0 || childIndex >= m_compound->getNumChildShapes()) return nullptr;
    return ColliderState::Of(m_compound->getChildShape(childIndex));
  }
  return ColliderState::Of(shape);
}

// Asks each member for its present layer, not the one stored by the last Assemble.
bool Part::HasMemberIn(std::uint32_t mask) const {
  for (const ColliderState* member : members) {
    if (((mask >> static_cast<unsigned>(member->Layer())) & 1u) != 0) return true;
  }
  return false;
}

// Removes from the back, so no remaining child changes its index.
void Part::ClearCompound() {
  if (m_compound == nullptr) return;
  while (m_compound->getNumChildShapes() > 0) m_compound->removeChildShapeByIndex(m_compound->getNumChildShapes() - 1);
}

bool Part::IsMoving() const { return body != nullptr && body->IsDynamic(); }

}  // namespace platform::physics_detail
