#include "content/facade_paint.hpp"

#include <cmath>

namespace content {
namespace {

using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

// A point this close to a plane lies on it; the cells' corners are cut in doubles, stored in floats.
constexpr float kOnPlane = 2e-3f;
// A face this square to an axis faces along it.
constexpr float kSquare = 0.999f;
// The tile's texels a side, and where its window lies in it: narrower and lower than the panes set
// on the wall, so the intact floor's panes hide it whole.
constexpr int kTileSize = 32;
constexpr Vec2 kWindowU{0.35f, 0.65f};
constexpr Vec2 kWindowV{0.42f, 0.76f};
constexpr Vec4 kWall{1.0f};
constexpr Vec4 kWindow{0.24f, 0.30f, 0.38f, 1.0f};

// The axis a face of normal `normal` is square to, or -1.
int SquareAxis(Vec3 normal) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(normal[axis]) >= kSquare) return axis;
  }
  return -1;
}

bool Near(float a, float b) { return std::abs(a - b) <= kOnPlane; }

}  // namespace

void PaintFacade(platform::Mesh& mesh, Vec3 offset, const platform::Bounds& piece, const FloorPlan& plan) {
  mesh.uvs.assign(mesh.positions.size(), kPlainUv);
  mesh.colors.assign(mesh.positions.size(), kWall);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 p = offset + mesh.positions[i];
    const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0.0f);
    const int axis = SquareAxis(n);
    const float side = axis < 0 ? 0.0f : (n[axis] > 0.0f ? piece.Max()[axis] : piece.Min()[axis]);
    if (axis < 0 || !Near(p[axis], side)) {
      mesh.colors[i] = kCutColor;
      continue;
    }
    // On the piece's box; the facade only where that is the building's outside, a wall's face.
    if (axis == 1 || !Near(std::abs(p[axis]), plan.half[axis])) continue;
    const int along = 2 - axis;
    const float pitch = axis == 2 ? plan.windowPitch.x : plan.windowPitch.y;
    mesh.uvs[i] = {(p[along] + plan.half[along]) / pitch, p.y / (2.0f * plan.half.y)};
  }
  mesh.MarkChanged();
}

std::shared_ptr<platform::Texture> FacadeTile() {
  auto tile = std::make_shared<platform::Texture>();
  tile->width = kTileSize;
  tile->height = kTileSize;
  tile->repeat = true;
  tile->pixels.reserve(static_cast<std::size_t>(kTileSize * kTileSize * 4));
  // Row r is sampled at v = (r + 0.5) / size: the first row is the floor's foot.
  for (int row = 0; row < kTileSize; ++row) {
    const float v = (static_cast<float>(row) + 0.5f) / kTileSize;
    for (int column = 0; column < kTileSize; ++column) {
      const float u = (static_cast<float>(column) + 0.5f) / kTileSize;
      const bool window = u > kWindowU.x && u < kWindowU.y && v > kWindowV.x && v < kWindowV.y;
      const Vec4 color = window ? kWindow : kWall;
      for (int c = 0; c < 4; ++c) tile->pixels.push_back(static_cast<std::uint8_t>(std::lround(255.0f * color[c])));
    }
  }
  return tile;
}

}  // namespace content
