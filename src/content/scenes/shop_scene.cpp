/*
 * Puts the shop's screens together without a level behind them. Build reads the shop settings and
 * the maps, generates a city for each map, draws the card pictures from these, and hands the same
 * cards and pictures to the screens that show them. ShopTour then works the screens through their
 * singletons, one timed step after another.
 */
#include "content/scenes/shop_scene.hpp"

#include "content/map_settings.hpp"
#include "content/assets.hpp"
#include "content/city_generator.hpp"
#include "content/models/card_models.hpp"
#include "content/models/trap_models.hpp"
#include "content/string_tables.hpp"
#include "content/ui/map_list_ui.hpp"
#include "content/ui/popup_ui.hpp"
#include "content/ui/shop_ui.hpp"
#include "content/ui/trap_bar_ui.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "progress/maps_ui.hpp"
#include "progress/money_fx.hpp"
#include "progress/popup.hpp"
#include "progress/shop_control.hpp"
#include "services/mediation_bridge.hpp"
#include "traps/select_trap.hpp"

namespace content::ui {
namespace {

constexpr double kTourStep = 0.5;

class ShopTour final : public platform::Copyable<ShopTour, platform::Behaviour> {
 protected:
  void OnStart() override { StartSequence(Tour()); }

 private:
  static platform::Sequence Tour() {
    progress::ShopControl& shop = *progress::ShopControl::ins;
    // Both resets run before the first wait, so the tour starts from a bar and shop already set
    // up.
    shop.SetupALL();
    traps::SelectTrap::ins->ResetALL();
    co_await platform::Wait(kTourStep);
    traps::SelectTrap::ins->Select(0, 1);
    co_await platform::Wait(kTourStep);
    // The prompt's panel is hidden by hand, since the tour gives it no answer and it would stay up
    // over the shop.
    progress::Popup::ins->GetGameObject().GetChild(0)->SetActive(false);
    for (int page = 0; page < 3; ++page) {
      shop.OpenShop(page);
      co_await platform::Wait(kTourStep);
    }
    shop.CloseShop();
    progress::MapsUI::ins->Open();
  }
};

void Build(platform::Scene& scene) {
  AddLanguage(scene);
  platform::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag(platform::Camera::kMainTag);
  camera.SetPosition({-50.0f, 20.0f, -70.0f});
  camera.AddComponent<platform::Camera>();
  scene.CreateObject("Mediation").AddComponent<services::MediationBridge>();
  scene.CreateObject("Money").AddComponent<progress::MoneyFX>();

  platform::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<platform::Canvas>(platform::Vec2(1920.0f, 1080.0f));
  const ShopSettings shop = LoadShopSettings();
  const std::vector<MapSettings> maps = ReadMaps(LoadDataFile(AssetPath("maps.json")));
  std::vector<CityLayout> cities;
  // One city per map in the same order, so an index means the same map in both lists.
  for (const MapSettings& map : maps) cities.push_back(GenerateCity(map));
  RegisterTrapModels(scene.GetWorld().GetResources());
  platform::GameObject& studio = scene.CreateObject("Picture Studio");
  // Switched off before the pictures are made, so that what is placed under it stays out of the
  // scene itself.
  studio.SetActive(false);
  const std::shared_ptr<CardPictures> pictures = MakeCardPictures(studio, shop, cities);
  const std::vector<MapCard> cards = MapCards(shop, maps);
  BuildTrapBar(canvas, shop, pictures);
  BuildShop(canvas, shop, cards, pictures);
  BuildMapList(canvas, cards, pictures);
  BuildPopup(canvas);
  // Added after the screens are built: the tour uses the shop, bar, prompt and map list singletons
  // without testing them for null.
  scene.CreateObject("Tour").AddComponent<ShopTour>();
}

}  // namespace

void RegisterShopScene(platform::World& world) { world.RegisterScene(kShopSceneName, platform::SceneRecipe{{Build}}); }

}  // namespace content::ui
