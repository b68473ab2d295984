/*
 * Turns draws of one shared engine into integers, reals and points; the rejection loops use a
 * varying number of draws, so an added call shifts every later result.
 */
#include "platform/core/random.hpp"

#include <cmath>
#include <limits>

namespace platform {

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Subtracting in 64 bits avoids overflow when the ends lie far apart with opposite signs.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  const std::uint32_t limit = std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % span;
  std::uint32_t r = 0;
  do r = static_cast<std::uint32_t>(m_engine()); while (r >= limit);
  return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float Random::Value() {
  // Dividing by the largest draw makes both 0 and 1 reachable.
  return static_cast<float>(static_cast<double>(m_engine()) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vec3 Random::OnUnitSphere() {
  for (;;) {
    const Vec3 p = InsideUnitSphere();
    const float len = glm::length(p);
    // Points very near the centre are redrawn, since dividing by a tiny length would magnify
    // rounding.
    if (len > 1e-3f) return p / len;
  }
}

}  // namespace platform
