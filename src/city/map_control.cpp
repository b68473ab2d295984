/*
 * Switches the city between maps through short delayed sequences. LoadMap starts SetupMap for a
 * map not yet set up and ReloadMap for the others; SetupMap ends by starting ReloadMap, so both
 * paths finish with the same resets. The buildings, streets and set-up marks share the map id as
 * index, and map 0 is also the one shown behind the home screen. Plane launches form a chain:
 * CreatePlane sends up at most one plane, waits, and starts its own successor.
 */
#include "city/map_control.hpp"

#include "base/pref_keys.hpp"
#include "city/building_control.hpp"
#include "city/camera_control.hpp"
#include "city/floor_control.hpp"
#include "city/map_builder.hpp"
#include "city/fx_control.hpp"
#include "city/map_screens.hpp"
#include "city/map_traps.hpp"
#include "city/plane_control.hpp"
#include "city/summary.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sky_material.hpp"
#include "services/mediation_bridge.hpp"
#include "settings/audio_control.hpp"
#include "settings/setting_values.hpp"

namespace city {
namespace {

using platform::GameObject;

// Every map change waits this long, so the frame that asked for it finishes first.
constexpr double kLoadDelay = 0.02;

// Counts direct children only; a FloorControl nested deeper in the building is not found.
int FloorsOf(const BuildingControl& building) {
  const GameObject& object = building.GetGameObject();
  int floors = 0;
  for (std::size_t k = 0; k < object.GetChildCount(); ++k) {
    if (object.GetChild(k)->GetComponent<FloorControl>() != nullptr) ++floors;
  }
  return floors;
}

}  // namespace

void MapControl::OnStart() {
  platform::World& world = GetWorld();
  if (!_Plane.empty() && _Plane[0] != nullptr) {
    GameObject& original = _Plane[0]->GetGameObject();
    // The copies are made before any SetupALL runs, so they are cloned from a plane whose pieces
    // have not been taken yet.
    for (std::size_t i = 1; i < _Plane.size(); ++i) {
      _Plane[i] = world.Instantiate(original, original.GetParent()).GetComponent<PlaneControl>();
    }
    for (PlaneControl* plane : _Plane) plane->SetupALL();
  }
  _FloorAmount.assign(_Building.size(), 0);
  _SetupDone.assign(_Building.size(), false);
  for (std::size_t map = 1; map < _Building.size(); ++map) {
    if (map < _Streets.size()) _Streets[map]->SetActive(false);
    for (BuildingControl* building : _Building[map].building) building->GetGameObject().SetActive(false);
  }
  // Marked now, not after the wait: a load of map 0 asked for meanwhile must reload it, not set
  // it up a second time.
  if (!_SetupDone.empty()) _SetupDone[0] = true;
  StartSequence(FirstSetup());
}

platform::Sequence MapControl::FirstSetup() {
  co_await platform::Wait(kLoadDelay);
  if (_Building.empty()) co_return;
  for (BuildingControl* building : _Building[0].building) {
    building->SetupALL();
    // Lets the loading panels move on during a long set-up.
    if (MapScreens::link != nullptr) MapScreens::link->OnSetupStep();
  }
  // The street appears only once every building of map 0 has been set up.
  if (!_Streets.empty()) _Streets[0]->SetActive(true);
}

void MapControl::PickSkyAndSun() {
  platform::World& world = GetWorld();
  auto* storage = world.GetSystem<platform::Storage>();
  const int sky = storage != nullptr ? settings::ReadSetting(storage->GetPreferences(), base::keys::kSky) : 0;
  // A setting of 1 means noon, 0 morning and any other value afternoon; without storage the 0
  // above gives morning.
  const auto& skies = sky == 1 ? _SkyboxNoon : sky == 0 ? _SkyboxMorning : _SkyboxAfternoon;
  auto* render = world.GetSystem<platform::RenderSystem>();
  if (render != nullptr && !skies.empty()) {
    render->SetSky(skies[static_cast<std::size_t>(world.GetRandom().Range(0, static_cast<int>(skies.size())))]);
  }
  if (_Light != nullptr) {
    // The sun's elevation is kept in its Z angle, which does not turn a directional light.
    const float z = _Light->GetEuler().z;
    // X is the angle that tilts the light, so the stored Z is copied into it: a Z of 50 gives (50,
    // random heading, 50). Z is written back unchanged, so the elevation survives every load.
    _Light->SetEuler({z, world.GetRandom().Range(_LightRotateY[0], _LightRotateY[1]), z});
  }
}

void MapControl::LoadMap(int _id) {
  // A held game would hold the load's waits too: a map always loads into running time.
  GetWorld().GetClock().HoldTime(false);
  PickSkyAndSun();
  if (MapScreens::link != nullptr) MapScreens::link->OnMapLoading();
  const auto id = static_cast<std::size_t>(_id);
  // The id must be a valid map index, and OnStart must have sized this list first.
  if (_SetupDone[id]) {
    StartSequence(ReloadMap(_id));
  } else {
    _SetupDone[id] = true;
    StartSequence(SetupMap(_id));
  }
  if (settings::AudioControl::ins != nullptr) settings::AudioControl::ins->PlayMusic(settings::MusicId::kLevel);
}

platform::Sequence MapControl::SetupMap(int id) {
  co_await platform::Wait(kLoadDelay);
  // Has to come before the loop, because it is what puts the map's buildings in the list.
  if (MapBuilder::link != nullptr) MapBuilder::link->BuildMap(id);
  for (BuildingControl* building : _Building[static_cast<std::size_t>(id)].building) {
    building->GetGameObject().SetActive(true);
    building->SetupALL();
  }
  // ReloadMap waits again, so a first load takes two delays, at least 0.04 seconds, against 0.02
  // for a later one.
  StartSequence(ReloadMap(id));
}

platform::Sequence MapControl::ReloadMap(int id) {
  co_await platform::Wait(kLoadDelay);
  HideAllMaps();
  // Changes after the wait, not in LoadMap; until then GetFloorsAmount still answers for the
  // previous map.
  _MapPlaying = id;
  if (CameraControl::ins != nullptr) CameraControl::ins->FrameMap(id);
  ShowAndReload(id);
  RestartPlanes();
  ResetTrap();
  if (MapTraps::link != nullptr) MapTraps::link->ArmFirstTrap();
  if (FxControl::ins != nullptr) FxControl::ins->ResetALL();
  if (settings::AudioControl::ins != nullptr) settings::AudioControl::ins->ResetALL();
  if (Summary::ins != nullptr) Summary::ins->ResetALL();
}

void MapControl::HideAllMaps() {
  for (GameObject* street : _Streets) street->SetActive(false);
  for (const Building& map : _Building) {
    for (BuildingControl* building : map.building) building->GetGameObject().SetActive(false);
  }
}

void MapControl::ShowAndReload(int id) {
  const auto map = static_cast<std::size_t>(id);
  if (map < _Streets.size()) _Streets[map]->SetActive(true);
  for (BuildingControl* building : _Building[map].building) {
    building->GetGameObject().SetActive(true);
    building->Reload();
  }
}

void MapControl::RestartPlanes() {
  for (PlaneControl* plane : _Plane) plane->ResetALL();
  // Ends the running launch chain; the one started next is the only one left.
  StopAllSequences();
  // CreatePlane looks for a free plane before it waits, so the planes have to be reset before this
  // call.
  StartCreatePlane();
}

// Works at once, without the load delay, and leaves _MapPlaying alone, so a later ResetCurrentMap
// replays the last map played, not map 0.
void MapControl::GoHome() {
  HideAllMaps();
  ShowAndReload(0);
  if (MapScreens::link != nullptr) MapScreens::link->OnHomeShown();
  if (settings::AudioControl::ins != nullptr) settings::AudioControl::ins->PlayMusic(settings::MusicId::kHome);
}

void MapControl::ResetCurrentMap() {
  // Only starts the load: the calls below run before ReloadMap has put anything back.
  LoadMap(_MapPlaying);
  if (Summary::ins != nullptr) Summary::ins->ResetCurrentMap();
  if (services::MediationBridge::instance != nullptr) services::MediationBridge::instance->ShowInterAdsMediation({});
}

// Unlike LoadMap this acts within the call, and it leaves the sky, camera, music and Summary as
// they are.
void MapControl::Reload() {
  for (BuildingControl* building : _Building[static_cast<std::size_t>(_MapPlaying)].building) building->Reload();
  RestartPlanes();
  ResetTrap();
  if (FxControl::ins != nullptr) FxControl::ins->ResetALL();
}

void MapControl::ResetTrap() {
  if (MapTraps::link != nullptr) MapTraps::link->ResetTraps();
}

int MapControl::GetFloorsAmount() {
  // Every map is recounted, not just the one in play. Two buildings of 5 and 7 floors give 12, and
  // a map whose list is still empty gives 0.
  _FloorAmount.resize(_Building.size());
  for (std::size_t map = 0; map < _Building.size(); ++map) {
    int floors = 0;
    for (const BuildingControl* building : _Building[map].building) floors += FloorsOf(*building);
    _FloorAmount[map] = floors;
  }
  const auto playing = static_cast<std::size_t>(_MapPlaying);
  return playing < _FloorAmount.size() ? _FloorAmount[playing] : 0;
}

void MapControl::DestroyRandomFloor(int _type) {
  const auto& buildings = _Building[static_cast<std::size_t>(_MapPlaying)].building;
  // With no buildings there is no valid index to draw.
  if (buildings.empty()) return;
  // The draw is per building, whatever its height: with one of 2 floors and one of 10, about half
  // the calls go to the small one.
  buildings[static_cast<std::size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(buildings.size())))]
      ->DestroyRandomFloor(_type);
}

