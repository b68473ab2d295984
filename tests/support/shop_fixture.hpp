#pragma once
// A small game for the shop, the trap bar, the prompt and the map list: the real panels built
// from a tiny shop (five families of two traps, two maps), a wallet, the advertising and
// analytics stand-ins and the map list's summary and map controller, in a fresh data folder or
// one the caller keeps across games.

#include <memory>
#include <string>

#include "base/pref_keys.hpp"
#include "city/map_control.hpp"
#include "city/summary.hpp"
#include "content/string_tables.hpp"
#include "content/ui/map_list_ui.hpp"
#include "content/ui/popup_ui.hpp"
#include "content/ui/shop_ui.hpp"
#include "content/ui/trap_bar_ui.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/services/analytics.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "progress/maps_ui.hpp"
#include "progress/money_fx.hpp"
#include "progress/popup.hpp"
#include "progress/shop_control.hpp"
#include "services/mediation_bridge.hpp"
#include "services/tavro_bridge.hpp"
#include "settings/language.hpp"
#include "shell/main_ui.hpp"
#include "support/temp_folder.hpp"
#include "traps/select_trap.hpp"
#include "traps/trap_names.hpp"

namespace test_support {

/// The tiny shop: trap (0, 0) owned; every other trap locked at 100 × (family + 1) + 10 × id
/// gold with 3 trial uses and a cooldown of 4 s, the slots named after the first ten traps; map 0
/// owned, map 1 at 500 gold.
inline content::ShopSettings TinyShop() {
  content::ShopSettings shop;
  for (int type = 0; type < content::kTrapFamilies; ++type) {
    content::FamilySettings& family = shop.families.emplace_back();
    family.name = "Family " + std::to_string(type);
    for (int id = 0; id < 2; ++id) {
      family.traps.push_back({"Trap " + std::to_string(id), 4.0f, 100 * (type + 1) + 10 * id, 3, type == 0 && id == 0,
                              std::string(traps::kTrapNames[static_cast<std::size_t>(type * 2 + id)])});
    }
  }
  shop.maps = {{0, true}, {500, false}};
  shop.goldOffer = 500;
  shop.hintSeconds = 2.0f;
  return shop;
}

class ShopGame {
 public:
  /// Frame time of every step: a quarter second keeps game time exact.
  static constexpr float kFrame = 0.25f;

  TempFolder temp;
  /// The data folder in use.
  std::string folder;
  platform::World world;
  platform::Storage& storage = world.AddSystem(std::make_unique<platform::Storage>(
      platform::Preferences::Open(folder + "/prefs.db"), platform::DataFolder(folder)));
  platform::AdService& ads = world.AddSystem<platform::AdService>(world.GetClock());
  platform::Analytics& analytics = world.AddSystem<platform::Analytics>(storage, world.GetClock());
  /// The game's own string tables, in English until a test changes the language.
  settings::Language& language = content::AddLanguage(world.GetActiveScene());
  platform::GameObject& canvas = MakeCanvas();
  progress::MoneyFX& money = Add<progress::MoneyFX>("Money");
  progress::Popup& popup = content::ui::BuildPopup(canvas);
  traps::SelectTrap& bar;
  progress::ShopControl& shop;
  progress::MapsUI& maps;
  city::Summary& summary;
  city::MapControl& mapControl;

  /// Builds the game around `settings` (hints and their traps included) on the data folder
  /// `keptFolder` (a fresh one when empty) and sets the shop up.
  explicit ShopGame(const content::ShopSettings& settings = TinyShop(), const std::string& keptFolder = {})
      : folder(keptFolder.empty() ? temp.Path() : keptFolder),
        bar(content::ui::BuildTrapBar(canvas, settings, nullptr)),
        shop(content::ui::BuildShop(canvas, settings, Cards(settings), nullptr)),
        maps(content::ui::BuildMapList(canvas, Cards(settings), nullptr)),
        summary(MakeSummary()),
        mapControl(MakeMapControl(settings.maps.size())) {
    Add<services::MediationBridge>("Mediation");
    Add<services::TavroBridge>("Tavro");
    // The screen switcher, which starts the maps the list picks.
    Add<shell::MainUI>("Main UI");
    ads.SetAnswer(platform::AdAnswer::kWatch);
    shop.SetupALL();
    Step();
  }

  /// Runs `frames` frames.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  /// Runs frames until game time reaches `seconds`.
  void StepTo(double seconds) {
    while (world.GetClock().GetTime() < seconds) Step();
  }
  /// Clicks `button`.
  static void Click(platform::Button* button) { button->onClick.Invoke(); }
  /// Sets the wallet.
  void SetGold(int gold) { storage.GetPreferences().SetInt(base::keys::kGold, gold); }
  /// The wallet.
  [[nodiscard]] int Gold() { return storage.GetPreferences().GetInt(base::keys::kGold); }
  /// The prompt's label `index` (0 title, 1 price, 2 trial offer).
  [[nodiscard]] std::string PromptText(int index) const { return popup._Content[static_cast<std::size_t>(index)]->GetText(); }
  /// The caption of the prompt's first button.
  [[nodiscard]] std::string PromptCaption() const {
    return popup._Buttons[0]->GetGameObject().GetChild(0)->GetComponent<platform::Text>()->GetText();
  }
  /// Whether the analytics events logged so far include `name`.
  [[nodiscard]] bool Logged(const std::string& name) {
    storage.Flush();
    return storage.Read(platform::Analytics::kFileName).value_or("").find("\"" + name + "\"") != std::string::npos;
  }
  /// The shop's trap file as saved.
  [[nodiscard]] std::string SavedTraps() {
    storage.Flush();
    return storage.Read("Shop.json").value_or("");
  }
  /// The shop's map file as saved.
  [[nodiscard]] std::string SavedMaps() {
    storage.Flush();
    return storage.Read("Shop Maps.json").value_or("");
  }

 private:
  static std::vector<content::ui::MapCard> Cards(const content::ShopSettings& settings) {
    std::vector<content::ui::MapCard> cards;
    for (std::size_t k = 0; k < settings.maps.size(); ++k) cards.push_back({"Map " + std::to_string(k), {}, settings.maps[k].price, content::MapNameKey(static_cast<int>(k))});
    return cards;
  }

  platform::GameObject& MakeCanvas() {
    platform::GameObject& object = world.GetActiveScene().CreateObject("Canvas");
    object.AddComponent<platform::Canvas>();
    return object;
  }

  template <class T>
  T& Add(const char* name) {
    return world.GetActiveScene().CreateObject(name).AddComponent<T>();
  }

  city::Summary& MakeSummary() {
    platform::GameObject& object = world.GetActiveScene().CreateObject("Summary");
    object.CreateChild("Result panel").SetActive(false);
    platform::Button& collect = object.CreateChild("Collect").AddComponent<platform::Button>();
    auto& control = object.AddComponent<city::Summary>();
    control._GetRewardButton = &collect;
    return control;
  }

  city::MapControl& MakeMapControl(std::size_t count) {
    auto& control = Add<city::MapControl>("Map Control");
    control._Building.resize(count);
    return control;
  }
};

}  // namespace test_support
