/*
 * Puts the progress, settings and rate panels into one scene over a row of plain towers and runs
 * through them on a timer. Build prepares the language, panel data, icons, backdrop and stored
 * settings first, then the controllers and bridges, and only then the canvas with its panels. The
 * menu buttons and PanelsTour open a panel the same way, by activating the first child of its
 * root. The tour is added last because it reaches the missions, achievements and rate prompt
 * through their static instances, which the earlier steps have to provide.
 */
#include "content/ui/panels_scene.hpp"

#include "base/data.hpp"
#include "base/event_control.hpp"
#include "base/pref_keys.hpp"
#include "content/string_tables.hpp"
#include "content/ui/achievement_icons.hpp"
#include "content/ui/achievements_panel.hpp"
#include "content/ui/missions_panel.hpp"
#include "content/ui/money_counter.hpp"
#include "content/ui/panel_data.hpp"
#include "content/ui/panel_kit.hpp"
#include "content/ui/rate_panel.hpp"
#include "content/ui/settings_panel.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "progress/achievement.hpp"
#include "progress/daily_mission.hpp"
#include "services/mediation_bridge.hpp"
#include "services/tavro_bridge.hpp"
#include "settings/audio_control.hpp"
#include "settings/rate_game.hpp"
#include "settings/setting.hpp"

namespace content::ui {
namespace {

using platform::Vec3;
using platform::Vec4;

// Makes a new opaque material on every call, so recolouring one object, such as the sea, leaves
// the others as they are.
std::shared_ptr<platform::Material> Paint(Vec3 color) {
  auto material = std::make_shared<platform::Material>();
  material->color = Vec4(color, 1.0f);
  return material;
}

// A skyline to look at behind the panels; returns the sea.
platform::MeshRenderer& BuildBackdrop(platform::Scene& scene) {
  platform::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag(platform::Camera::kMainTag);
  // x = -50 is about the middle of the towers, which run from -95 to -95 + 13 * 7 = -4.
  camera.SetPosition({-50.0f, 22.0f, -70.0f});
  camera.LookAt({-50.0f, 12.0f, 10.0f});
  camera.AddComponent<platform::Camera>().SetFieldOfView(50.0f);
  platform::GameObject& sun = scene.CreateObject("Sun");
  sun.SetEuler({45.0f, 30.0f, 0.0f});
  sun.AddComponent<platform::Light>();
  platform::GameObject& ground = scene.CreateObject("Ground");
  ground.AddComponent<platform::MeshFilter>(platform::MakePlaneMesh({300.0f, 60.0f}));
  ground.AddComponent<platform::MeshRenderer>(Paint({0.36f, 0.38f, 0.36f}));
  platform::GameObject& sea = scene.CreateObject("Sea");
  // Lies 0.2 below the ground, so that where the two planes overlap the ground hides the water
  // instead of flickering against it.
  sea.SetPosition({-50.0f, -0.2f, 120.0f});
  sea.AddComponent<platform::MeshFilter>(platform::MakePlaneMesh({600.0f, 200.0f}));
  platform::MeshRenderer& seaRenderer = sea.AddComponent<platform::MeshRenderer>(Paint({0.2f, 0.45f, 0.7f}));
  const Vec3 tones[] = {{0.78f, 0.74f, 0.68f}, {0.62f, 0.66f, 0.74f}, {0.74f, 0.52f, 0.42f}, {0.86f, 0.82f, 0.70f}};
  for (int i = 0; i < 14; ++i) {
    // Varied but repeatable heights without a random source: the remainder is 0 to 22, so towers
    // are 8 to 30 tall. Tower 0 gets 8, tower 1 gets 8 + 37 % 23 = 22, tower 2 gets 8 + 74 % 23 =
    // 13.
    const float height = 8.0f + static_cast<float>((i * 37) % 23);
    platform::GameObject& tower = scene.CreateObject("Tower " + std::to_string(i));
    // Half the height as y stands the box on the ground. Steps of 7 leave gaps of 2 between boxes
    // 5 wide, and z cycles through 8, 16 and 12 to stagger the row.
    tower.SetPosition({-95.0f + static_cast<float>(i) * 7.0f, height * 0.5f, 8.0f + static_cast<float>((i * 5) % 3) * 4.0f});
    tower.AddComponent<platform::MeshFilter>(platform::MakeBoxMesh({5.0f, height, 5.0f}));
    tower.AddComponent<platform::MeshRenderer>(Paint(tones[i % 4]));
  }
  return seaRenderer;
}

// Opens one panel after another, with some progress to show on them.
class PanelsTour final : public platform::Copyable<PanelsTour, platform::Behaviour> {
 public:
  PanelsTour(std::vector<platform::GameObject*> panels) : m_panels(std::move(panels)) {}

 protected:
  void OnStart() override { StartSequence(Tour()); }