void MapControl::StartCreatePlane() { StartSequence(CreatePlane()); }

platform::Sequence MapControl::CreatePlane() {
  platform::Random& random = GetWorld().GetRandom();
  PlaneControl* free = nullptr;
  for (PlaneControl* plane : _Plane) {
    // Being hidden is not enough: a plane still marked _Destroyed is passed over.
    if (!plane->GetGameObject().IsActiveSelf() && !plane->_Destroyed) {
      free = plane;
      break;
    }
  }
  if (free != nullptr) {
    const bool fromRight = random.Range(0, 2) == 1;
    GameObject& object = free->GetGameObject();
    object.SetPosition({fromRight ? _LimitX[1] : _LimitX[0], random.Range(_LimitY[0], _LimitY[1]),
                        random.Range(_LimitZ[0], _LimitZ[1])});
    // StartMove pushes along the plane's right axis, so a heading near 0 flies toward larger X and
    // one near 180 flies back. With _LimitAngle at 10, the right side draws from 170 to 190 and
    // the left from -10 to 10.
    const float heading = fromRight ? random.Range(180.0f - _LimitAngle, 180.0f + _LimitAngle)
                                    : random.Range(-_LimitAngle, _LimitAngle);
    object.SetEuler({0.0f, heading, 0.0f});
    object.SetActive(true);
    // Comes after the position and heading are set, because the push takes its direction from
    // them.
    free->StartMove();
    if (settings::AudioControl::ins != nullptr) {
      settings::AudioControl::ins->PlayAudio(_PlaneAudio, &object, true, object.GetPosition());
    }
  }
  // The wait runs even when no plane was free, so the chain goes on and tries again later.
  co_await platform::Wait(random.Range(_CreateRate[0], _CreateRate[1]));
  StartCreatePlane();
}

}  // namespace city
