/*
 * Cuts small made-up cities into floor fragments by different routes and expects identical
 * results. City builds the input from a seed. CityCutter cuts it on workers, CutBuilding cuts a
 * building on the calling thread, and PlanFloor with FractureFloor cuts a single floor. Pieces,
 * centres and meshes are compared exactly, so a result that depended on thread, order or shared
 * state would show up.
 */
#include "content/city_cut.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace content {
namespace {

// Buildings differ by index so that mixed-up results cannot match: City(40, 3) has 2, 3 and 4
// floors, widths 6, 7 and 8, and seeds 40, 41 and 42.
CityLayout City(std::uint32_t seed, int buildings) {
  CityLayout city;
  for (int b = 0; b < buildings; ++b) {
    BuildingLayout building;
    building.footprint = {6.0f + static_cast<float>(b), 5.0f};
    building.floors = 2 + b;
    building.floorHeight = 3.0f;
    building.facade = b % 2 == 0 ? FacadeStyle::kPunched : FacadeStyle::kCurtain;
    building.seed = seed + static_cast<std::uint32_t>(b);
    city.buildings.push_back(building);
  }
  return city;
}

// The cuts made on the workers, whichever city is wanted first, are the cuts made in one go on
// this thread.
TEST(CityCutterTest, ACityCutOnTheWorkersIsTheCityCutHere) {
  FloorSettings settings;
  settings.maxFragments = 12;
  const std::vector<CityLayout> cities{City(3, 2), City(40, 3), City(500, 1)};
  CityCutter cutter(cities, settings, 2);
  // The last city is taken first, so the order of taking differs from the order given. Each index
  // appears once because a second Take of the same city throws.
  for (const std::size_t c : {std::size_t{2}, std::size_t{0}, std::size_t{1}}) {
    const CityCut cut = cutter.Take(c);
    ASSERT_EQ(cut.buildings.size(), cities[c].buildings.size()) << "city " << c;
    for (std::size_t b = 0; b < cut.buildings.size(); ++b) {
      const BuildingCut here = CutBuilding(cities[c].buildings[b], settings);
      // The size checks are fatal, since the loops below index both results by one count.
      ASSERT_EQ(cut.buildings[b].size(), here.size()) << "city " << c << " building " << b;
      for (std::size_t k = 0; k < here.size(); ++k) {
        const std::vector<FloorFragment>& fragments = cut.buildings[b][k].fragments;
        ASSERT_EQ(fragments.size(), here[k].fragments.size()) << "city " << c << " building " << b << " floor " << k;
        for (std::size_t f = 0; f < fragments.size(); ++f) {
          EXPECT_EQ(fragments[f].piece, here[k].fragments[f].piece);
          EXPECT_EQ(fragments[f].cell.center, here[k].fragments[f].cell.center);
          EXPECT_EQ(fragments[f].cell.mesh.positions, here[k].fragments[f].cell.mesh.positions);
        }
      }
    }
  }
}

// A building's floors share their grids; each floor comes out as it would cut on its own.
TEST(CityCutterTest, ABuildingCutsEachFloorAsItWouldAlone) {
  FloorSettings settings;
  settings.maxFragments = 12;
  for (const BuildingLayout& building : City(61, 2).buildings) {
    const BuildingCut cut = CutBuilding(building, settings);
    ASSERT_EQ(cut.size(), static_cast<std::size_t>(building.floors));
    for (int k = 0; k < building.floors; ++k) {
      SCOPED_TRACE("floor " + std::to_string(k));
      // The fracture follows its seed, so this must be the seed CutBuilding uses for floor k;
      // another seed would give other fragments.
      const std::vector<FloorFragment> alone = FractureFloor(PlanFloor(building, k, settings), FloorSeed(building, k));
      const std::vector<FloorFragment>& shared = cut[static_cast<std::size_t>(k)].fragments;
      ASSERT_EQ(shared.size(), alone.size());
      for (std::size_t f = 0; f < alone.size(); ++f) {
        EXPECT_EQ(shared[f].piece, alone[f].piece);
        EXPECT_EQ(shared[f].cell.center, alone[f].cell.center);
        EXPECT_EQ(shared[f].cell.mesh.positions, alone[f].cell.mesh.positions);
        EXPECT_EQ(shared[f].cell.mesh.indices, alone[f].cell.mesh.indices);
      }
    }
  }
}

TEST(CityCutterTest, ACityIsTakenOnceAndOnlyIfThere) {
  CityCutter cutter({City(7, 1)}, FloorSettings{});
  EXPECT_EQ(cutter.Take(0).buildings.size(), 1u);
  EXPECT_THROW(cutter.Take(0), std::logic_error);
  // An index past the end raises the same error type as a city already taken.
  EXPECT_THROW(cutter.Take(1), std::logic_error);
}

}  // namespace
}  // namespace content