 private:
  platform::Sequence Tour() {
    co_await platform::NextFrame();  // the panels have started
    // The missions are renewed before progress is reported to them. The `ins` pointers are used
    // without a null check, so both components must be alive by this point.
    progress::DailyMission::ins->NewMission(false);
    progress::DailyMission::ins->UpdateMission(progress::MissionId::kFloorsDestroyed, 184.0f);
    progress::DailyMission::ins->UpdateMission(progress::MissionId::kDistinctTrapsUsed, 5.0f);
    progress::DailyMission::ins->UpdateMission(progress::MissionId::kHalfCityDestroyed, 1.0f);
    progress::Achievement::ins->UpdateAchie(progress::AchievementId::kBombUses, 12.0f);
    progress::Achievement::ins->UpdateAchie(progress::AchievementId::kFloorsByBombs, 730.0f);
    // One panel at a time: each is closed before the next opens, so with three panels the rate
    // prompt follows after about 3 * kTourStep seconds.
    for (platform::GameObject* panel : m_panels) {
      panel->SetActive(true);
      co_await platform::Wait(kTourStep);
      panel->SetActive(false);
    }
    // Written right before Show, so the stored flag is 1 whatever an earlier run left there.
    GetWorld().GetSystem<platform::Storage>()->GetPreferences().SetInt(base::keys::kCanShowRateGame, 1);
    settings::RateGame::ins->Show();
    co_await platform::Wait(kTourStep);
    settings::RateGame::ins->SelectStar(4);
    co_await platform::Wait(kTourStep);
    settings::RateGame::ins->Later();
    services::MediationBridge::instance->ShowRewarAdsMediation({}, {});
  }
  // Not owned: the objects belong to the scene. The order of the list is the order of the tour.
  std::vector<platform::GameObject*> m_panels;
};

void Build(platform::Scene& scene) {
  AddLanguage(scene);
  const PanelData data = LoadPanelData();
  platform::World& world = scene.GetWorld();
  std::vector<std::string> icons;
  // Icon names are collected in the order of the designs and handed to the resources before the
  // achievements panel is built.
  for (const AchievementDesign& design : data.achievements) icons.push_back(design.icon);
  AddAchievementIcons(world.GetResources(), icons);
  platform::MeshRenderer& sea = BuildBackdrop(scene);
  // The first-run settings the daily start-up writes, so the panels open as a new player sees them.
  platform::Preferences& prefs = world.GetSystem<platform::Storage>()->GetPreferences();
  // Limited to a login count of 0, so choices saved by a returning player are not overwritten. It
  // has to come before BuildSettingsPanel, which wakes the settings component.
  if (prefs.GetInt(base::keys::kLoginCount) == 0) {
    prefs.SetInt(base::keys::kGraphics, 2);
    for (const char* key : {base::keys::kSky, base::keys::kMusic, base::keys::kSound, base::keys::kVibrate}) {
      prefs.SetInt(key, 1);
    }
  }

  platform::GameObject& controllers = scene.CreateObject("Controllers");
  // These components are added ahead of the canvas, so they already exist when the panels are
  // built and woken.
  controllers.AddComponent<base::EventControl>();
  controllers.AddComponent<base::Data>();
  controllers.AddComponent<settings::AudioControl>();
  platform::GameObject& bridges = scene.CreateObject("Services");
  bridges.AddComponent<services::MediationBridge>();
  services::TavroBridge& tavro = bridges.AddComponent<services::TavroBridge>();
  tavro.url = data.storeUrl;
  tavro.appopenID = data.appOpenUnit;

  platform::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<platform::Canvas>(kReference);
  platform::GameObject& bar = AddRect(canvas, "Menu", {0.0f, 1.0f}, {20.0f, -16.0f}, {720.0f, 56.0f});
  const char* names[] = {"Missions", "Achievements", "Settings"};
  const char* captions[] = {"home.missions", "home.achievements", "home.settings"};
  std::vector<platform::GameObject*> badges;
  std::vector<platform::Button*> buttons;
  for (int i = 0; i < 3; ++i) {
    // Buttons 220 wide in steps of 236 leave gaps of 16. The third starts at 472 and ends at 692,
    // inside the bar's 720.
    platform::Button& button = AddRoundButton(bar, names[i], Key(captions[i]), {0.0f, 0.5f}, {static_cast<float>(i) * 236.0f, 0.0f},
                                         {220.0f, 56.0f}, colors::kCard, 26.0f);
    buttons.push_back(&button);
    platform::GameObject& badge = AddRect(button.GetGameObject(), "Badge", {1.0f, 1.0f}, {4.0f, 4.0f}, {20.0f, 20.0f});
    // The disc texture is white, so the image's colour alone makes the badge red.
    badge.AddComponent<platform::Image>(colors::kRed).SetTexture(DiscTexture());
    badge.SetActive(false);
    badges.push_back(&badge);
  }
  progress::DailyMission& missions = BuildMissionsPanel(canvas, data, badges[0]);
  progress::Achievement& achievements = BuildAchievementsPanel(canvas, data, badges[1]);
  settings::Setting& setting = BuildSettingsPanel(canvas, data, &sea);
  BuildRatePanel(canvas);
  BuildMoneyCounter(canvas, data);
  // Child 0 of each root is the panel itself; the root with its controller stays active while the
  // panel is switched. The tour wants settings first, so these indices differ from the buttons':
  // button 0 (missions) opens panels[1].
  std::vector<platform::GameObject*> panels = {setting.GetGameObject().GetChild(0), missions.GetGameObject().GetChild(0),
                                               achievements.GetGameObject().GetChild(0)};
  // The pointer is copied into the listener, because the vector itself is moved into the tour
  // below.
  buttons[0]->onClick.AddListener([p = panels[1]] { p->SetActive(true); });
  buttons[1]->onClick.AddListener([p = panels[2]] { p->SetActive(true); });
  buttons[2]->onClick.AddListener([p = panels[0]] { p->SetActive(true); });
  canvas.AddComponent<PanelsTour>(std::move(panels));
}

}  // namespace

void RegisterPanelsScene(platform::World& world) { world.RegisterScene(kPanelsSceneName, {{Build}}); }

}  // namespace content::ui
