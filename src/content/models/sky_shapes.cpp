/*
 * Builds meshes out of plain vertex and index lists. The ring, the spiral and the lathe lay down
 * rows of vertices through AddVertex, then join neighbouring rows with AddFacing, which settles
 * each triangle's winding from the side it should face. The lumpy sphere and the cloud instead
 * start from ready-made solids and rework their positions or colours. Finished comes last in each
 * builder, once the arrays have stopped changing.
 */
#include "content/models/sky_shapes.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/models/shape_kit.hpp"
#include "platform/core/random.hpp"
#include "platform/render/primitive_meshes.hpp"

namespace content {
namespace {

using platform::Mesh;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

constexpr float kTau = 6.2831853f;
// Flat shapes face the game camera, which looks along +Z.
constexpr Vec3 kTowardCamera{0.0f, 0.0f, -1.0f};

// Pushes to all four arrays at once so that they stay the same length, and returns the new
// vertex's index for the triangles that will use it.
std::uint32_t AddVertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 uv, Vec4 color) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(uv);
  mesh.colors.push_back(color);
  return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

// Adds a triangle wound so that it faces along `outward`.
void AddFacing(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
  // The cross product gives the normal of the order a, b, c; if it points away from `outward`,
  // swapping b and c turns the triangle round. Callers can thus list corners in either order.
  const Vec3 n = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
  if (glm::dot(n, outward) >= 0.0f) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  } else {
    mesh.indices.insert(mesh.indices.end(), {a, c, b});
  }
}

Vec3 Around(float angle) { return {std::cos(angle), std::sin(angle), 0.0f}; }

std::shared_ptr<Mesh> Finished(std::shared_ptr<Mesh> mesh) {
  mesh->MarkChanged();
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> MakeRingMesh(float inner, float outer, int segments, Vec4 innerColor, Vec4 outerColor) {
  auto mesh = std::make_shared<Mesh>();
  // Fewer than three segments would enclose no area.
  segments = std::max(segments, 3);
  // Runs one step past the last segment: the final pair lies on the first one but has u = 1, so
  // the texture does not run backwards across the closing segment.
  for (int i = 0; i <= segments; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    const Vec3 dir = Around(kTau * u);
    AddVertex(*mesh, dir * inner, kTowardCamera, {u, 0.0f}, innerColor);
    AddVertex(*mesh, dir * outer, kTowardCamera, {u, 1.0f}, outerColor);
  }
  for (int i = 0; i < segments; ++i) {
    // Inner and outer vertices alternate, so segment 1 uses 2 and 3 at its start and 4 and 5 at
    // its end.
    const auto in0 = static_cast<std::uint32_t>(2 * i);
    const std::uint32_t out0 = in0 + 1, in1 = in0 + 2, out1 = in0 + 3;
    AddFacing(*mesh, in0, out0, out1, kTowardCamera);
    // With `inner` at 0 both inner corners sit at the centre and this triangle would have no area.
    if (inner > 0.0f) AddFacing(*mesh, in0, out1, in1, kTowardCamera);
  }
  return Finished(std::move(mesh));
}

// Each arm is a strip of vertex pairs set half a width to either side of a curve whose radius and
// angle both grow with t. The sine that shapes the width is held at 0 or above because at t = 1
// rounding can take it just below, and a fractional power of a negative number is not a number.
std::shared_ptr<Mesh> MakeSpiralMesh(int arms, float inner, float outer, float turns, float width, Vec4 innerColor,
                                     Vec4 outerColor) {
  constexpr int kSteps = 48;
  auto mesh = std::make_shared<Mesh>();
  for (int arm = 0; arm < arms; ++arm) {
    // Indices count over the whole mesh, so each arm starts from the vertices already there.
    const auto first = static_cast<std::uint32_t>(mesh->positions.size());
    for (int j = 0; j <= kSteps; ++j) {
      const float t = static_cast<float>(j) / kSteps;
      const float radius = platform::Lerp(inner, outer, t);
      // Arms start evenly spaced, three of them at 0, 1/3 and 2/3 of a turn, and then wind by the
      // same amount.
      const Vec3 dir = Around(kTau * (static_cast<float>(arm) / static_cast<float>(arms) + turns * t));
      // Widest in the middle, pointed at both ends.
      const float half = 0.5f * width * std::pow(std::max(std::sin(glm::pi<float>() * t), 0.0f), 0.6f);
      Vec4 color = glm::mix(innerColor, outerColor, t);
      // Fades on top of the colour mix, so the tip is fully transparent whatever alpha
      // `outerColor` has.
      color.a *= 1.0f - t;
      AddVertex(*mesh, dir * (radius - half), kTowardCamera, {t, 0.0f}, color);
      AddVertex(*mesh, dir * (radius + half), kTowardCamera, {t, 1.0f}, color);
    }
    for (int j = 0; j < kSteps; ++j) {
      const std::uint32_t a = first + static_cast<std::uint32_t>(2 * j);
      // The arm's two edges meet at its ends, where half of each end quad would have no area.
      if (j > 0) AddFacing(*mesh, a, a + 1, a + 3, kTowardCamera);
      if (j < kSteps - 1) AddFacing(*mesh, a, a + 3, a + 2, kTowardCamera);
    }
  }
  return Finished(std::move(mesh));
}

std::shared_ptr<Mesh> MakeLatheMesh(const std::vector<Vec2>& profile, int segments, const LathePaint& paint) {
  auto mesh = std::make_shared<Mesh>();
  segments = std::max(segments, 3);
  const auto rings = static_cast<int>(profile.size());
  // One more than `segments`, as the first column is repeated at the end with a turn of 1.
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int k = 0; k < rings; ++k) {
    // The profile's slope here, turned a quarter outward, is the normal in the profile's plane.
    const Vec2 along = profile[static_cast<std::size_t>(std::min(k + 1, rings - 1))] -
                       profile[static_cast<std::size_t>(std::max(k - 1, 0))];
    // A profile going straight up, (0, 1), gives (1, 0), straight out; one flaring at (1, 1) gives
    // out and down. This holds only for points listed lowest first. Points that coincide have no
    // slope and take the horizontal normal.
    const Vec2 out = glm::length(along) > 1e-6f ? glm::normalize(Vec2(along.y, -along.x)) : Vec2(1.0f, 0.0f);
    const Vec2 point = profile[static_cast<std::size_t>(k)];
    for (int i = 0; i <= segments; ++i) {
      const float turn = static_cast<float>(i) / static_cast<float>(segments);
      const Vec3 radial(std::cos(kTau * turn), 0.0f, std::sin(kTau * turn));
      AddVertex(*mesh, radial * point.x + Vec3(0.0f, point.y, 0.0f), radial * out.x + Vec3(0.0f, out.y, 0.0f),
                {turn, static_cast<float>(k) / static_cast<float>(std::max(rings - 1, 1))}, paint(turn, point.y));
    }
  }
  for (int k = 0; k + 1 < rings; ++k) {
    for (int i = 0; i < segments; ++i) {
      const std::uint32_t a = static_cast<std::uint32_t>(k) * row + static_cast<std::uint32_t>(i);
      const std::uint32_t b = a + row;
      // The sum of two opposite corners points the same way as their middle, and only the
      // direction matters; dropping its height leaves the way out from the axis.
      const Vec3 outward = mesh->positions[a] + mesh->positions[b + 1];
      const Vec3 radial(outward.x, 0.0f, outward.z);
      AddFacing(*mesh, a, a + 1, b + 1, radial);
      AddFacing(*mesh, a, b + 1, b, radial);
    }
  }
  return Finished(std::move(mesh));
}

