#pragma once
// Pre-fracturing: a box (a floor slab, a wall panel) cut into convex Voronoi cells, the pieces
// a floor breaks into. The same box, count and seed always give the same cells.

#include <cstdint>
#include <vector>

#include "platform/geometry/mesh.hpp"

namespace content {

/// One cell cut out of a box.
struct Fragment {
  /// The cell's centroid, in the box's space.
  platform::Vec3 center{0.0f};
  /// The cell's volume.
  float volume = 0.0f;
  /// The cell, flat-shaded, with positions relative to `center`.
  platform::Mesh mesh;
};

/// Cuts `box` into `count` cells that fill it exactly; throws std::invalid_argument when the box
/// has no volume or `count` is below 1.
std::vector<Fragment> FractureBox(const platform::Bounds& box, int count, std::uint32_t seed);

}  // namespace content
