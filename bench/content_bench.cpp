// What `--map N` does for the largest map, up to its first drawn frame: the game's own systems
// (the renderer offscreen when there is no display, a silent sound device, a data folder of the
// bench's own), the city scene built as the viewer builds it, its first frame drawn, then the
// frames until the viewed map is made and set up, and the frames until every sound is in.

#include "bench/content_bench.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_clock.hpp"
#include "bench/bench_folder.hpp"
#include "city/building_control.hpp"
#include "city/floor_control.hpp"
#include "city/map_builder.hpp"
#include "city/map_control.hpp"
#include "content/assets.hpp"
#include "content/city_generator.hpp"
#include "content/scenes/city_scene.hpp"
#include "content/scenes/clip_maker.hpp"
#include "content/scenes/game_systems.hpp"
#include "content/scenes/map_maker.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/log/log.hpp"
#include "platform/presentation/presentation.hpp"
#include "platform/render/render_system.hpp"

namespace destroy::bench {
namespace {

int FloorCount(const content::CityLayout& city) {
  int floors = 0;
  for (const content::BuildingLayout& building : city.buildings) floors += building.floors;
  return floors;
}

// Frames after the first until the viewed map is made, set up, reloaded and combined.
constexpr int kSetupFrames = 6;
// The sounds are made beside the frames; no machine takes this many frames to make them.
constexpr int kMostSoundFrames = 100000;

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

  const std::string root = BenchDataFolder();
  std::unique_ptr<platform::Storage> storage = root.empty() ? nullptr : platform::Storage::Open(root);
  if (storage == nullptr) {
    platform::Log::Error("the content benchmark could not make its data folder");
    return 1;
  }
  // What looking at that map does: the game's systems are installed, the city scene is built and
  // shows its first frame, and the map controller sets map 0 up and then the viewed map.
  const auto start = Clock::now();
  platform::World world(context.seed);
  platform::PresentationSettings look;
  look.headless = std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
  look.silent = true;
  const std::unique_ptr<platform::Presentation> presentation = content::InstallGameSystems(world, std::move(storage), look);
  if (presentation == nullptr) return 1;
  Clock::time_point built;
  world.RegisterScene("Timed City", platform::SceneRecipe{{[&built, largest](platform::Scene& scene) {
                        content::BuildViewerScene(scene, static_cast<int>(largest));
                        built = Clock::now();
                      }}});
  const auto installed = Clock::now();
  if (!world.LoadScene("Timed City")) return 1;
  world.Step(world.GetClock().GetFixedDeltaTime());
  const auto firstFrame = Clock::now();
  for (int i = 0; i < kSetupFrames; ++i) world.Step(world.GetClock().GetFixedDeltaTime());
  const auto done = Clock::now();
  const platform::GameObject* audio = world.GetActiveScene().FindRoot("Audio");
  const content::ClipMaker* sounds = audio != nullptr ? audio->GetComponent<content::ClipMaker>() : nullptr;
  for (int i = 0; i < kMostSoundFrames && sounds != nullptr && !sounds->IsDone(); ++i) {
    world.Step(world.GetClock().GetFixedDeltaTime());
  }
  const auto soundsIn = Clock::now();
  std::filesystem::remove_all(root);

  const city::MapControl& control = *city::MapControl::ins;
  auto* maker = dynamic_cast<content::MapMaker*>(city::MapBuilder::link);
  if (control._MapPlaying != static_cast<int>(largest) || maker == nullptr || sounds == nullptr) {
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
              << "renderer: " << presentation->GetRender().GetRendererName() << "\n"
              << "ms_install: " << Milliseconds(installed - start) << "\n"
              << "ms_build: " << Milliseconds(built - installed) << "\n"
              << "ms_first_draw: " << Milliseconds(firstFrame - built) << "\n"
              << "ms_to_first_frame: " << Milliseconds(firstFrame - start) << "\n"
              << "ms_setup: " << Milliseconds(done - firstFrame) << "\n"
              << "ms_sounds_in: " << Milliseconds(soundsIn - start) << "\n";
  return 0;
}

}  // namespace destroy::bench
