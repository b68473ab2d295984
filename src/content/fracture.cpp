/*
 * Turns a box into Voronoi cells with flat-shaded meshes. Cut checks its input, gets an empty
 * voro++ container from GridFor, fills it with the points of SeedPoints and passes each computed
 * cell to MakeFragment. The containers are kept in m_grids between calls, so the points of one cut
 * must be cleared before the next. The randomness comes from the seed alone, and a fragment's
 * index is that of its seed point.
 */
#include "content/fracture.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <voro++/voro++.hh>

#include "platform/core/random.hpp"

namespace content {
namespace {

using platform::Vec3;

// Candidates drawn per seed point: more gives evener cells, fewer more ragged ones.
constexpr int kCandidates = 6;
// Seed points keep this fraction of the box's size off its faces, where voro++ would drop them.
constexpr float kInset = 1e-3f;
// voro++ sorts the points into blocks; a handful per block keeps its neighbour search short.
constexpr float kPointsPerBlock = 5.0f;
// Faces whose doubled area is below this are slivers of rounding, not surface.
constexpr double kMinFaceArea = 1e-12;

std::vector<Vec3> SeedPoints(const platform::Bounds& box, int count, std::uint32_t seed) {
  // Best-candidate sampling: each point is the candidate farthest from those placed before it,
  // which spreads the cells evenly without the look of a grid.
  platform::Random random(seed);
  // A side from 0 to 10 gives points from 0.01 to 9.99.
  const Vec3 lo = box.Min() + box.Size() * kInset;
  const Vec3 hi = box.Max() - box.Size() * kInset;
  std::vector<Vec3> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Vec3 best{0.0f};
    // Distances are squared, so any candidate beats -1. For the first point all candidates tie at
    // the largest float and the first drawn wins.
    float bestDistance = -1.0f;
    for (int c = 0; c < kCandidates; ++c) {
      // Braces fix the order of the draws as x, y, z; in a call's parentheses the order would be
      // unspecified and one seed could give different cells.
      const Vec3 candidate{random.Range(lo.x, hi.x), random.Range(lo.y, hi.y), random.Range(lo.z, hi.z)};
      float nearest = std::numeric_limits<float>::max();
      for (const Vec3& point : points) nearest = std::min(nearest, glm::dot(point - candidate, point - candidate));
      if (nearest > bestDistance) {
        best = candidate;
        bestDistance = nearest;
      }
    }
    points.push_back(best);
  }
  return points;
}

// Needs `count` of at least 1, or the clamp's bounds would cross. A side thinner than a block
// still gets one.
int Blocks(float size, float blockEdge, int count) {
  return std::clamp(static_cast<int>(std::ceil(size / blockEdge)), 1, count);
}

// `x`, `y`, `z` is the cell's seed point: voro++ gives the centroid relative to it, while the
// corners come out already shifted by it. Corners are made relative to the centroid in doubles and
// narrowed to floats only afterwards, which keeps small cells precise far from the origin.
Fragment MakeFragment(voro::voronoicell& cell, double x, double y, double z) {
  std::vector<double> corners;
  cell.vertices(x, y, z, corners);
  std::vector<int> faces;
  cell.face_vertices(faces);
  double cx = 0.0, cy = 0.0, cz = 0.0;
  cell.centroid(cx, cy, cz);
  const glm::dvec3 center{x + cx, y + cy, z + cz};

  Fragment fragment;
  fragment.center = Vec3(center);
  fragment.volume = static_cast<float>(cell.volume());
  platform::Mesh& mesh = fragment.mesh;
  std::vector<glm::dvec3> polygon;
  // face_vertices lists each face as its corner count followed by the corners' indices.
  for (std::size_t i = 0; i < faces.size(); i += static_cast<std::size_t>(faces[i]) + 1) {
    // A list starting 4, 0, 2, 6, 5, 3 has a quad at i = 0 and a triangle at i = 5.
    const auto n = static_cast<std::size_t>(faces[i]);
    polygon.clear();
    for (std::size_t k = 0; k < n; ++k) {
      const auto v = static_cast<std::size_t>(faces[i + 1 + k]) * 3;
      polygon.emplace_back(glm::dvec3{corners[v], corners[v + 1], corners[v + 2]} - center);
    }
    // The cross products of successive corners add up to a normal as long as twice the face's
    // area, wherever the origin lies.
    glm::dvec3 normal{0.0};
    glm::dvec3 middle{0.0};
    for (std::size_t k = 0; k < n; ++k) {
      normal += glm::cross(polygon[k], polygon[(k + 1) % n]);
      middle += polygon[k];
    }
    // Skipped before normalizing, which would divide by a length near zero.
    if (glm::length(normal) < kMinFaceArea) continue;
    // The cell is convex around its centroid, so an outward face points away from it.
    if (glm::dot(normal, middle) < 0.0) {
      std::reverse(polygon.begin(), polygon.end());
      normal = -normal;
    }
    const Vec3 faceNormal = Vec3(glm::normalize(normal));
    // Corners are not shared between faces, so each keeps its own flat normal, and PaintFacade can
    // paint a cut apart from the wall beside it.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const glm::dvec3& corner : polygon) {
      mesh.positions.emplace_back(corner);
      mesh.normals.push_back(faceNormal);
    }
    // A fan from the first corner, enough for a convex face: five corners give 0-1-2, 0-2-3 and
    // 0-3-4.
    for (std::uint32_t k = 1; k + 1 < n; ++k) {
      mesh.indices.insert(mesh.indices.end(), {first, first + k, first + k + 1});
    }
  }
  mesh.MarkChanged();
  return fragment;
}

