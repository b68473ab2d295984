#pragma once
// The game's space conventions over glm: left-handed, +X right, +Y up, +Z forward.
// Euler angles are degrees applied Z, then X, then Y (rotation = Ry * Rx * Rz); read back in [0, 360).
// The matrices and quaternions themselves are the textbook ones; only the drawing of the axes is left-handed.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Lengths at or below this normalise to zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;

namespace axis {
/// World right (+X).
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
/// World up (+Y).
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
/// World forward (+Z), away from the default camera.
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
}  // namespace axis

/// The identity rotation.
inline constexpr Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

/// Rotation from Euler degrees, applied Z first, then X, then Y.
Quat FromEuler(Vec3 degrees);
/// Euler degrees of a rotation, each in [0, 360); inverse of FromEuler up to equivalent angles.
Vec3 ToEuler(Quat rotation);
/// Rotation of `degrees` about `axis` (need not be normalised; a zero axis gives identity).
Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation's local +Z in world space.
Vec3 Forward(Quat rotation);
/// The rotation's local +X in world space.
Vec3 Right(Quat rotation);
/// The rotation's local +Y in world space.
Vec3 Up(Quat rotation);

/// Rotation whose forward is `forward` and whose up lies in the plane of `forward` and `up`.
/// A zero forward gives identity; an up parallel to forward is replaced by another axis.
Quat LookRotation(Vec3 forward, Vec3 up = axis::kUp);
/// Shortest rotation taking direction `from` to direction `to`.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Unit vector of `v`, or zero when its length is at or below kNormalizeEpsilon.
Vec3 Normalize(Vec3 v);
/// Angle in degrees between two vectors, in [0, 180]; 0 when either is (near) zero.
float Angle(Vec3 a, Vec3 b);
/// Angle in degrees between two rotations, in [0, 180].
float Angle(Quat a, Quat b);

/// Moves `current` toward `target` by at most `maxDistance`, never past it.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
/// Moves a scalar toward `target` by at most `maxDelta`, never past it.
float MoveTowards(float current, float target, float maxDelta);
/// Turns `from` toward `to` by at most `maxDegrees`, never past it.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Linear interpolation with the fraction clamped to [0, 1].
float Lerp(float a, float b, float t);
/// Linear interpolation with the fraction clamped to [0, 1].
Vec3 Lerp(Vec3 a, Vec3 b, float t);
/// Spherical interpolation with the fraction clamped to [0, 1].
Quat Slerp(Quat a, Quat b, float t);

/// Vectors are equal when their squared distance is below 1e-10.
bool Approximately(Vec3 a, Vec3 b);
/// Rotations are equal when they turn by (almost) the same amount about the same axis.
bool Approximately(Quat a, Quat b);
/// Scalars are equal within a relative tolerance, as floats can promise.
bool Approximately(float a, float b);

/// Rounds to the nearest integer, ties to the even one (2.5 -> 2, 3.5 -> 4).
int RoundToInt(float value);
/// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);
/// Clamps to [0, 1].
float Clamp01(float value);

}  // namespace platform
