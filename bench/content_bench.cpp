#include "bench/content_bench.hpp"

#include <chrono>
#include <optional>

#include "bench/bench_clock.hpp"
#include "content/assets.hpp"
#include "content/city_generator.hpp"
#include "content/floor_plan.hpp"
#include "content/scenes/city_scene.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/log/log.hpp"

namespace destroy::bench {
namespace {

int FloorCount(const content::CityLayout& city) {
  int floors = 0;
  for (const content::BuildingLayout& building : city.buildings) floors += building.floors;
  return floors;
}

// Frames until the first map is set up, reloaded and combined.
constexpr int kSetupFrames = 6;

}  // namespace

int RunContentBench(const BenchContext& context) {
  std::vector<content::MapSettings> maps;
  std::optional<content::GameData> data;
  try {
    maps = content::ReadMaps(content::LoadDataFile(content::AssetPath("maps.json")));
    data.emplace(content::LoadGameData());
  } catch (const content::DataError& error) {
    platform::Log::Error(error.what());
    return 1;
  }
  // Layouts cost next to nothing; finding the largest one first keeps the timing to one map.
  const content::MapSettings* largest = &maps.front();
  int most = 0;
  for (const content::MapSettings& map : maps) {
    const int floors = FloorCount(content::GenerateCity(map));
    if (floors > most) {
      most = floors;
      largest = &map;
    }
  }

  const auto start = Clock::now();
  const content::CityLayout city = content::GenerateCity(*largest);
  std::size_t fragments = 0;
  std::size_t triangles = 0;
  for (const content::BuildingLayout& building : city.buildings) {
    for (int floor = 0; floor < building.floors; ++floor) {
      const content::FloorPlan plan = content::PlanFloor(building, floor);
      for (const content::FloorFragment& fragment : content::FractureFloor(plan, content::FloorSeed(building, floor))) {
        triangles += fragment.cell.mesh.GetTriangleCount();
        ++fragments;
      }
    }
  }
  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;

  // The same map as the game's object trees: built, then set up by the map control in its first frames.
  platform::World world(context.seed);
  world.AddSystem<platform::PhysicsWorld>(world);
  const auto built = Clock::now();
  content::BuildCityScene(world.GetActiveScene(), {city}, *data, 0);
  const auto setUp = Clock::now();
  for (int i = 0; i < kSetupFrames; ++i) world.Step(world.GetClock().GetFixedDeltaTime());
  const auto done = Clock::now();

  context.out << "map: " << city.name << "\n"
              << "buildings: " << city.buildings.size() << "\n"
              << "floors: " << FloorCount(city) << "\n"
              << "fragment_triangles: " << triangles << "\n"
              << "fragments: " << fragments << "\n"
              << "ms_generate: " << elapsed.count() << "\n"
              << "ms_build: " << Milliseconds(setUp - built) << "\n"
              << "ms_setup: " << Milliseconds(done - setUp) << "\n";
  return 0;
}

}  // namespace destroy::bench
