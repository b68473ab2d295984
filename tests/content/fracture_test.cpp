#include "content/fracture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "content/mesh_checks.hpp"

namespace content {
namespace {

using platform::Bounds;
using platform::Vec3;

struct BoxCase {
  const char* what;
  Bounds box;
  int count;
};

// The shapes floors are cut from: thin slabs, wall panels, and the odd chunky block.
const BoxCase kBoxes[] = {
    {"floor slab", {{-50, 0.15f, 12}, {6, 0.15f, 5}}, 24},
    {"wall panel", {{3, 1.7f, -4.9f}, {6, 1.35f, 0.12f}}, 8},
    {"cube in one piece", {{0, 0, 0}, {1, 1, 1}}, 1},
    {"largest count", {{10, 3, 10}, {10, 0.2f, 9}}, 40},
};

TEST(FractureTest, CellsTileTheBoxWithClosedOutwardMeshes) {
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.what);
    const std::vector<Fragment> cells = FractureBox(c.box, c.count, 11);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.count));
    const Vec3 size = c.box.Size();
    const float boxVolume = size.x * size.y * size.z;
    // Vertices may sit on the faces; allow float rounding there.
    const Bounds slack{c.box.center, c.box.extents + Vec3(1e-4f)};
    float total = 0.0f;
    for (const Fragment& cell : cells) {
      total += cell.volume;
      EXPECT_GT(cell.volume, 0.0f);
      EXPECT_TRUE(c.box.Contains(cell.center));
      for (const Vec3& p : cell.mesh.positions) ASSERT_TRUE(slack.Contains(cell.center + p));
      // The mesh encloses what the cell claims: catches inward faces and missing ones.
      EXPECT_NEAR(test_support::EnclosedVolume(cell.mesh), cell.volume, cell.volume * 1e-3f);
      test_support::ExpectFlatOutwardNormals(cell.mesh);
      // Positions are about the centroid, so the mesh's bounds straddle the origin.
      EXPECT_TRUE(cell.mesh.GetBounds().Contains(Vec3(0.0f)));
    }
    EXPECT_NEAR(total, boxVolume, boxVolume * 0.01f);
  }
}

TEST(FractureTest, SameSeedGivesTheSameCellsAndAnotherSeedOthers) {
  const Bounds slab{{0, 0, 0}, {5, 0.15f, 4}};
  const std::vector<Fragment> first = FractureBox(slab, 16, 5);
  const std::vector<Fragment> again = FractureBox(slab, 16, 5);
  const std::vector<Fragment> other = FractureBox(slab, 16, 6);
  ASSERT_EQ(first.size(), again.size());
  bool differs = false;
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].center, again[i].center);
    EXPECT_EQ(first[i].mesh.positions, again[i].mesh.positions);
    EXPECT_EQ(first[i].mesh.indices, again[i].mesh.indices);
    differs = differs || first[i].center != other[i].center;
  }
  EXPECT_TRUE(differs);
}

// A fracturer keeps each box's grid for the next cut of the same box: the cells must come out as
// a grid of their own gives them, whatever was cut in it before and in between.
TEST(FractureTest, AKeptGridCutsTheCellsANewGridCuts) {
  const Bounds slab{{0, 0.15f, 0}, {5, 0.15f, 4}};
  const Bounds wall{{0, 1.7f, -3.9f}, {5, 1.35f, 0.12f}};
  const struct {
    const char* what;
    Bounds box;
    int count;
    std::uint32_t seed;
  } cuts[] = {
      {"slab, first", slab, 16, 5},
      {"slab again, the next floor's seed", slab, 16, 6},
      {"a wall in between", wall, 6, 6},
      {"slab, fewer cells", slab, 9, 7},
      {"slab, the first count again", slab, 16, 8},
      {"wall again", wall, 6, 9},
      {"slab moved up a floor", {{0, 3.15f, 0}, {5, 0.15f, 4}}, 16, 10},
  };
  BoxFracturer fracturer;
  for (const auto& c : cuts) {
    SCOPED_TRACE(c.what);
    const std::vector<Fragment> kept = fracturer.Cut(c.box, c.count, c.seed);
    const std::vector<Fragment> fresh = FractureBox(c.box, c.count, c.seed);
    ASSERT_EQ(kept.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
      EXPECT_EQ(kept[i].center, fresh[i].center);
      EXPECT_EQ(kept[i].volume, fresh[i].volume);
      EXPECT_EQ(kept[i].mesh.positions, fresh[i].mesh.positions);
      EXPECT_EQ(kept[i].mesh.normals, fresh[i].mesh.normals);
      EXPECT_EQ(kept[i].mesh.indices, fresh[i].mesh.indices);
    }
  }
}

TEST(FractureTest, RefusesBoxesWithoutVolumeAndCountsBelowOne) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    Bounds box;
    int count;
    const char* says;
  } cases[] = {
      {"flat box", {{0, 0, 0}, {2, 0, 2}}, 8, "size 4 x 0 x 4"},
      {"inside-out box", {{0, 0, 0}, {2, -1, 2}}, 8, "every side must be positive"},
      {"box of NaN", {{0, 0, 0}, {nan, 1, 1}}, 8, "every side must be positive"},
      {"no fragments", {{0, 0, 0}, {1, 1, 1}}, 0, "into 0 fragments"},
      {"negative count", {{0, 0, 0}, {1, 1, 1}}, -3, "the count must be at least 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      (void)FractureBox(c.box, c.count, 1);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace content
