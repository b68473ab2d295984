#include "content/facade_paint.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace content {
namespace {

using platform::Vec2;
using platform::Vec3;

// A punched block 9 x 5 with floors 3.2 high: with windows about 2.5 apart, three windows 3.0
// apart on its long walls and two 2.5 apart on its short ones.
BuildingLayout Block() {
  BuildingLayout building;
  building.footprint = {9.0f, 5.0f};
  building.floors = 3;
  building.floorHeight = 3.2f;
  building.facade = FacadeStyle::kPunched;
  building.seed = 7;
  return building;
}

enum class Face { kFacade, kInside, kCut };

// What a corner of a face of normal `n` at floor-space point `p` of `piece` is, worked out from
// the block's own sizes.
Face Classify(Vec3 p, Vec3 n, const platform::Bounds& piece) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(n[axis]) < 0.999f) continue;
    const float side = n[axis] > 0.0f ? piece.Max()[axis] : piece.Min()[axis];
    if (std::abs(p[axis] - side) > 1e-3f) return Face::kCut;
    const float outline = axis == 0 ? 4.5f : 2.5f;
    return axis != 1 && std::abs(std::abs(p[axis]) - outline) < 1e-3f ? Face::kFacade : Face::kInside;
  }
  return Face::kCut;
}

Vec2 ExpectedFacadeUv(Vec3 p, Vec3 n) {
  const Vec2 along = std::abs(n.z) > 0.5f ? Vec2(p.x + 4.5f, 3.0f) : Vec2(p.z + 2.5f, 2.5f);
  return {along.x / along.y, p.y / 3.2f};
}

// Each fragment wears the facade where it kept the wall's outside, so the windows run on across
// the cuts, and bare concrete on the faces the cuts made; the intact pieces wear the same facade.
TEST(FacadePaintTest, FragmentsCarryTheFacadeOnTheirOutsideAndConcreteOnTheirCuts) {
  const BuildingLayout block = Block();
  for (const int floor : {0, 2}) {
    SCOPED_TRACE("floor " + std::to_string(floor));
    const FloorPlan plan = PlanFloor(block, floor);
    int seen[3] = {0, 0, 0};
    const auto check = [&](const platform::Mesh& mesh, Vec3 offset, const platform::Bounds& piece) {
      ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
      ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
      for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 p = offset + mesh.positions[i];
        const Face face = Classify(p, mesh.normals[i], piece);
        ++seen[static_cast<int>(face)];
        const Vec2 uv = face == Face::kFacade ? ExpectedFacadeUv(p, mesh.normals[i]) : kPlainUv;
        EXPECT_NEAR(mesh.uvs[i].x, uv.x, 1e-3f);
        EXPECT_NEAR(mesh.uvs[i].y, uv.y, 1e-3f);
        EXPECT_EQ(mesh.colors[i], face == Face::kCut ? kCutColor : platform::Vec4(1.0f));
      }
    };
    for (const FloorPiece& piece : plan.pieces) check(piece.mesh, piece.box.center, piece.box);
    EXPECT_EQ(seen[static_cast<int>(Face::kCut)], 0) << "an intact piece has no cuts";
    for (const FloorFragment& fragment : FractureFloor(plan, FloorSeed(block, floor))) {
      check(fragment.cell.mesh, fragment.cell.center, plan.pieces[static_cast<std::size_t>(fragment.piece)].box);
    }
    EXPECT_GT(seen[static_cast<int>(Face::kFacade)], 0);
    EXPECT_GT(seen[static_cast<int>(Face::kInside)], 0);
    EXPECT_GT(seen[static_cast<int>(Face::kCut)], 0);
  }
}

// The tile is wall with one window in it, and tiles along the wall.
TEST(FacadePaintTest, TheTileIsWallWithOneDarkWindow) {
  const auto tile = FacadeTile();
  ASSERT_EQ(tile->pixels.size(), static_cast<std::size_t>(tile->width * tile->height * 4));
  EXPECT_TRUE(tile->repeat);
  const auto red = [&](Vec2 uv) {
    const int column = static_cast<int>(uv.x * static_cast<float>(tile->width));
    const int row = static_cast<int>(uv.y * static_cast<float>(tile->height));
    return tile->pixels[static_cast<std::size_t>((row * tile->width + column) * 4)];
  };
  EXPECT_EQ(red(kPlainUv), 255) << "the plain point is wall";
  EXPECT_EQ(red({0.05f, 0.6f}), 255) << "wall beside the window";
  EXPECT_LT(red({0.5f, 0.6f}), 128) << "the window, in the middle of the tile above the sill";
  EXPECT_EQ(red({0.5f, 0.1f}), 255) << "wall below the sill";
}

}  // namespace
}  // namespace content
