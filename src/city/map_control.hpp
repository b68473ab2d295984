#pragma once
// The city maps of the game scene: each a street plus its buildings, one shown at a time. A map
// is set up the first time it shows and reloaded every later time; each load picks a sky and a
// sun angle, restarts the ambient plane launches and resets the traps. It also answers how many
// floors the map in play has.

#include <array>
#include <memory>
#include <vector>

#include "base/controller.hpp"
#include "platform/core/sequence.hpp"

namespace platform {
class GameObject;
struct SkyMaterial;
}  // namespace platform

namespace city {

class BuildingControl;
class PlaneControl;

class MapControl final : public base::Controller<MapControl> {
 public:
  /// The buildings of one map.
  struct Building {
    /// The map's buildings, in set-up order.
    std::vector<BuildingControl*> building;
  };

  /// Per map, its buildings.
  std::vector<Building> _Building;
  /// Per map, whether its buildings have been set up; made at start, all false.
  std::vector<bool> _SetupDone;
  /// Per map, its ground and streets.
  std::vector<platform::GameObject*> _Streets;
  /// Per map, its number of floors, recomputed on every query.
  std::vector<int> _FloorAmount;
  /// The ambient planes: element 0 is the designer's, the others are filled with copies at start.
  std::vector<PlaneControl*> _Plane;
  /// Seconds [min, max] between two plane launches.
  std::array<float, 2> _CreateRate{};
  /// World X of the two launch sides; a plane past them (by one unit) is taken down.
  std::array<float, 2> _LimitX{};
  /// World height [min, max] of a launched plane.
  std::array<float, 2> _LimitY{};
  /// World Z [min, max] of a launched plane.
  std::array<float, 2> _LimitZ{};
  /// Degrees: largest deviation of a plane's heading from straight across.
  float _LimitAngle = 0.0f;
  /// The map in play.
  int _MapPlaying = 0;
  /// Sky materials of the morning.
  std::vector<std::shared_ptr<platform::SkyMaterial>> _SkyboxMorning;
  /// Sky materials of noon.
  std::vector<std::shared_ptr<platform::SkyMaterial>> _SkyboxNoon;
  /// Sky materials of the afternoon.
  std::vector<std::shared_ptr<platform::SkyMaterial>> _SkyboxAfternoon;
  /// The sun light.
  platform::GameObject* _Light = nullptr;
  /// Degrees [min, max] of the sun's heading.
  std::array<float, 2> _LightRotateY{};
  /// Sound of an exploding ambient plane.
  int _ExplosionAudio = 0;
  /// Engine sound of an ambient plane.
  int _PlaneAudio = 0;

  /// Shows map `_id` and makes it the map in play (in the frames after the call).
  void LoadMap(int _id);
  /// Shows map 0 for the home screen.
  void GoHome();
  /// Replays the map in play from scratch.
  void ResetCurrentMap();
  /// Puts the map in play back to its first state, without the loading animation.
  void Reload();
  /// Number of floors of the map in play.
  int GetFloorsAmount();
  /// Breaks one random floor of the map in play, credited to trap family `_type`.
  void DestroyRandomFloor(int _type);
  /// Starts the plane launch sequence.
  void StartCreatePlane();
  /// One plane launch, then the next after a random wait.
  platform::Sequence CreatePlane();

 protected:
  /// Copies the planes, hides every map but map 0 and sets map 0 up.
  void OnStart() override;

 private:
  /// Sets map 0 up shortly after start.
  platform::Sequence FirstSetup();
  /// First load of map `id`: has its buildings made, sets them up, then reloads it.
  platform::Sequence SetupMap(int id);
  /// Shows map `id` alone and puts it back to its first state.
  platform::Sequence ReloadMap(int id);
  /// Hides the street and every building of every map.
  void HideAllMaps();
  /// Shows street `id` and reloads its buildings.
  void ShowAndReload(int id);
  /// Takes every plane down and restarts the launches.
  void RestartPlanes();
  /// Resets every trap and monster.
  void ResetTrap();
  /// Sets the sky for the time of day the player chose, and turns the sun.
  void PickSkyAndSun();
};

}  // namespace city
