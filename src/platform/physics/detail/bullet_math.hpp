#pragma once
// Between the game's math and Bullet's (a float build of Bullet: nothing is lost either way).

#include <LinearMath/btTransform.h>

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"

namespace platform::physics_detail {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool IsFinite(const btTransform& t) {
  return IsFinite(FromBt(t.getOrigin())) && IsFinite(FromBt(t.getBasis().getRow(0))) &&
         IsFinite(FromBt(t.getBasis().getRow(1))) && IsFinite(FromBt(t.getBasis().getRow(2)));
}

/// An object's world position and rotation, without its scale: the frame bodies move in.
inline btTransform RigidFrame(const GameObject& object) {
  return btTransform(ToBt(object.GetRotation()), ToBt(object.GetPosition()));
}

/// Two poses are the same when they differ by less than float noise from a round trip through
/// the scene's matrices.
inline bool SamePose(const btTransform& a, const btTransform& b) {
  constexpr btScalar kPosition = 1e-4f;
  constexpr btScalar kBasis = 1e-8f;  // squared, per row of the rotation
  if ((a.getOrigin() - b.getOrigin()).length2() > kPosition * kPosition) return false;
  for (int row = 0; row < 3; ++row) {
    if ((a.getBasis()[row] - b.getBasis()[row]).length2() > kBasis) return false;
  }
  return true;
}

}  // namespace platform::physics_detail
