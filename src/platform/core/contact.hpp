#pragma once
// What a component learns when its object touches another: filled by the physics system.

#include "platform/core/math.hpp"

namespace platform {

class GameObject;
class Component;

struct Contact {
  /// The other object of the pair.
  GameObject* other = nullptr;
  /// The other object's collider that was touched.
  Component* otherCollider = nullptr;
  /// The rigid body that owns that collider, or null for a static collider.
  Component* otherBody = nullptr;
  /// A world point of the contact (for trigger entries: the other collider's position).
  Vec3 point{0.0f};
  /// Contact normal pointing from the other object toward this one.
  Vec3 normal{0.0f};
  /// Velocity of this object relative to the other at the contact.
  Vec3 relativeVelocity{0.0f};
};

}  // namespace platform
