// The map controller on the fixture city: floor counts and switching maps.

#include "city_fixture.hpp"

namespace {

class MapControlTest : public test_support::CityTest {
 protected:
  bool Shown(int map) {
    bool all = Maps()._Streets[static_cast<std::size_t>(map)]->IsActiveSelf();
    for (const city::BuildingControl* b : Maps()._Building[static_cast<std::size_t>(map)].building) {
      all = all && b->GetGameObject().IsActiveSelf();
    }
    return all;
  }
  bool Hidden(int map) {
    bool none = !Maps()._Streets[static_cast<std::size_t>(map)]->IsActiveSelf();
    for (const city::BuildingControl* b : Maps()._Building[static_cast<std::size_t>(map)].building) {
      none = none && !b->GetGameObject().IsActiveSelf();
    }
    return none;
  }
  static int MeshesOfBuilding(const city::BuildingControl& building) {
    int count = 0;
    const platform::GameObject& object = building.GetGameObject();
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) count += object.GetChild(i)->GetName() == "Mesh of Building";
    return count;
  }
};

TEST_F(MapControlTest, StartsOnMapZeroWithOnlyItSetUp) {
  EXPECT_EQ(Maps()._MapPlaying, 0);
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(Hidden(1));
  EXPECT_EQ(Maps()._SetupDone, (std::vector<bool>{true, false}));
  EXPECT_EQ(Maps().GetFloorsAmount(), 6);
  EXPECT_EQ(MeshesOfBuilding(Building(0, 0)), 1) << "set up once, although the viewer loaded it at once";
}

TEST_F(MapControlTest, LoadingAMapShowsItAloneSetsItUpOnceAndCountsItsFloors) {
  Maps().LoadMap(1);
  EXPECT_EQ(Maps()._MapPlaying, 0) << "the change comes in the frames after the call";
  Frames(4);
  EXPECT_EQ(Maps()._MapPlaying, 1);
  EXPECT_TRUE(Shown(1));
  EXPECT_TRUE(Hidden(0));
  EXPECT_EQ(Maps().GetFloorsAmount(), 4);
  EXPECT_EQ(Maps()._FloorAmount, (std::vector<int>{6, 4}));

  Maps().LoadMap(0);
  Frames(4);
  Maps().LoadMap(1);
  Frames(4);
  EXPECT_EQ(MeshesOfBuilding(Building(1, 0)), 1) << "a second load reloads, it does not set up again";
  EXPECT_FALSE(Floor(1, 0, 3)._ActivePhysics);
}

TEST_F(MapControlTest, HomeShowsMapZeroButCountsTheLastMapPlayed) {
  Maps().LoadMap(1);
  Frames(4);
  Maps().GoHome();
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(Hidden(1));
  EXPECT_EQ(Maps().GetFloorsAmount(), 4);
}

TEST_F(MapControlTest, ARandomFloorBreaksInTheMapInPlay) {
  Maps().DestroyRandomFloor(2);
  int broken = 0;
  for (int b = 0; b < 2; ++b) {
    for (const city::FloorControl* floor : Building(0, b)._FloorControl) broken += floor->_Destroyed ? 1 : 0;
  }
  EXPECT_EQ(broken, 1);
  EXPECT_EQ(Building(0, 0)._TrapType[2] + Building(0, 1)._TrapType[2], 1);
}

}  // namespace
