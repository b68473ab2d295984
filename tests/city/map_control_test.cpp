// The map controller on the fixture city: floor counts and switching maps.

#include "city/map_builder.hpp"
#include "city_fixture.hpp"

namespace {

class MapControlTest : public test_support::CityTest {
 protected:
  // True only when the map's street object and each of its listed buildings carry their own active
  // flag. A map that is half switched on fails both this and Hidden, so checking the two together
  // catches a partial switch.
  bool Shown(int map) {
    bool all = Maps()._Streets[static_cast<std::size_t>(map)]->IsActiveSelf();
    for (const city::BuildingControl* b : Maps()._Building[static_cast<std::size_t>(map)].building) {
      all = all && b->GetGameObject().IsActiveSelf();
    }
    return all;
  }
  // Not the negation of Shown: one active object is enough to make this false. With no buildings
  // in the list the loop does nothing and the street alone decides.
  bool Hidden(int map) {
    bool none = !Maps()._Streets[static_cast<std::size_t>(map)]->IsActiveSelf();
    for (const city::BuildingControl* b : Maps()._Building[static_cast<std::size_t>(map)].building) {
      none = none && !b->GetGameObject().IsActiveSelf();
    }
    return none;
  }
  // Tells how often a building was set up by counting its direct children with this name: one
  // after one set-up, two if it ran again.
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
  // One flag per map. Map 1 stays unset until its first load, even though its street object is
  // already there to be checked.
  EXPECT_EQ(Maps()._SetupDone, (std::vector<bool>{true, false}));
  // Two towers of three floors each.
  EXPECT_EQ(Maps().GetFloorsAmount(), 6);
  EXPECT_EQ(MeshesOfBuilding(Building(0, 0)), 1) << "set up once, although the viewer loaded it at once";
}

TEST_F(MapControlTest, LoadingAMapShowsItAloneSetsItUpOnceAndCountsItsFloors) {
  Maps().LoadMap(1);
  EXPECT_EQ(Maps()._MapPlaying, 0) << "the change comes in the frames after the call";
  // A load is spread over several frames, so the state is checked only after these have run.
  Frames(4);
  EXPECT_EQ(Maps()._MapPlaying, 1);
  EXPECT_TRUE(Shown(1));
  EXPECT_TRUE(Hidden(0));
  EXPECT_EQ(Maps().GetFloorsAmount(), 4);
  // Counts are kept per map: the 6 of map 0 stays in its slot when map 1 adds its 4.
  EXPECT_EQ(Maps()._FloorAmount, (std::vector<int>{6, 4}));

  // Leaving for map 0 and coming back gives map 1 its second load; a repeated set-up would raise
  // its mesh count to two.
  Maps().LoadMap(0);
  Frames(4);
  Maps().LoadMap(1);
  Frames(4);
  EXPECT_EQ(MeshesOfBuilding(Building(1, 0)), 1) << "a second load reloads, it does not set up again";
  EXPECT_FALSE(Floor(1, 0, 3)._ActivePhysics);
}

TEST_F(MapControlTest, AMapAskedForTwiceBeforeItsFirstLoadIsMadeAndSetUpOnce) {
  // Both requests are made before a frame runs, so the second arrives while the first is still
  // pending.
  Maps().LoadMap(1);
  Maps().LoadMap(1);
  Frames(6);
  ASSERT_NE(city::MapBuilder::link, nullptr);
  city::MapBuilder::link->BuildMap(1);  // a map already made is not made again
  EXPECT_EQ(Maps()._MapPlaying, 1);
  // Stops the test on a mismatch, because the checks below index into this list.
  ASSERT_EQ(Maps()._Building[1].building.size(), 1u) << "its one building, made once";
  EXPECT_EQ(MeshesOfBuilding(Building(1, 0)), 1) << "set up once";
  // Fragments gathered twice would show here as eight.
  for (int floor = 0; floor < 4; ++floor) EXPECT_EQ(Floor(1, 0, floor)._Fragments.size(), 4u) << "floor " << floor;
}

// What a building is made of, down to the poses of its fragments.
struct FloorShape {
  std::string name;
  std::size_t children = 0;
  std::vector<platform::Vec3> positions;
  std::vector<platform::Quat> rotations;
};
struct BuildingShape {
  platform::Vec3 position{0.0f};
  std::vector<FloorShape> floors;
};

// Copies a building into plain values that can outlive its world. Direct children are recorded in
// order, and the first child of each is taken as the holder of its fragments.
BuildingShape ShapeOf(const platform::GameObject& building) {
  BuildingShape shape{building.GetPosition(), {}};
  for (std::size_t k = 0; k < building.GetChildCount(); ++k) {
    const platform::GameObject& floor = *building.GetChild(k);
    // The reference points into the vector and holds only until the next emplace_back, so it is
    // not kept past this pass.
    FloorShape& floorShape = shape.floors.emplace_back(FloorShape{floor.GetName(), floor.GetChildCount(), {}, {}});
    // A child without children has no holder to read; it stays in the shape with its name and
    // empty pose lists.
    if (floor.GetChildCount() == 0) continue;
    const platform::GameObject& fragments = *floor.GetChild(0);
    for (std::size_t f = 0; f < fragments.GetChildCount(); ++f) {
      floorShape.positions.push_back(fragments.GetChild(f)->GetLocalPosition());
      floorShape.rotations.push_back(fragments.GetChild(f)->GetLocalRotation());
    }
  }
  return shape;
}

// A map made on its first load is the very city it would be if made with the scene: the same
// buildings, floors and fragments, in the same poses.
TEST_F(MapControlTest, AMapMadeOnItsFirstLoadIsTheCityMadeAtLoad) {
  Maps().LoadMap(1);
  Frames(6);
  ASSERT_EQ(Maps()._Building[1].building.size(), 1u);
  const BuildingShape later = ShapeOf(Building(1, 0).GetGameObject());

  // The same map as map 0 of a scene of its own, made with the scene (one world at a time: the
  // controllers are the world's only ones).
  BuildingShape atLoad;
  {
    // Lives only inside this block; the comparison below works on the copied shape after this
    // world is gone.
    platform::World other;
    other.AddSystem<platform::PhysicsWorld>(other);
    other.RegisterScene("Made At Load", platform::SceneRecipe{{[this](platform::Scene& scene) {
                          // One tower of four floors, like map 1. Its place, -50, must agree with
                          // that of map 1's tower, or the position check below fails.
                          content::BuildCityScene(scene, {SmallCity({-50.0f}, 4)}, data, 0);
                        }}});
    other.LoadScene("Made At Load");
    for (int i = 0; i < 8; ++i) other.Step(kStep);
    const platform::GameObject* building = other.GetActiveScene().Find("City 0 Fixture/Building");
    ASSERT_NE(building, nullptr);
    atLoad = ShapeOf(*building);
  }

  // Poses are compared exactly, without a tolerance, so both ways of making the map must arrive at
  // identical floats.
  EXPECT_EQ(later.position, atLoad.position);
  ASSERT_EQ(later.floors.size(), atLoad.floors.size());
  for (std::size_t k = 0; k < later.floors.size(); ++k) {
    const FloorShape& floor = later.floors[k];
    const FloorShape& twin = atLoad.floors[k];
    EXPECT_EQ(floor.name, twin.name);
    EXPECT_EQ(floor.children, twin.children) << floor.name;
    ASSERT_EQ(floor.positions.size(), twin.positions.size()) << floor.name;
    for (std::size_t f = 0; f < floor.positions.size(); ++f) {
      EXPECT_EQ(floor.positions[f], twin.positions[f]) << floor.name << " fragment " << f;
      EXPECT_EQ(floor.rotations[f], twin.rotations[f]) << floor.name << " fragment " << f;
    }
  }
}

TEST_F(MapControlTest, HomeShowsMapZeroButCountsTheLastMapPlayed) {
  Maps().LoadMap(1);
  Frames(4);
  // No frames are run afterwards: unlike LoadMap, going home has to take effect within the call.
  Maps().GoHome();
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(Hidden(1));
  EXPECT_EQ(Maps().GetFloorsAmount(), 4);
}

TEST_F(MapControlTest, ARandomFloorBreaksInTheMapInPlay) {
  Maps().DestroyRandomFloor(2);
  int broken = 0;
  // The floor is picked at random, so both towers are searched and their trap counts summed; the
  // argument 2 is the index that goes up in _TrapType.
  for (int b = 0; b < 2; ++b) {
    for (const city::FloorControl* floor : Building(0, b)._FloorControl) broken += floor->_Destroyed ? 1 : 0;
  }
  EXPECT_EQ(broken, 1);
  EXPECT_EQ(Building(0, 0)._TrapType[2] + Building(0, 1)._TrapType[2], 1);
}

}  // namespace
