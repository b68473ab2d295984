#pragma once
// Pre-fracturing: a box (a floor slab, a wall panel) cut into convex Voronoi cells, the pieces
// a floor breaks into. The same box, count and seed always give the same cells.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geometry/mesh.hpp"

namespace voro {
class container;
}  // namespace voro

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

/// Cuts boxes into cells, keeping the grid it sorts a box's seed points into for the next box of
/// the same place, size and count: setting a grid up costs more than cutting the few cells in it,
/// and the floors of a building repeat the same boxes. A kept grid gives the very cells a new one
/// would. One thread at a time.
class BoxFracturer {
 public:
  BoxFracturer();
  BoxFracturer(const BoxFracturer&) = delete;
  BoxFracturer& operator=(const BoxFracturer&) = delete;
  ~BoxFracturer();

  /// Cuts `box` into `count` cells that fill it exactly; throws std::invalid_argument when the box
  /// has no volume or `count` is below 1.
  std::vector<Fragment> Cut(const platform::Bounds& box, int count, std::uint32_t seed);

 private:
  struct Grid;
  // The grid for `box` and `count`, emptied of earlier points.
  voro::container& GridFor(const platform::Bounds& box, int count);

  std::vector<Grid> m_grids;
};

/// Cuts `box` into `count` cells that fill it exactly, on a grid of its own; throws
/// std::invalid_argument when the box has no volume or `count` is below 1.
std::vector<Fragment> FractureBox(const platform::Bounds& box, int count, std::uint32_t seed);

}  // namespace content