std::string SizeText(Vec3 size) {
  std::ostringstream out;
  out << size.x << " x " << size.y << " x " << size.z;
  return out.str();
}

}  // namespace

struct BoxFracturer::Grid {
  Vec3 lo;
  Vec3 hi;
  int count;
  std::unique_ptr<voro::container> container;
};

// Defined here, as the destructor, because Grid is incomplete in the header.
BoxFracturer::BoxFracturer() = default;

BoxFracturer::~BoxFracturer() = default;

// Matches the corners exactly, and the count too, since it sets the number of blocks. The
// container lives on the heap, so the reference survives growth of m_grids.
voro::container& BoxFracturer::GridFor(const platform::Bounds& box, int count) {
  const Vec3 lo = box.Min();
  const Vec3 hi = box.Max();
  for (Grid& grid : m_grids) {
    if (grid.lo == lo && grid.hi == hi && grid.count == count) {
      grid.container->clear();
      return *grid.container;
    }
  }
  const Vec3 size = box.Size();
  // For 10 x 0.3 x 8 and a count of 10, two blocks share a volume of 24, so the edge is about 2.29
  // and the grid 5 x 1 x 4.
  const float blockEdge =
      std::cbrt(size.x * size.y * size.z / std::max(1.0f, static_cast<float>(count) / kPointsPerBlock));
  auto container = std::make_unique<voro::container>(lo.x, hi.x, lo.y, hi.y, lo.z, hi.z, Blocks(size.x, blockEdge, count),
                                                     Blocks(size.y, blockEdge, count), Blocks(size.z, blockEdge, count),
                                                     false, false, false, 8);
  return *m_grids.emplace_back(Grid{lo, hi, count, std::move(container)}).container;
}

std::vector<Fragment> BoxFracturer::Cut(const platform::Bounds& box, int count, std::uint32_t seed) {
  const Vec3 size = box.Size();
  const Vec3 lo = box.Min();
  const Vec3 hi = box.Max();
  for (int axis = 0; axis < 3; ++axis) {
    // Written as a negation so that a NaN size fails as well.
    if (!(size[axis] > 0.0f) || !std::isfinite(lo[axis]) || !std::isfinite(hi[axis])) {
      throw std::invalid_argument("cannot fracture a box of size " + SizeText(size) +
                                  ": every side must be positive and finite");
    }
  }
  if (count < 1) {
    throw std::invalid_argument("cannot fracture a box into " + std::to_string(count) +
                                " fragments: the count must be at least 1");
  }

  voro::container& container = GridFor(box, count);
  const std::vector<Vec3> points = SeedPoints(box, count, seed);
  for (std::size_t i = 0; i < points.size(); ++i) {
    container.put(static_cast<int>(i), points[i].x, points[i].y, points[i].z);
  }

  // Sized up front because voro++ visits the points block by block; the id given to put leads each
  // cell back to its slot.
  std::vector<Fragment> fragments(points.size());
  std::size_t computed = 0;
  voro::voronoicell cell;
  voro::c_loop_all loop(container);
  if (loop.start()) {
    do {
      if (!container.compute_cell(cell, loop)) continue;
      double x = 0.0, y = 0.0, z = 0.0;
      loop.pos(x, y, z);
      fragments[static_cast<std::size_t>(loop.pid())] = MakeFragment(cell, x, y, z);
      ++computed;
    } while (loop.inc());
  }
  // A point that put dropped or a cell that could not be computed would otherwise leave an empty
  // fragment in the result.
  if (computed != points.size()) throw std::runtime_error("fracture: voro++ left cells of the box uncut");
  return fragments;
}

std::vector<Fragment> FractureBox(const platform::Bounds& box, int count, std::uint32_t seed) {
  return BoxFracturer().Cut(box, count, seed);
}

}  // namespace content
