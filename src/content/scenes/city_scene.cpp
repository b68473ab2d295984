/*
 * Assembles the city scene. BuildViewerScene loads the layouts and game data, checks the map
 * number and goes through BuildCityScene to BuildCity, which sets the collision layers, makes the
 * controllers, camera, sun and planes, and then gives every map a street, a root and a view. Map 0
 * is made on the spot, while MapMaker keeps the layouts, the look and the cutter for the others.
 * The parts are linked by plain pointers, so an object has to exist before the controller that
 * refers to it is set up.
 */
#include "content/scenes/city_scene.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "base/event_control.hpp"
#include "city/building_control.hpp"
#include "city/camera_control.hpp"
#include "city/camera_orbit.hpp"
#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
#include "city/floor_landing.hpp"
#include "city/map_control.hpp"
#include "city/plane_control.hpp"
#include "city/tipping_stacks.hpp"
#include "content/assets.hpp"
#include "content/city_framing.hpp"
#include "content/city_generator.hpp"
#include "content/facade_paint.hpp"
#include "content/models/trap_models.hpp"
#include "content/paint.hpp"
#include "content/scenes/audio_builder.hpp"
#include "content/scenes/building_builder.hpp"
#include "content/scenes/effects.hpp"
#include "content/scenes/map_maker.hpp"
#include "content/scenes/map_viewer.hpp"
#include "content/scenes/plane_builder.hpp"
#include "content/scenes/street_builder.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/core/world.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;

// The camera's lens and FrameCity both take this angle, so each map's view is framed for the lens
// that shows it.
constexpr float kFieldOfView = 50.0f;
constexpr float kAspect = 16.0f / 9.0f;
// The sun's elevation, kept in its Z angle too (see MapControl).
constexpr float kSunElevation = 48.0f;
// Sounds of the ambient planes: a jet engine, and tearing metal when one is shot down.
constexpr int kAmbientPlaneEngine = 21;
constexpr int kAmbientPlaneCrash = 12;

// Morning, noon and afternoon, in the order of the sky table.
void AddSkies(city::MapControl& map, const SkyTable& skies) {
  // The sky table's index picks the list directly, so the table may have at most three times of
  // day, in this order.
  const std::array times{&map._SkyboxMorning, &map._SkyboxNoon, &map._SkyboxAfternoon};
  for (std::size_t t = 0; t < skies.size(); ++t) {
    for (const SkyLook& look : skies[t].skies) times[t]->push_back(MakeSky(look));
  }
}

// The chain is rig, orbit, camera. BuildCity finds the rig by going two parents up from the
// camera, so a level added or removed here has to be matched there.
city::CameraControl& BuildCamera(platform::Scene& scene) {
  GameObject& rig = scene.CreateObject("Camera Rig");
  // The player's orbit sits between the rig's view and the camera's shake.
  GameObject& orbit = rig.CreateChild("Camera Orbit");
  orbit.AddComponent<city::CameraOrbit>();
  GameObject& camera = orbit.CreateChild("Main Camera");
  camera.SetTag(platform::Camera::kMainTag);
  camera.AddComponent<platform::Camera>().SetFieldOfView(kFieldOfView);
  camera.AddComponent<platform::AudioListener>();
  city::CameraControl& control = camera.AddComponent<city::CameraControl>();
  control._Magnitude = 0.12f;
  // Where the traps that fly in from the player's side set out: placed by each map's view.
  camera.CreateChild("Anchor");
  return control;
}

// MapControl is not added here because it needs the sun and the plane, which BuildCity makes only
// after this call.
void BuildControllers(GameObject& root, const GameData& data) {
  root.AddComponent<base::Data>(data.data);
  root.AddComponent<base::EventControl>();
  root.AddComponent<city::ExplosionControl>()._CooldownVibrate = 0.3f;
  city::FxControl& fx = root.AddComponent<city::FxControl>();
  root.AddComponent<city::FloorLanding>();
  root.AddComponent<city::TippingStacks>();
  for (const EffectPool& pool : EffectPools()) {
    // Each pool starts as a named list of null slots; a size of 8 gives eight of them.
    fx._FX.push_back({pool.name, std::vector<GameObject*>(static_cast<std::size_t>(pool.size), nullptr)});
  }
}

void SetUpMapControl(city::MapControl& map, GameObject& sun, city::PlaneControl& plane, const GameData& data) {
  // Only slot 0 gets a plane here and the rest stay null. The count must be at least 1 for the
  // write to slot 0 to be valid.
  map._Plane.assign(static_cast<std::size_t>(data.planes.count), nullptr);
  map._Plane[0] = &plane;
  map._CreateRate = {5.0f, 10.0f};
  map._LimitX = {-150.0f, 50.0f};
  map._LimitY = {42.0f, 60.0f};
  map._LimitZ = {-5.0f, 30.0f};
  map._LimitAngle = 6.0f;
  map._Light = &sun;
  map._LightRotateY = {-35.0f, 35.0f};
  map._PlaneAudio = kAmbientPlaneEngine;
  map._ExplosionAudio = kAmbientPlaneCrash;
  AddSkies(map, data.skies);
}

}  // namespace

