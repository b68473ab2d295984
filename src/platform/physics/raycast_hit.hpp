#pragma once
// What a ray cast or a sphere sweep found.

#include "platform/core/math.hpp"

namespace platform {

class Collider;
class GameObject;
class RigidBody;

struct RaycastHit {
  /// World point where the ray or the sphere met the collider.
  Vec3 point{0.0f};
  /// Surface normal there, pointing out of the collider (for a sweep that starts inside a
  /// collider: pointing from the collider toward the sphere's centre).
  Vec3 normal{0.0f};
  /// How far the ray or the sphere's centre travelled to the hit; 0 for a collider that the
  /// sphere already overlaps where it starts.
  float distance = 0.0f;
  /// The collider that was hit.
  Collider* collider = nullptr;
  /// The rigid body that collider belongs to, or null for a static collider.
  RigidBody* body = nullptr;
  /// The collider's object.
  GameObject* object = nullptr;
};

}  // namespace platform
