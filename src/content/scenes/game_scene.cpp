#include "content/scenes/game_scene.hpp"

#include <memory>
#include <string>

#include "base/check_click.hpp"
#include "city/camera_control.hpp"
#include "city/combo_bar.hpp"
#include "city/map_control.hpp"
#include "city/summary.hpp"
#include "content/assets.hpp"
#include "content/city_generator.hpp"
#include "content/data_file.hpp"
#include "content/house_ads.hpp"
#include "content/map_settings.hpp"
#include "content/models/card_models.hpp"
#include "content/scenes/audio_builder.hpp"
#include "content/scenes/city_scene.hpp"
#include "content/scenes/trap_builders.hpp"
#include "content/shop_settings.hpp"
#include "content/string_tables.hpp"
#include "content/ui/achievement_icons.hpp"
#include "content/ui/achievements_panel.hpp"
#include "content/ui/level_hud.hpp"
#include "content/ui/loading_cover.hpp"
#include "content/ui/map_list_ui.hpp"
#include "content/ui/missions_panel.hpp"
#include "content/ui/money_counter.hpp"
#include "content/ui/panel_data.hpp"
#include "content/ui/panel_kit.hpp"
#include "content/ui/popup_ui.hpp"
#include "content/ui/rate_panel.hpp"
#include "content/ui/settings_panel.hpp"
#include "content/ui/shop_ui.hpp"
#include "content/ui/trap_bar_ui.hpp"
#include "content/ui/ui_kit.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/log/log.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/render/animator.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"
#include "progress/achievement.hpp"
#include "progress/daily_mission.hpp"
#include "progress/maps_ui.hpp"
#include "progress/shop_control.hpp"
#include "services/mediation_bridge.hpp"
#include "services/tavro_bridge.hpp"
#include "settings/language.hpp"
#include "settings/setting.hpp"
#include "shell/check_real_times.hpp"
#include "shell/main_ui.hpp"
#include "shell/time_control.hpp"
#include "traps/select_trap.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec4;

// The dark rim round the words drawn over the city, so they read on sky and smoke alike.
constexpr platform::Vec4 kHudRim{0.08f, 0.06f, 0.04f, 0.85f};
constexpr float kHudRimWidth = 4.0f;
// A home button's icon is this share of the button's height.
constexpr float kIconShare = 0.72f;
// Gold per floor, building, plane and trap use point.
constexpr std::array<float, city::Summary::kKinds> kRewardPerUnit = {1.0f, 10.0f, 25.0f, 0.5f};
// Object names of the summary's rows and the keys of their captions.
constexpr const char* kCounterNames[city::Summary::kKinds] = {"Floors", "Buildings", "Planes", "Trap points"};
constexpr const char* kCounterKeys[city::Summary::kKinds] = {"summary.floors", "summary.buildings", "summary.planes", "summary.traps"};

// The home screen and the level both hide their group on the other screen; both groups are
// created shown, so their controllers are created with the scene, and the level's group is
// hidden here, by the scene's last root.
class StartAtHome final : public platform::Copyable<StartAtHome, platform::Behaviour> {
 protected:
  void OnCreate() override {
    for (GameObject* object : shell::MainUI::ins->_IngameON) object->SetActive(false);
  }
};

// The level's trap bar is of no use while the result panel is up, and would show through its
// shade: the panel puts it away while shown and brings it back if the level goes on after it.
class BarAwayWhileShown final : public platform::Copyable<BarAwayWhileShown, platform::Behaviour> {
 public:
  explicit BarAwayWhileShown(GameObject* bar = nullptr) : m_bar(bar) {}
  void RemapReferences(const platform::CopyMap& map) override { map.Remap(m_bar); }

 protected:
  void OnShown() override { m_bar->SetActive(false); }
  void OnHidden() override {
    if (shell::MainUI::ins != nullptr && shell::MainUI::ins->IsIngame()) m_bar->SetActive(true);
  }

