/*
 * Cuts storeys of sample buildings into pieces, a window mesh and fragments, and checks that these
 * agree with one another. PlanFloor turns a building and a floor index into solid boxes with their
 * meshes and the glass. FractureFloor then breaks that plan's boxes into cells, using a seed that
 * FloorSeed derives from the same building and index. Most tests walk the shared kFloors table;
 * the last two build their own buildings to vary size and seed. The boxes are the reference
 * throughout: meshes, glass and fragments are measured against them.
 */
#include "content/floor_plan.hpp"

#include <gtest/gtest.h>

#include "content/mesh_checks.hpp"

namespace content {
namespace {

using platform::Bounds;
using platform::Vec3;

// Floor height and seed are fixed so that cases differ only in facade, size and floor. With the
// default of 5 floors, index 4 is the top one.
BuildingLayout Building(FacadeStyle facade, float width, float depth, int floors = 5) {
  BuildingLayout building;
  building.footprint = {width, depth};
  building.floors = floors;
  building.floorHeight = 3.2f;
  building.facade = facade;
  building.seed = 99;
  return building;
}

float Volume(const Bounds& box) {
  const Vec3 size = box.Size();
  return size.x * size.y * size.z;
}

// Volume two boxes share.
float SharedVolume(const Bounds& a, const Bounds& b) {
  // Boxes that are apart give a negative side, so sides are clamped to zero before multiplying.
  // Without that, gaps of 1 and 2 on two axes and an overlap of 3 on the third would give (-1) *
  // (-2) * 3 = 6 instead of no shared volume.
  const Vec3 size = glm::max(glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min()), Vec3(0.0f));
  return size.x * size.y * size.z;
}

struct FloorCase {
  const char* what;
  BuildingLayout building;
  int floor;
  // Exact number of solid pieces expected in the plan; the glass is not among them.
  std::size_t pieces;
};

// Each facade appears once below the top and once at it, because the top floor has one piece more:
// 1 becomes 2 for a curtain wall, 5 becomes 6 for the other two.
const FloorCase kFloors[] = {
    {"curtain floor", Building(FacadeStyle::kCurtain, 12, 10), 2, 1},
    {"curtain top floor with its roof", Building(FacadeStyle::kCurtain, 12, 10), 4, 2},
    {"banded floor", Building(FacadeStyle::kBanded, 20, 14), 0, 5},
    {"banded top floor", Building(FacadeStyle::kBanded, 20, 14), 4, 6},
    {"punched floor", Building(FacadeStyle::kPunched, 7, 6), 1, 5},
    {"punched top floor", Building(FacadeStyle::kPunched, 7, 6), 4, 6},
};

TEST(FloorPlanTest, PiecesFillTheFloorWithoutSharingSpace) {
  for (const FloorCase& c : kFloors) {
    SCOPED_TRACE(c.what);
    const FloorPlan plan = PlanFloor(c.building, c.floor);
    ASSERT_EQ(plan.pieces.size(), c.pieces);
    // A plan is in the floor's own space: centred on the origin in x and z, with y running up from
    // the floor's base. The footprint's y is the depth and lies along z, so a 12 by 10 building
    // spans -6..6 in x, 0..3.2 in y and -5..5 in z.
    const Bounds floor =
        Bounds::FromMinMax({-0.5f * c.building.footprint.x, 0.0f, -0.5f * c.building.footprint.y},
                           {0.5f * c.building.footprint.x, c.building.floorHeight, 0.5f * c.building.footprint.y});
    const Bounds slack{floor.center, floor.extents + Vec3(1e-4f)};
    for (std::size_t i = 0; i < plan.pieces.size(); ++i) {
      const FloorPiece& piece = plan.pieces[i];
      SCOPED_TRACE(i);
      EXPECT_TRUE(slack.Contains(piece.box.Min()) && slack.Contains(piece.box.Max()));
      // The whole-looking mesh draws exactly the box the fragments are cut from.
      EXPECT_TRUE(platform::Approximately(piece.mesh.GetBounds().center, Vec3(0.0f)));
      EXPECT_TRUE(platform::Approximately(piece.mesh.GetBounds().extents, piece.box.extents));
      // Matching bounds alone would let a mesh with a missing or inward face pass; the enclosed
      // volume does not.
      EXPECT_NEAR(test_support::EnclosedVolume(piece.mesh), Volume(piece.box), 1e-3f);
      test_support::ExpectFlatOutwardNormals(piece.mesh);
      // Starting at i + 1 compares each pair once. Neighbours may touch, so the limit allows for
      // rounding at shared faces.
      for (std::size_t j = i + 1; j < plan.pieces.size(); ++j) {
        EXPECT_LT(SharedVolume(piece.box, plan.pieces[j].box), 1e-6f) << "with piece " << j;
      }
    }
    EXPECT_EQ(plan.pieces.front().box.Min().y, 0.0f) << "the slab carries the floor";
  }
}

TEST(FloorPlanTest, GlassStaysOutOfTheSolidPieces) {
  for (const FloorCase& c : kFloors) {
    SCOPED_TRACE(c.what);
    const FloorPlan plan = PlanFloor(c.building, c.floor);
    ASSERT_FALSE(plan.window.indices.empty());
    test_support::ExpectFlatOutwardNormals(plan.window);
    for (std::size_t i = 0; i < plan.window.indices.size(); i += 3) {
      const Vec3 middle =
          (plan.window.positions[plan.window.indices[i]] + plan.window.positions[plan.window.indices[i + 1]] +
           plan.window.positions[plan.window.indices[i + 2]]) /
          3.0f;
      for (const FloorPiece& piece : plan.pieces) {
        // The piece is shrunk a little so that glass lying flush on its surface is not taken as
        // buried; only a triangle whose middle is truly inside fails.
        const Bounds inside{piece.box.center, piece.box.extents - Vec3(1e-4f)};
        ASSERT_FALSE(inside.Contains(middle)) << "glass triangle " << i / 3 << " is buried in a piece";
      }
    }
    const Bounds envelope = plan.window.GetBounds();
    EXPECT_GE(envelope.Min().y, plan.pieces.front().box.Max().y - 1e-4f);
    EXPECT_LE(envelope.Max().y, c.building.floorHeight + 1e-4f);
    // Panes may stand slightly proud of the facade. Extents are half sizes, so glass on a 12 m
    // wide building may reach a half width of 6.1 m.
    EXPECT_LE(envelope.extents.x, 0.5f * c.building.footprint.x + 0.1f);
    EXPECT_LE(envelope.extents.z, 0.5f * c.building.footprint.y + 0.1f);
  }
}

TEST(FloorPlanTest, FragmentsTileEveryPiece) {
  for (const FloorCase& c : kFloors) {
    SCOPED_TRACE(c.what);
    const FloorPlan plan = PlanFloor(c.building, c.floor);
    const std::vector<FloorFragment> fragments = FractureFloor(plan, FloorSeed(c.building, c.floor));
    ASSERT_EQ(static_cast<int>(fragments.size()), plan.GetFragmentCount());
    // Volume and number of cells are summed per piece, through the index that a fragment carries.
    // Cells that stay inside their box and add up to its volume within 1% leave no large gap, and
    // a cell credited to the wrong piece upsets the sums.
    std::vector<float> volumes(plan.pieces.size(), 0.0f);
    std::vector<int> counts(plan.pieces.size(), 0);
    for (const FloorFragment& fragment : fragments) {
      const Bounds& box = plan.pieces[static_cast<std::size_t>(fragment.piece)].box;
      const Bounds slack{box.center, box.extents + Vec3(1e-4f)};
      for (const Vec3& p : fragment.cell.mesh.positions) ASSERT_TRUE(slack.Contains(fragment.cell.center + p));
      volumes[static_cast<std::size_t>(fragment.piece)] += fragment.cell.volume;
      ++counts[static_cast<std::size_t>(fragment.piece)];
    }
    for (std::size_t k = 0; k < plan.pieces.size(); ++k) {
      EXPECT_EQ(counts[k], plan.pieces[k].fragmentCount);
      EXPECT_NEAR(volumes[k], Volume(plan.pieces[k].box), 0.01f * Volume(plan.pieces[k].box));
    }
  }
}

TEST(FloorPlanTest, BiggerFloorsBreakIntoMoreFragmentsWithinBounds) {
  const FloorSettings settings;
  for (const FacadeStyle facade : {FacadeStyle::kCurtain, FacadeStyle::kBanded, FacadeStyle::kPunched}) {
    SCOPED_TRACE(static_cast<int>(facade));
    // Restarts for each facade, since counts are only compared between sizes of the same style.
    int previous = 0;
    for (const float size : {4.0f, 7.0f, 10.0f, 14.0f, 20.0f, 30.0f}) {
      const FloorPlan plan = PlanFloor(Building(facade, size, size), 1, settings);
      const int count = plan.GetFragmentCount();
      EXPECT_GE(count, previous) << "at size " << size;
      EXPECT_GE(count, settings.minFragments);
      EXPECT_LE(count, settings.maxFragments);
      for (const FloorPiece& piece : plan.pieces) EXPECT_GE(piece.fragmentCount, settings.minFragmentsPerPiece);
      previous = count;
    }
    EXPECT_EQ(previous, settings.maxFragments) << "a 30 m floor should break as finely as any";
  }
  // The smallest curtain floor sits exactly on the lower limit, as the 30 m floors do on the upper
  // one, so both ends of the range are reached.
  EXPECT_EQ(PlanFloor(Building(FacadeStyle::kCurtain, 4, 4), 1, settings).GetFragmentCount(), settings.minFragments);
}

TEST(FloorPlanTest, EveryFloorBreaksItsOwnWayButAlwaysTheSame) {
  const BuildingLayout building = Building(FacadeStyle::kBanded, 12, 10);
  const FloorPlan plan = PlanFloor(building, 1);
  EXPECT_NE(FloorSeed(building, 1), FloorSeed(building, 2));
  BuildingLayout other = building;
  other.seed += 1;
  EXPECT_NE(FloorSeed(building, 1), FloorSeed(other, 1));
  const std::vector<FloorFragment> first = FractureFloor(plan, FloorSeed(building, 1));
  const std::vector<FloorFragment> again = FractureFloor(plan, FloorSeed(building, 1));
  // The same plan is cut with another floor's seed, so a difference in the cells can come only
  // from the seed.
  const std::vector<FloorFragment> above = FractureFloor(plan, FloorSeed(building, 2));
  ASSERT_EQ(first.size(), again.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].cell.center, again[i].cell.center);
  EXPECT_NE(first.front().cell.center, above.front().cell.center);
}

}  // namespace
}  // namespace content
