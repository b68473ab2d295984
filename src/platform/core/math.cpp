/*
 * Rotation, direction and interpolation helpers that take and return degrees and turn to radians
 * only inside. Normalize underlies the direction functions: it makes a near-zero vector exactly
 * zero, so callers can compare with Vec3(0) and return the identity instead of dividing by almost
 * nothing. RotateTowards joins Angle and Slerp, and the quaternion Approximately rests on Angle
 * too, so a change to Angle's cutoff reaches both. No function keeps state between calls.
 */
#include "platform/core/math.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kDegToRad = 0.017453292519943295f;

}  // namespace

Quat AngleAxis(float degrees, Vec3 axisIn) {
  const Vec3 n = Normalize(axisIn);
  if (n == Vec3(0.0f)) return kIdentity;
  return glm::angleAxis(degrees * kDegToRad, n);
}

Quat FromEuler(Vec3 degrees) {
  const Quat qx = glm::angleAxis(degrees.x * kDegToRad, axis::kRight);
  const Quat qy = glm::angleAxis(degrees.y * kDegToRad, axis::kUp);
  const Quat qz = glm::angleAxis(degrees.z * kDegToRad, axis::kForward);
  // The rightmost factor acts first. ToEuler reads its angles from the matrix of this exact
  // product, so the two must change together.
  return glm::normalize(qy * qx * qz);
}

Vec3 ToEuler(Quat rotation) {
  // With R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] = sin y cos x, R[2][2] = cos y cos x,
  // R[1][0] = cos x sin z, R[1][1] = cos x cos z (row, column). glm stores columns first.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  auto at = [&m](int row, int col) { return m[col][row]; };
  // Rounding can push the element just past 1, where asin would return NaN.
  const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  // The limit lies about 0.26 degrees short of a right angle. Beyond it cos x, a factor of both
  // atan2 arguments, is too small to give reliable angles.
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Gimbal lock: only y +- z is defined; put it all in y.
    y = std::atan2(-at(2, 0), at(0, 0));
  }
  // asin and atan2 give signed angles, so an x of -30 comes out as 330.
  return {WrapDegrees(x * kRadToDeg), WrapDegrees(y * kRadToDeg), WrapDegrees(z * kRadToDeg)};
}

Vec3 Forward(Quat rotation) { return rotation * axis::kForward; }
Vec3 Right(Quat rotation) { return rotation * axis::kRight; }
Vec3 Up(Quat rotation) { return rotation * axis::kUp; }

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalize(forward);
  if (z == Vec3(0.0f)) return kIdentity;
  Vec3 x = Normalize(glm::cross(up, z));
  if (x == Vec3(0.0f)) {
    // Up is parallel to forward: any perpendicular right will do, pick a stable one.
    x = Normalize(glm::cross(std::abs(z.y) < 0.9f ? axis::kUp : axis::kForward, z));
  }
  // Rebuilt from two perpendicular unit vectors, so the basis is orthonormal even when the given
  // up was tilted.
  const Vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalize(from);
  const Vec3 b = Normalize(to);
  if (a == Vec3(0.0f) || b == Vec3(0.0f)) return kIdentity;
  const float d = glm::dot(a, b);
  // For opposite directions both the cross product and 1 + d vanish, so the general formula has no
  // axis left; a half turn about any perpendicular does the job.
  if (d < -0.999999f) {
    Vec3 ortho = glm::cross(axis::kRight, a);
    if (glm::dot(ortho, ortho) < 1e-6f) ortho = glm::cross(axis::kUp, a);
    return glm::angleAxis(180.0f * kDegToRad, glm::normalize(ortho));
  }
  const Vec3 c = glm::cross(a, b);
  // This is twice the cosine of the half angle times the wanted quaternion. At 90 degrees d is 0
  // and c has length 1, so w normalises to 0.707, the cosine of 45.
  return glm::normalize(Quat(1.0f + d, c.x, c.y, c.z));
}

Vec3 Normalize(Vec3 v) {
  const float len = glm::length(v);
  return len > kNormalizeEpsilon ? v / len : Vec3(0.0f);
}

float Angle(Vec3 a, Vec3 b) {
  const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denominator < 1e-15f) return 0.0f;
  return std::acos(std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)) * kRadToDeg;
}

float Angle(Quat a, Quat b) {
  // q and -q are the same rotation, hence the absolute value.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  // Rotations closer than about 0.16 degrees count as 0 apart.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const Vec3 delta = target - current;
  const float dist = glm::length(delta);
  // The zero test matters when maxDistance is negative: without it the division below would be by
  // zero.
  if (dist <= maxDistance || dist == 0.0f) return target;
  return current + delta / dist * maxDistance;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // A limit of 30 over an angle of 90 gives a third of the way; Slerp clamps larger fractions to
  // 1.
  return Slerp(from, to, maxDegrees / angle);
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

Quat Slerp(Quat a, Quat b, float t) {
  const float f = Clamp01(t);
  // Returns b untouched, so an arrival is exact.
  if (f >= 1.0f) return b;
  // glm's slerp already takes the short way round.
  return glm::normalize(glm::slerp(a, b, f));
}

bool Approximately(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

bool Approximately(Quat a, Quat b) { return Angle(a, b) < 1e-3f; }

bool Approximately(float a, float b) {
  const float scale = std::max({1e-6f * std::max(std::abs(a), std::abs(b)),
                                std::numeric_limits<float>::epsilon() * 8.0f});
  return std::abs(a - b) < scale;
}

int RoundToInt(float value) {
  const float floorValue = std::floor(value);
  const float frac = value - floorValue;
  auto result = static_cast<long long>(floorValue);
  // -2.5 has floor -3 and fraction 0.5; -3 is odd, so the result is -2.
  if (frac > 0.5f || (frac == 0.5f && (result % 2 != 0))) ++result;
  return static_cast<int>(result);
}

float WrapDegrees(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input: -450 leaves -90, which becomes 270.
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;  // fmod of a tiny negative can round up to 360
  return r;
}

}  // namespace platform
