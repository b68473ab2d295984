#pragma once
// What the black holes share: the growth of a hole toward its full size and the pull that draws
// debris toward a hole's centre.

#include <cmath>

#include "platform/core/math.hpp"

namespace traps {

/// One frame's growth of a radius toward `max` by `step`, landing on `max` when that is nearer.
inline float GrowStep(float radius, float max, float step) {
  if (std::abs(max - radius) <= step) return max;
  return radius + (max > radius ? step : -step);
}

/// Pulls a fragment toward `centre`: its velocity changes as an acceleration of `acceleration`
/// over one physics step of `step` seconds would change it.
struct PullToward {
  /// The point pulled toward.
  platform::Vec3 centre{0.0f};
  /// The pull, units per second squared.
  float acceleration = 0.0f;
  /// The physics step, seconds.
  float step = 0.0f;

  /// Changes `velocity` of a fragment at `position`.
  void operator()(platform::Vec3 position, platform::Vec3& velocity) const {
    velocity += platform::Normalize(centre - position) * (acceleration * step);
  }
};

}  // namespace traps
