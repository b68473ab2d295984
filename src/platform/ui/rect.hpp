#pragma once
// An axis-aligned rectangle in UI or screen units, y up.

#include "platform/core/math.hpp"

namespace platform {

struct Rect {
  /// Bottom-left corner.
  Vec2 min{0.0f};
  /// Top-right corner.
  Vec2 max{0.0f};

  /// Width and height.
  [[nodiscard]] Vec2 Size() const { return max - min; }
  /// Middle point.
  [[nodiscard]] Vec2 Center() const { return (min + max) * 0.5f; }
  /// Whether `point` lies inside or on the edge.
  [[nodiscard]] bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
  }
  /// The overlap with `other` (empty rectangles have max below min).
  [[nodiscard]] Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  /// Scaled about the origin.
  [[nodiscard]] Rect Scaled(float factor) const { return {min * factor, max * factor}; }
};

}  // namespace platform