CityParts BuildCity(platform::Scene& scene, const std::vector<CityLayout>& cities, const GameData& data, int soonest) {
  platform::World& world = scene.GetWorld();
  // A world without a physics system skips this step. The settings are copied, changed and set
  // back, so the values other than the layer collisions are kept.
  if (auto* physics = world.GetSystem<platform::PhysicsWorld>()) {
    platform::PhysicsSettings settings = physics->GetSettings();
    settings.layerCollisions = data.layerCollisions;
    physics->SetSettings(settings);
  }
  RegisterEffects(world.GetResources());
  RegisterTrapModels(world.GetResources());

  GameObject& controllers = scene.CreateObject(kControllersName);
  BuildControllers(controllers, data);
  city::CameraControl& camera = BuildCamera(scene);
  GameObject& sun = scene.CreateObject("Sun");
  sun.SetEuler({kSunElevation, 20.0f, kSunElevation});
  sun.AddComponent<platform::Light>();

  GameObject& planes = scene.CreateObject("Planes");
  city::PlaneControl& plane = *BuildPlane(planes, data.planes, world.GetClock().GetFixedDeltaTime()).GetComponent<city::PlaneControl>();
  city::MapControl& control = controllers.AddComponent<city::MapControl>();
  SetUpMapControl(control, sun, plane, data);

  BuildingLook look;
  look.floors = data.floors;
  look.curtainGlass = MakePaint("Curtain Glass", {0.32f, 0.46f, 0.58f});
  look.curtainGlass->emission = {0.03f, 0.05f, 0.07f};
  look.panes = MakePaint("Window Panes", {0.22f, 0.30f, 0.38f});
  look.facade = FacadeTile();
  CityParts parts{&controllers, camera.GetGameObject().GetParent()->GetParent(), &control, &camera};
  MapMaker& maker = controllers.AddComponent<MapMaker>();
  maker._Cities = cities;
  maker._Look = look;
  maker._Control = &control;
  // A negative number is raised to 0 before the cast, since -1 as an unsigned size would become a
  // huge index.
  maker._Cutter = std::make_shared<CityCutter>(cities, look.floors, static_cast<std::size_t>(std::max(soonest, 0)));
  // Each pass adds one entry to the streets, roots, building lists and views, so index m means the
  // same city in all four. Skipping an entry in one of them would shift every later map.
  for (std::size_t m = 0; m < cities.size(); ++m) {
    const CityLayout& city = cities[m];
    // Only map 0 shows at start; the others would only enter the physics to leave it again.
    GameObject& street = BuildStreet(scene, "Street " + std::to_string(m), city.street, data.cars);
    street.SetActive(m == 0);
    control._Streets.push_back(&street);
    maker._Roots.push_back(&scene.CreateObject("City " + std::to_string(m) + " " + city.name));
    control._Building.emplace_back();
    camera._Views.push_back(FrameCity(city, kFieldOfView, kAspect));
  }
  // Map 0 shows from the first frame; the others are made on their first load.
  if (!cities.empty()) {
    // This waits until the loop is done, when map 0 has its root and its building list. BuildMap
    // fills that list, and the buildings in it are then switched on one by one.
    maker.BuildMap(0);
    for (city::BuildingControl* building : control._Building.front().building) building->GetGameObject().SetActive(true);
  }
  return parts;
}

void BuildCityScene(platform::Scene& scene, const std::vector<CityLayout>& cities, const GameData& data, int map) {
  CityParts parts = BuildCity(scene, cities, data, map);
  MapViewer& viewer = parts.controllers->AddComponent<MapViewer>();
  // At least one city is needed, or the upper limit would fall below the lower. With 4 cities, 9
  // becomes 3 and -2 becomes 0.
  viewer._Map = std::clamp(map, 0, static_cast<int>(cities.size()) - 1);
  viewer._Rig = parts.rig;
}

// Layouts keep the order of the maps in the data file, so a map number is an index into the
// result.
std::vector<CityLayout> LoadCityLayouts() {
  std::vector<CityLayout> cities;
  for (const MapSettings& map : ReadMaps(LoadDataFile(AssetPath("maps.json")))) cities.push_back(GenerateCity(map));
  return cities;
}

// A map number that is too high quits with code 2 and a data error with code 1. Only DataError is
// caught here. One thrown by BuildAudio arrives after the city is built, so the scene can already
// be filled when the quit is requested.
void BuildViewerScene(platform::Scene& scene, int map) {
  try {
    const std::vector<CityLayout> cities = LoadCityLayouts();
    // With 5 maps, 4 is the highest number let through and 5 is refused, before anything has been
    // added to the scene.
    if (map >= static_cast<int>(cities.size())) {
      // A map the game does not have is a bad command line, refused like any.
      platform::Log::Error("--map expects a map number from 0 to " + std::to_string(cities.size() - 1) + ", got '" +
                           std::to_string(map) + "'");
      scene.GetWorld().Quit(2);
      return;
    }
    BuildCityScene(scene, cities, LoadGameData(), map);
    BuildAudio(scene);
  } catch (const DataError& error) {
    // A bad data file stops the start-up with the message as it is.
    platform::Log::Error(error.what());
    scene.GetWorld().Quit(1);
  }
}

// The map number is captured by value, so the recipe can run after this function has returned.
// Data files are read when the recipe runs, not at registration.
void RegisterCityScene(platform::World& world, int map) {
  world.RegisterScene(kCitySceneName,
                      platform::SceneRecipe{{[map](platform::Scene& scene) { BuildViewerScene(scene, map); }}});
}

}  // namespace content
