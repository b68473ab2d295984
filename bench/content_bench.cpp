#include "bench/content_bench.hpp"

#include <string>

#include "bench/bench_clock.hpp"
#include "city/building_control.hpp"
#include "city/floor_control.hpp"
#include "city/map_builder.hpp"
#include "city/map_control.hpp"
#include "content/assets.hpp"
#include "content/city_generator.hpp"
#include "content/scenes/city_scene.hpp"
#include "content/scenes/map_maker.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/physics_world.hpp"

namespace destroy::bench {
namespace {

int FloorCount(const content::CityLayout& city) {
  int floors = 0;
  for (const content::BuildingLayout& building : city.buildings) floors += building.floors;
  return floors;
}

// Frames after the first until the viewed map is made, set up, reloaded and combined.
constexpr int kSetupFrames = 6;

struct FragmentCount {
  std::size_t fragments = 0;
  std::size_t triangles = 0;
};

// The fragments of the map as set up in the scene: each floor was cut once, by the scene itself.
FragmentCount CountFragments(const city::MapControl& control, std::size_t map) {
  FragmentCount count;
  for (const city::BuildingControl* building : control._Building[map].building) {
    for (const city::FloorControl* floor : building->_FloorControl) {
      for (const platform::GameObject* fragment : floor->_Fragments) {
        count.triangles += fragment->GetComponent<platform::MeshFilter>()->GetMesh()->GetTriangleCount();
        ++count.fragments;
      }
    }
  }
  return count;
}

}  // namespace

int RunContentBench(const BenchContext& context) {
  std::vector<content::MapSettings> maps;
  try {
    maps = content::ReadMaps(content::LoadDataFile(content::AssetPath("maps.json")));
  } catch (const content::DataError& error) {
    platform::Log::Error(error.what());
    return 1;
  }
  // Layouts cost next to nothing; the largest map is the one timed.
  std::size_t largest = 0;
  int most = 0;
  for (std::size_t m = 0; m < maps.size(); ++m) {
    const int floors = FloorCount(content::GenerateCity(maps[m]));
    if (floors > most) {
      most = floors;
      largest = m;
    }
  }

  // What looking at that map does: the city scene is built, shows its first frame, and the map
  // controller sets map 0 up and then the viewed map on its first load.
  platform::World world(context.seed);
  world.AddSystem<platform::PhysicsWorld>(world);
  Clock::time_point built;
  world.RegisterScene("Timed City", platform::SceneRecipe{{[&built, largest](platform::Scene& scene) {
                        content::BuildViewerScene(scene, static_cast<int>(largest));
                        built = Clock::now();
                      }}});
  const auto start = Clock::now();
  if (!world.LoadScene("Timed City")) return 1;
  world.Step(world.GetClock().GetFixedDeltaTime());
  const auto firstFrame = Clock::now();
  for (int i = 0; i < kSetupFrames; ++i) world.Step(world.GetClock().GetFixedDeltaTime());
  const auto done = Clock::now();

  const city::MapControl& control = *city::MapControl::ins;
  auto* maker = dynamic_cast<content::MapMaker*>(city::MapBuilder::link);
  if (control._MapPlaying != static_cast<int>(largest) || maker == nullptr) {
    platform::Log::Error("the content bench: map " + std::to_string(largest) + " was not set up in time");
    return 1;
  }
  const FragmentCount count = CountFragments(control, largest);
  context.out << "map: " << maps[largest].name << "\n"
              << "buildings: " << control._Building[largest].building.size() << "\n"
              << "floors: " << most << "\n"
              << "fragment_triangles: " << count.triangles << "\n"
              << "fragments: " << count.fragments << "\n"
              << "ms_generate: " << maker->_CutMilliseconds[largest] << "\n"
              << "ms_build: " << Milliseconds(built - start) << "\n"
              << "ms_to_first_frame: " << Milliseconds(firstFrame - start) << "\n"
              << "ms_setup: " << Milliseconds(done - firstFrame) << "\n";
  return 0;
}

}  // namespace destroy::bench