 private:
  GameObject* m_bar;
};

struct Screens {
  GameObject* home = nullptr;
  GameObject* level = nullptr;
  platform::Text* percent = nullptr;
  std::vector<platform::Button*> homeButtons;
  std::vector<platform::Button*> levelButtons;
  platform::Button* play = nullptr;
  platform::Button* maps = nullptr;
  platform::Button* shop = nullptr;
  platform::Button* missions = nullptr;
  platform::Button* achievements = nullptr;
  platform::Button* settings = nullptr;
  platform::Button* levelMaps = nullptr;
  platform::Button* levelSettings = nullptr;
  platform::Button* slowMotion = nullptr;
  platform::Button* pause = nullptr;
  platform::Button* replay = nullptr;
  GameObject* missionsBadge = nullptr;
  GameObject* achievementsBadge = nullptr;
};

// The icon called `icon` at the left end of `button`, its caption moved right to make room.
void AddIcon(platform::Button& button, const std::string& icon) {
  GameObject& object = button.GetGameObject();
  const float height = object.GetComponent<platform::UiRect>()->GetSizeDelta().y * kIconShare;
  const float gap = height * 0.2f;
  platform::Image& image = ui::AddRect(object, "Icon", {0.0f, 0.5f}, {gap, 0.0f}, Vec2(height)).AddComponent<platform::Image>(Vec4(1.0f));
  image.SetTexture(ui::IconTexture(icon));
  image.SetPointerTarget(false);
  object.GetComponentInChildren<platform::Text>(true)->GetGameObject().GetComponent<platform::UiRect>()->SetAnchoredPosition(
      {(height + gap) * 0.5f, 0.0f});
}

GameObject& AddBadge(platform::Button& button) {
  GameObject& badge = ui::AddRect(button.GetGameObject(), "Badge", {1.0f, 1.0f}, {6.0f, 6.0f}, {30.0f, 30.0f});
  badge.AddComponent<platform::Image>(ui::colors::kRed).SetTexture(ui::DiscTexture());
  badge.SetActive(false);
  return badge;
}

