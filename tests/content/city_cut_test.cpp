#include "content/city_cut.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace content {
namespace {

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
  for (const std::size_t c : {std::size_t{2}, std::size_t{0}, std::size_t{1}}) {
    const CityCut cut = cutter.Take(c);
    ASSERT_EQ(cut.buildings.size(), cities[c].buildings.size()) << "city " << c;
    for (std::size_t b = 0; b < cut.buildings.size(); ++b) {
      const BuildingCut here = CutBuilding(cities[c].buildings[b], settings);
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

TEST(CityCutterTest, ACityIsTakenOnceAndOnlyIfThere) {
  CityCutter cutter({City(7, 1)}, FloorSettings{});
  EXPECT_EQ(cutter.Take(0).buildings.size(), 1u);
  EXPECT_THROW(cutter.Take(0), std::logic_error);
  EXPECT_THROW(cutter.Take(1), std::logic_error);
}

}  // namespace
}  // namespace content
