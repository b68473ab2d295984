#pragma once
// The one random generator of a world. Seedable, so tests and demos replay exactly.

#include <cstdint>
#include <random>

#include "platform/core/math.hpp"

namespace platform {

class Random {
 public:
  /// A generator seeded with `seed`.
  explicit Random(std::uint32_t seed = 1) : m_engine(seed) {}

  /// Restarts the sequence from `seed`.
  void Seed(std::uint32_t seed) { m_engine.seed(seed); }
  /// Integer in [a, b): b is excluded; a when the range is empty.
  int Range(int a, int b);
  /// Real in [a, b]: both ends included; works with a > b too.
  float Range(float a, float b);
  /// Real in [0, 1], both ends included.
  float Value();
  /// Uniformly distributed point inside the unit sphere.
  Vec3 InsideUnitSphere();
  /// Uniformly distributed unit vector.
  Vec3 OnUnitSphere();

 private:
  std::mt19937 m_engine;
};

}  // namespace platform