Screens BuildScreens(GameObject& canvas) {
  Screens s;
  GameObject& home = canvas.CreateChild("Home UI");
  home.AddComponent<platform::UiRect>().Stretch();
  // The title and the counter sit in the strip of sky the camera leaves above the city, the
  // title low enough to keep clear of the counter in the top-right corner at every window shape.
  platform::Text& title = ui::AddText(home, "Title", {1.0f, 1.0f}, {-50.0f, -132.0f}, {900.0f, 130.0f}, ui::Key("game.title"), 120.0f, ui::kGoldColor);
  title.SetAlignment(platform::Text::Align::kTopRight);
  title.SetOutline(kHudRim, kHudRimWidth);
  s.play = &ui::AddButton(home, "Play", {0.5f, 0.0f}, {0.0f, 120.0f}, {520.0f, 150.0f}, ui::kActionColor, ui::Key("home.play"));
  s.maps = &ui::AddButton(home, "Maps", {0.0f, 0.0f}, {40.0f, 40.0f}, {260.0f, 110.0f}, ui::kCardColor, ui::Key("home.maps"));
  s.shop = &ui::AddButton(home, "Shop", {0.0f, 0.0f}, {320.0f, 40.0f}, {260.0f, 110.0f}, ui::kCardColor, ui::Key("home.shop"));
  s.missions = &ui::AddButton(home, "Missions", {0.0f, 1.0f}, {40.0f, -40.0f}, {300.0f, 90.0f}, ui::kCardColor, ui::Key("home.missions"));
  s.achievements =
      &ui::AddButton(home, "Achievements", {0.0f, 1.0f}, {360.0f, -40.0f}, {360.0f, 90.0f}, ui::kCardColor, ui::Key("home.achievements"));
  s.settings = &ui::AddButton(home, "Settings", {0.0f, 1.0f}, {740.0f, -40.0f}, {260.0f, 90.0f}, ui::kCardColor, ui::Key("home.settings"));
  AddIcon(*s.missions, "missions");
  s.missionsBadge = &AddBadge(*s.missions);
  s.achievementsBadge = &AddBadge(*s.achievements);
  s.home = &home;
  s.homeButtons = {s.maps, s.shop, s.missions, s.achievements, s.settings};

  GameObject& level = canvas.CreateChild("Ingame UI");
  level.AddComponent<platform::UiRect>().Stretch();
  s.levelSettings = &ui::AddButton(level, "Settings", {0.0f, 1.0f}, {40.0f, -40.0f}, {260.0f, 90.0f}, ui::kCardColor, ui::Key("level.menu"));
  s.levelMaps = &ui::AddButton(level, "Maps", {0.0f, 1.0f}, {320.0f, -40.0f}, {260.0f, 90.0f}, ui::kCardColor, ui::Key("level.maps"));
  s.percent = &ui::AddText(level, "Destroy Percent", ui::kPercentPlace.anchor, ui::kPercentPlace.position, ui::kPercentPlace.size, "0%",
                           ui::kPercentFontSize, ui::kGoldColor);
  s.percent->SetOutline(kHudRim, kHudRimWidth);
  // Small square buttons down the right edge, clear of the counters above and the banner below.
  const auto side = [&level](const char* name, float y, const char* caption) {
    return &ui::AddButton(level, name, {1.0f, 0.5f}, {-30.0f, y}, {170.0f, 110.0f}, ui::kCardColor, ui::Key(caption));
  };
  s.slowMotion = side("Slow Motion", 150.0f, "level.speed_slow");
  s.pause = side("Pause", 0.0f, "level.pause");
  s.replay = side("Replay", -150.0f, "level.again");
  s.level = &level;
  s.levelButtons = {s.levelSettings, s.levelMaps, s.slowMotion, s.pause, s.replay};
  return s;
}

// The combo bar: a thin track right under the destroy percent, in the top-right corner with it;
// it starts empty.
void BuildComboBar(GameObject& level, float speed) {
  GameObject& track = ui::AddRect(level, "Combo Bar", ui::kComboPlace.anchor, ui::kComboPlace.position, ui::kComboPlace.size);
  track.AddComponent<platform::Image>(Vec4(0.0f, 0.0f, 0.0f, 0.6f));
  platform::Image& fill = ui::AddOverlay(track, "Fill", ui::kGoldColor, 3.0f);
  fill.SetFillAmount(0.0f);
  city::ComboBar& bar = track.AddComponent<city::ComboBar>();
  bar._Bar = &fill;
  bar._Speed = speed;
}

