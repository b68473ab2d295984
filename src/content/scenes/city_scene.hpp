#pragma once
// The city scene: every map of maps.json as a street and its buildings, the ambient planes, the
// camera, the sun and the skies, and the controllers that play them (map, explosions, effects,
// camera shake), with a viewer that shows one map and lets it be flown over and blown up by hand.

#include <vector>

#include "content/city_layout.hpp"
#include "content/scenes/game_data.hpp"
#include "content/scenes/map_viewer.hpp"

namespace city {
class CameraControl;
class MapControl;
}  // namespace city

namespace platform {
class GameObject;
class Scene;
class World;
}  // namespace platform

namespace content {

/// Name the scene is registered under.
inline constexpr const char* kCitySceneName = "City";
/// Name of the root that holds the controllers.
inline constexpr const char* kControllersName = "Game Controllers";

/// What BuildCity made that a scene goes on to use.
struct CityParts {
  /// The root of the controllers.
  platform::GameObject* controllers = nullptr;
  /// The object the camera sits in.
  platform::GameObject* rig = nullptr;
  /// The map controller.
  city::MapControl* map = nullptr;
  /// The camera's controller, which holds the view of each map.
  city::CameraControl* camera = nullptr;
};

/// Builds `cities` with the values of `data` into `scene`: the maps, the camera, the sun, the
/// planes and the city's controllers, with map 0 made and shown. The other maps are cut on worker
/// threads, map `soonest` first, and made on their first load.
CityParts BuildCity(platform::Scene& scene, const std::vector<CityLayout>& cities, const GameData& data, int soonest);
/// Builds `cities` with the values of `data` into `scene`; the viewer opens on map `map`.
void BuildCityScene(platform::Scene& scene, const std::vector<CityLayout>& cities, const GameData& data, int map);
/// Every map of maps.json, laid out.
std::vector<CityLayout> LoadCityLayouts();
/// Builds the game's maps, from its data files, into `scene` with the viewer opening on `map`, and
/// the sounds; a bad data file or map number quits with a message.
void BuildViewerScene(platform::Scene& scene, int map);
/// Registers the scene under kCitySceneName, built from the game's data files, opening on `map`.
void RegisterCityScene(platform::World& world, int map);

}  // namespace content
