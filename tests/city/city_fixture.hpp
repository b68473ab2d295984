#pragma once
// A small city played headless: map 0 has two buildings of three floors, map 1 one of four, each
// floor a slab of four fragments, built by the game's own scene builder with the game's data
// (except that no blast switches fragments off unless a test asks for it).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/building_control.hpp"
#include "city/floor_control.hpp"
#include "city/fragment_control.hpp"
#include "city/map_control.hpp"
#include "city/summary.hpp"
#include "content/scenes/city_scene.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"

namespace test_support {

class CityTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;
  static constexpr float kFloorHeight = 3.0f;
  static constexpr float kSlabTop = 0.3f;

  CityTest() : physics(world.AddSystem<platform::PhysicsWorld>(world)), data(FixtureData()) {
    world.RegisterScene("Fixture City", platform::SceneRecipe{{[this](platform::Scene& scene) {
                          content::BuildCityScene(scene, {SmallCity({-60.0f, -40.0f}, 3), SmallCity({-50.0f}, 4)}, data, 0);
                          platform::GameObject& summary = scene.CreateObject("Summary");
                          summary.CreateChild("Result Panel");
                          summary.AddComponent<city::Summary>();
                        }}});
    world.LoadScene("Fixture City");
    // The scene switch, the first set-up, the viewer's load and the delayed combines.
    Frames(8);
  }

  /// The game's data, with four fragments a floor, one car a street, two planes, and blasts
  /// that switch nothing off.
  static content::GameData FixtureData() {
    content::GameData values = content::LoadGameData();
    values.data.FragmentInactiveRatio = 0.0f;
    values.floors.minFragments = values.floors.maxFragments = 4;
    values.cars.count = 1;
    values.planes.count = 2;
    return values;
  }

  /// A map of buildings of `floors` floors standing at these X, on a plain street.
  static content::CityLayout SmallCity(const std::vector<float>& xs, int floors) {
    content::CityLayout city;
    city.name = "Fixture";
    content::StreetLayout& street = city.street;
    street.limitXFrom = -100.0f;
    street.limitXTo = 0.0f;
    street.ground = platform::Bounds::FromMinMax({-160.0f, -1.0f, -40.0f}, {60.0f, 0.0f, 60.0f});
    street.road = platform::Bounds::FromMinMax({-160.0f, 0.0f, -4.0f}, {60.0f, 0.02f, 2.0f});
    street.sidewalks[0] = platform::Bounds::FromMinMax({-160.0f, 0.0f, -6.0f}, {60.0f, 0.1f, -4.0f});
    street.sidewalks[1] = platform::Bounds::FromMinMax({-160.0f, 0.0f, 2.0f}, {60.0f, 0.1f, 4.0f});
    std::uint32_t seed = 7;
    for (const float x : xs) {
      content::BuildingLayout building;
      building.position = {x, 0.0f, 12.0f};
      building.footprint = {6.0f, 6.0f};
      building.floors = floors;
      building.floorHeight = kFloorHeight;
      building.color = {0.8f, 0.5f, 0.3f};
      building.facade = content::FacadeStyle::kCurtain;
      building.seed = seed++;
      city.buildings.push_back(building);
    }
    return city;
  }

  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kStep);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

  city::MapControl& Maps() { return *city::MapControl::ins; }
  city::BuildingControl& Building(int map, int index) {
    return *Maps()._Building[static_cast<std::size_t>(map)].building[static_cast<std::size_t>(index)];
  }
  city::FloorControl& Floor(int map, int building, int floor) {
    return *Building(map, building).GetGameObject().GetChild(static_cast<std::size_t>(floor))->GetComponent<city::FloorControl>();
  }
  /// The middle of the top of floor `floor`'s slab.
  platform::Vec3 SlabOf(int map, int building, int floor) {
    return Building(map, building).GetGameObject().GetPosition() +
           platform::Vec3(0.0f, kFloorHeight * static_cast<float>(floor) + 0.5f * kSlabTop, 0.0f);
  }
  /// Every fragment of every floor of a building.
  std::vector<platform::GameObject*> Fragments(city::BuildingControl& building) {
    std::vector<platform::GameObject*> all;
    for (const city::FloorControl* floor : building._FloorControl) all.insert(all.end(), floor->_Fragments.begin(), floor->_Fragments.end());
    return all;
  }

  platform::World world;
  platform::PhysicsWorld& physics;
  content::GameData data;
};

}  // namespace test_support