// The summary's object, whose first child is the result panel: one row per counter with its
// count and reward, and the collect button.
city::Summary& BuildSummary(GameObject& canvas, platform::Text& percent, GameObject& bar) {
  GameObject& root = canvas.CreateChild("Summary");
  root.AddComponent<platform::UiRect>().Stretch();
  GameObject& panel = root.CreateChild("Result Panel");
  panel.AddComponent<platform::UiRect>().Stretch();
  panel.AddComponent<platform::Image>(ui::kShadeColor);
  GameObject& card = ui::AddRect(panel, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 720.0f});
  card.AddComponent<platform::Image>(ui::kPanelColor);
  ui::AddText(card, "Title", {0.5f, 1.0f}, {0.0f, -30.0f}, {800.0f, 100.0f}, ui::Key("summary.title"), 80.0f, ui::kGoldColor);
  city::Summary& summary = root.AddComponent<city::Summary>();
  for (int kind = 0; kind < city::Summary::kKinds; ++kind) {
    const float y = -150.0f - 95.0f * static_cast<float>(kind);
    GameObject& row = ui::AddRect(card, kCounterNames[kind], {0.5f, 1.0f}, {0.0f, y}, {800.0f, 84.0f});
    row.AddComponent<platform::Image>(ui::kCardColor);
    ui::AddText(row, "Name", {0.0f, 0.5f}, {30.0f, 0.0f}, {330.0f, 70.0f}, ui::Key(kCounterKeys[kind]), 44.0f);
    summary._AmountText.push_back(&ui::AddText(row, "Amount", {0.5f, 0.5f}, {40.0f, 0.0f}, {200.0f, 70.0f}, "0", 44.0f));
    summary._RewardText.push_back(
        &ui::AddText(row, "Reward", {1.0f, 0.5f}, {-30.0f, 0.0f}, {220.0f, 70.0f}, "+0", 44.0f, ui::kGoldColor));
  }
  summary._GetRewardButton = &ui::AddButton(card, "Collect", {0.5f, 0.0f}, {0.0f, 40.0f}, {420.0f, 120.0f}, ui::kActionColor, ui::Key("summary.collect"));
  summary._Gold = kRewardPerUnit;
  summary._DestroyPercentText = &percent;
  panel.SetActive(false);
  panel.AddComponent<BarAwayWhileShown>(&bar);
  return summary;
}

GameObject& PanelOf(platform::Component& controller) { return *controller.GetGameObject().GetChild(0); }