// Moves each vertex of a sphere along its normal. The bump averages three sines and so stays
// within -1 and 1: radius 2 with lumpiness 0.1 gives distances from 1.8 to 2.2.
std::shared_ptr<Mesh> MakeLumpySphereMesh(float radius, float lumpiness, int segments) {
  std::shared_ptr<Mesh> mesh = platform::MakeSphereMesh(radius, segments);
  for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
    // A smooth bump of the direction alone, so the vertices the seam doubles stay together.
    const Vec3 n = mesh->normals[i];
    const float bump = (std::sin(5.0f * n.x + 1.3f) + std::sin(4.3f * n.y + 0.7f) + std::sin(4.7f * n.z + 2.1f)) / 3.0f;
    mesh->positions[i] = n * radius * (1.0f + lumpiness * bump);
  }
  // Must follow the loop, which reads the sphere's own normals as directions.
  mesh->RecalculateNormals();
  return Finished(std::move(mesh));
}

std::shared_ptr<Mesh> MakeCloudMesh(Vec3 extents, std::uint32_t seed, Vec3 color) {
  // The layout depends on the order of the draws as well as on the seed: one draw more or less
  // changes every puff after it.
  platform::Random random(seed);
  // Puffs are sized by the shorter side, which must be above 0. Half-sizes of 16 by 10 give a puff
  // of 4.5, hence 4 across and 3 deep.
  const float puff = 0.45f * std::min(extents.x, extents.z);
  const int across = std::max(2, static_cast<int>(std::ceil(extents.x / puff)));
  const int deep = std::max(1, static_cast<int>(std::ceil(extents.z / puff)));
  // Spreads n centres evenly, keeping the outer ones `margin` inside the edge: for a half-size of
  // 16 and a margin of 4.5 they run from -11.5 to 11.5. A single one goes in the middle, where the
  // division would be by 0.
  const auto spot = [](float half, float margin, int i, int n) {
    return n == 1 ? 0.0f : platform::Lerp(-half + margin, half - margin, static_cast<float>(i) / static_cast<float>(n - 1));
  };
  std::vector<Solid> puffs;
  // A broad lower layer of puffs and a smaller, patchy one heaped on it.
  for (const bool upper : {false, true}) {
    for (int i = 0; i < across; ++i) {
      for (int k = 0; k < deep; ++k) {
        if (upper && random.Value() < 0.4f) continue;
        const float radius = puff * random.Range(0.9f, 1.4f) * (upper ? 0.8f : 1.0f);
        // Braces evaluate their values from left to right, which fixes the order of these three
        // draws.
        const Vec3 centre{spot(extents.x, puff, i, across) + random.Range(-0.3f, 0.3f) * puff,
                          extents.y * (upper ? 0.35f : -0.15f) + random.Range(-0.1f, 0.1f) * extents.y,
                          spot(extents.z, puff, k, deep) + random.Range(-0.3f, 0.3f) * puff};
        puffs.push_back(Ball(centre, {radius, std::min(0.65f * radius, extents.y), radius}, color));
      }
    }
  }
  std::shared_ptr<Mesh> mesh = MergeSolids(puffs);
  for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
    // Brightness goes from 0.6 where the surface faces down, through 0.8 at the sides, to 1 on
    // top.
    const float shade = 0.6f + 0.4f * (0.5f + 0.5f * mesh->normals[i].y);
    mesh->colors[i] = Vec4(color * shade, 1.0f);
  }
  return Finished(std::move(mesh));
}

}  // namespace content