void BuildGame(platform::Scene& scene) {
  const std::vector<MapSettings> maps = ReadMaps(LoadDataFile(AssetPath("maps.json")));
  std::vector<CityLayout> cities;
  for (const MapSettings& map : maps) cities.push_back(GenerateCity(map));
  const GameData data = LoadGameData();
  const ui::PanelData panels = ui::LoadPanelData();
  const ShopSettings shopSettings = LoadShopSettings();
  const std::vector<ui::MapCard> cards = ui::MapCards(shopSettings, maps);
  platform::World& world = scene.GetWorld();
  settings::Language& language = AddLanguage(scene);

  CityParts city = BuildCity(scene, cities, data, 0);
  city.camera->FrameMap(0);
  BuildAudio(scene);
  GameObject& services = scene.CreateObject("Services");
  services.AddComponent<services::MediationBridge>();
  services::TavroBridge& tavro = services.AddComponent<services::TavroBridge>();
  tavro.url = panels.storeUrl;
  tavro.appopenID = panels.appOpenUnit;
  // The cards' pictures are posed in a hidden corner of the scene and drawn as they are first shown.
  GameObject& studio = scene.CreateObject("Picture Studio");
  studio.SetActive(false);
  const std::shared_ptr<ui::CardPictures> pictures = MakeCardPictures(studio, shopSettings, cities);
  if (auto* ads = world.GetSystem<platform::AdService>()) {
    ads->SetHouseAds(HouseAds(shopSettings, maps, pictures));
    language.onChanged.AddListener([ads, shopSettings, maps, weak = std::weak_ptr<ui::CardPictures>(pictures)] {
      ads->SetHouseAds(HouseAds(shopSettings, maps, weak.lock()));
    });
  }
  std::vector<std::string> icons;
  for (const ui::AchievementDesign& design : panels.achievements) icons.push_back(design.icon);
  ui::AddAchievementIcons(world.GetResources(), icons);
  BuildTraps(scene, shopSettings, LoadTrapTuning());

  // Both canvases keep their whole layout inside the window from 4:3 to 21:9.
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<platform::Canvas>(ui::kGameCanvas).SetFitsWhole(true);
  Screens screens = BuildScreens(canvas);
  BuildComboBar(*screens.level, data.comboBarSpeed);
  traps::SelectTrap& bar = ui::BuildTrapBar(canvas, shopSettings, pictures);
  BuildSummary(canvas, *screens.percent, bar.GetGameObject());
  progress::ShopControl& shop = ui::BuildShop(canvas, shopSettings, cards, pictures);
  progress::MapsUI& mapList = ui::BuildMapList(canvas, cards, pictures);
  ui::BuildPopup(canvas);
  // The progress and settings panels are laid out in their own reference size and draw over the
  // screens; the gold counter and its coins draw over everything the coins fly from, and over
  // the shutter of a screen switch too, so that the last coins of a reward land in view.
  GameObject& panelCanvas = scene.CreateObject("Panel Canvas");
  platform::Canvas& panelLayout = panelCanvas.AddComponent<platform::Canvas>(ui::kReference);
  panelLayout.SetSortOrder(1);
  panelLayout.SetFitsWhole(true);
  progress::DailyMission& missions = ui::BuildMissionsPanel(panelCanvas, panels, screens.missionsBadge);
  progress::Achievement& achievements = ui::BuildAchievementsPanel(panelCanvas, panels, screens.achievementsBadge);
  settings::Setting& setting = ui::BuildSettingsPanel(panelCanvas, panels, nullptr);
  ui::BuildRatePanel(panelCanvas);
  platform::Animator& cover = ui::BuildLoadingCover(panelCanvas);
  ui::BuildMoneyCounter(panelCanvas, panels);

  city.controllers->AddComponent<base::CheckClick>();
  shell::MainUI& mainUI = city.controllers->AddComponent<shell::MainUI>();
  mainUI._IngameON = {screens.level, &bar.GetGameObject()};
  mainUI._HomeON = {screens.home};
  mainUI._Loading = &cover;
  mainUI._ButtonHaveAudio01 = {screens.play};
  mainUI._ButtonHaveAudio02 = screens.homeButtons;
  mainUI._ButtonHaveAudio02.insert(mainUI._ButtonHaveAudio02.end(), screens.levelButtons.begin(), screens.levelButtons.end());
  screens.play->onClick.AddListener([] { shell::MainUI::ins->GoIngame(); });
  screens.shop->onClick.AddListener([&shop] { shop.OpenShop(0); });
  screens.levelMaps->onClick.AddListener([&mapList] { mapList.Open(); });
  shell::TimeControl& time = screens.level->AddComponent<shell::TimeControl>();
  time._SlowText = screens.slowMotion->GetGameObject().GetComponentInChildren<platform::Text>(true);
  time._PauseText = screens.pause->GetGameObject().GetComponentInChildren<platform::Text>(true);
  screens.slowMotion->onClick.AddListener([&time] { time.SwitchSlowMotion(); });
  screens.pause->onClick.AddListener([&time] { time.SwitchPause(); });
  screens.replay->onClick.AddListener([&control = *city.map] { control.ResetCurrentMap(); });
  // A map starts where it is loaded: picked from the home screen, it is picked in a level.
  screens.maps->onClick.AddListener([&mapList] {
    shell::MainUI::ins->GoIngame();
    mapList.Open();
  });
  for (platform::Button* button : {screens.settings, screens.levelSettings}) {
    button->onClick.AddListener([panel = &PanelOf(setting)] { panel->SetActive(true); });
  }
  screens.missions->onClick.AddListener([panel = &PanelOf(missions)] { panel->SetActive(true); });
  screens.achievements->onClick.AddListener([panel = &PanelOf(achievements)] { panel->SetActive(true); });

  // Last: the daily start-up sets the shop up once every panel has started.
  GameObject& startUp = scene.CreateObject("Start Up");
  startUp.AddComponent<shell::CheckRealTimes>();
  startUp.AddComponent<StartAtHome>();
}

}  // namespace

void RegisterGameScene(platform::World& world) {
  world.RegisterScene(kGameSceneName, platform::SceneRecipe{{[](platform::Scene& scene) {
                        try {
                          BuildGame(scene);
                        } catch (const DataError& error) {
                          // A bad data file stops the start-up with the message as it is.
                          platform::Log::Error(error.what());
                          scene.GetWorld().Quit(1);
                        }
                      }}});
}

}  // namespace content
