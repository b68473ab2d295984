#pragma once
// The screens of the game, each reached through the pointer from one of two bases (the home
// screen, or a level with its whole bar shown and the first family open), and the way back to
// a base: the common ground of the button tests.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "services/mediation_bridge.hpp"
#include "services/tavro_bridge.hpp"
#include "support/game_screens.hpp"

namespace test_support {

inline constexpr const char* kHome = "Canvas/Home UI";
inline constexpr const char* kLevel = "Canvas/Ingame UI";
inline constexpr const char* kBar = "Canvas/Select Trap";
inline constexpr const char* kFamilies = "Canvas/Select Trap/Families";
inline constexpr const char* kResult = "Canvas/Summary";
inline constexpr const char* kShop = "Canvas/Shop";
inline constexpr const char* kShopPages = "Canvas/Shop/Window/Pages";
inline constexpr const char* kShopTabs = "Canvas/Shop/Window/Pages tabs";
inline constexpr const char* kMapList = "Canvas/Maps UI";
inline constexpr const char* kPrompt = "Canvas/Popup";
inline constexpr const char* kMissions = "Panel Canvas/Daily Mission";
inline constexpr const char* kAchievements = "Panel Canvas/Achievement";
inline constexpr const char* kSettings = "Panel Canvas/Setting";
inline constexpr const char* kRate = "Panel Canvas/Rate Game";
inline constexpr const char* kAdScreen = "Ad Screen";
inline constexpr const char* kAdBanner = "Ad Banner/Banner";
/// The family tabs of the trap bar and of the shop, in family order.
inline const std::vector<std::string> kFamilyNames = {"Bombs", "Air", "Disasters", "Monsters", "Cosmos"};
/// The shop's pages, in page order.
inline const std::vector<std::string> kPageNames = {"Traps", "Maps", "Gold"};

inline std::string Path(const char* root, const std::string& rest) { return std::string(root) + "/" + rest; }
inline std::string FamilyTab(int type) { return Path(kFamilies, kFamilyNames[static_cast<std::size_t>(type)]); }
inline std::string ShopTab(int page) { return Path(kShopTabs, kPageNames[static_cast<std::size_t>(page)]); }
inline std::string ShopFamilyTab(int type) { return Path(kShopPages, "Traps/Families/" + kFamilyNames[static_cast<std::size_t>(type)]); }

/// Folds or unfolds the trap bar with its expand button; a folded bar stays folded across levels.
inline void FoldBar(GameScreens& g, bool folded) {
  if (g.Shown(kFamilies) == folded) g.Click(Path(kBar, "Expand"));
}

/// Closes whatever is open, as the game's own controls would (but without clicking, so that a
/// dead control cannot stop the tour), and goes to the home screen or to a level with its whole
/// bar shown and family 0 open.
inline void Restore(GameScreens& g, bool inLevel) {
  EXPECT_TRUE(g.LetCoinsLand()) << "coins still flying";
  while (g.ads.GetScreen() != platform::AdScreenKind::kNone) g.ads.Close();
  progress::Popup::ins->GetGameObject().GetChild(0)->SetActive(false);
  settings::RateGame::ins->Later();
  if (g.Shown(Path(kShop, "Window"))) progress::ShopControl::ins->CloseShop();
  progress::MapsUI::ins->Close();
  settings::Setting::ins->CloseThis();
  progress::DailyMission::ins->GetGameObject().GetChild(0)->SetActive(false);
  progress::Achievement::ins->GetGameObject().GetChild(0)->SetActive(false);
  // The result panel is left the one way the game offers: collecting its reward.
  if (g.Shown(Path(kResult, "Result Panel/Card/Collect"))) city::Summary::ins->_GetRewardButton->onClick.Invoke();
  EXPECT_TRUE(g.LetCoinsLand()) << "coins still flying";
  g.Step(GameScreens::kSettleFrames);
  if (shell::MainUI::ins->IsIngame() && !inLevel) {
    city::Summary::ins->ResetALL();
    settings::Setting::ins->GoHome();
    g.Step(GameScreens::kSettleFrames);
  }
  if (!inLevel) return;
  if (!shell::MainUI::ins->IsIngame()) g.Click(Path(kHome, "Play"));
  FoldBar(g, false);
  if (!traps::SelectTrap::ins->_UI[0].trapsType->IsActiveSelf()) g.Click(FamilyTab(0));
}

/// A tap on the city in a level: the armed trap fires.
inline void TapCity(GameScreens& g) { g.ClickAt({640.0f, 420.0f}); }

/// From a level: the nuclear bomb fires and the level is left through the settings' home button.
inline void LeaveWithAReward(GameScreens& g) {
  TapCity(g);
  g.Click(Path(kLevel, "Settings"));
  g.Click(Path(kSettings, "Panel/Card/Home"));
}

/// The shop on its traps page, family `type`.
inline void OpenShopTraps(GameScreens& g, int type = 0) {
  g.Click(Path(kHome, "Shop"));
  g.Click(ShopTab(0));
  g.Click(ShopFamilyTab(type));
}

/// The first trap that is neither owned nor on trial, as (family, id).
inline std::pair<int, int> LockedTrap() {
  const progress::ShopControl& shop = *progress::ShopControl::ins;
  for (std::size_t i = 0; i < shop._Infor.size(); ++i) {
    for (std::size_t k = 0; k < shop._Infor[i].owned.size(); ++k) {
      const int type = static_cast<int>(i);
      const int id = static_cast<int>(k);
      if (shop.TrapCanUse(type, id) == progress::Usability::kLocked) return {type, id};
    }
  }
  ADD_FAILURE() << "every trap is usable";
  return {0, 0};
}

/// From home: the card of a locked trap in the shop, clicked with `gold` in the wallet; the trap.
inline std::pair<int, int> PromptWithGold(GameScreens& g, int gold) {
  g.SetGold(gold);
  const auto [type, id] = LockedTrap();
  OpenShopTraps(g, type);
  g.Click(*progress::ShopControl::ins->_Traps[static_cast<std::size_t>(type)].button[static_cast<std::size_t>(id)]);
  return {type, id};
}

/// From home: a trap bought in the shop on a day that allows the rate prompt.
inline void BuyOnARatingDay(GameScreens& g) {
  g.storage.GetPreferences().SetInt(base::keys::kCanShowRateGame, 1);
  PromptWithGold(g, 100000);
  g.Click(Path(kPrompt, "Panel/Box/Buy"));
}

/// One screen of the game.
struct Screen {
  /// What the player sees.
  std::string name;
  /// The parts of the UI that make the screen, whose buttons belong to it.
  std::vector<std::string> roots;
  /// Whether it is reached from a level rather than from the home screen.
  bool inLevel = false;
  /// Gets there from its base.
  std::function<void(GameScreens&)> open;
};

/// Every screen of the game and how to get there.
inline std::vector<Screen> AllScreens() {
  std::vector<Screen> screens = {
      {"home", {kHome}, false, [](GameScreens&) {}},
      {"level", {kLevel, kBar}, true, [](GameScreens&) {}},
      {"level with the bar folded", {kBar}, true, [](GameScreens& g) { FoldBar(g, true); }},
      {"result panel", {kResult}, true, LeaveWithAReward},
      {"map list", {kMapList}, false, [](GameScreens& g) { g.Click(Path(kHome, "Maps")); }},
      {"map list in a level", {kMapList}, true, [](GameScreens& g) { g.Click(Path(kLevel, "Maps")); }},
      {"purchase prompt", {kPrompt}, false, [](GameScreens& g) { PromptWithGold(g, 100000); }},
      {"shortfall prompt", {kPrompt}, false, [](GameScreens& g) { PromptWithGold(g, 0); }},
      {"missions", {kMissions}, false, [](GameScreens& g) { g.Click(Path(kHome, "Missions")); }},
      {"missions, all reached", {kMissions}, false, [](GameScreens& g) {
         progress::DailyMission& missions = *progress::DailyMission::ins;
         for (std::size_t k = 0; k < missions._Amount.size(); ++k) {
           missions.UpdateMission(static_cast<int>(k), missions._Amount[k].amount - missions._Infor[k].amount);
         }
         g.Click(Path(kHome, "Missions"));
       }},
      {"achievements", {kAchievements}, false, [](GameScreens& g) { g.Click(Path(kHome, "Achievements")); }},
      {"settings", {kSettings}, false, [](GameScreens& g) { g.Click(Path(kHome, "Settings")); }},
      {"settings in a level", {kSettings}, true, [](GameScreens& g) { g.Click(Path(kLevel, "Settings")); }},
      {"rate prompt", {kRate}, false, BuyOnARatingDay},
      {"rewarded video", {kAdScreen}, false, [](GameScreens& g) {
         g.Click(Path(kHome, "Shop"));
         g.Click(ShopTab(2));
         g.Click(Path(kShopPages, "Gold/Video offer/Watch"));
       }},
      {"privacy form", {kAdScreen}, false, [](GameScreens& g) {
         g.Click(Path(kHome, "Settings"));
         g.Click(Path(kSettings, "Panel/Card/Privacy"));
       }},
      {"app-open advertisement", {kAdScreen}, false, [](GameScreens& g) {
         services::TavroBridge::instance->ShowAdIfReady();
         g.Step(GameScreens::kSettleFrames);
       }},
      {"interstitial", {kAdScreen}, false, [](GameScreens& g) {
         g.storage.GetPreferences().SetFloat(base::keys::kMediationTimeShowAds, 0.0f);
         services::MediationBridge::instance->ShowInterAdsMediation({});
         g.Step(GameScreens::kSettleFrames);
       }},
  };
  for (int type = 1; type < 5; ++type) {
    screens.push_back({"level, family " + kFamilyNames[static_cast<std::size_t>(type)], {FamilyTab(type) + "/Traps"}, true,
                       [type](GameScreens& g) { g.Click(FamilyTab(type)); }});
  }
  for (int page = 0; page < 3; ++page) {
    screens.push_back({"shop, page " + kPageNames[static_cast<std::size_t>(page)], {kShop}, false, [page](GameScreens& g) {
                         OpenShopTraps(g);
                         g.Click(ShopTab(page));
                       }});
  }
  for (int type = 1; type < 5; ++type) {
    screens.push_back({"shop, family " + kFamilyNames[static_cast<std::size_t>(type)], {kShopPages}, false,
                       [type](GameScreens& g) { OpenShopTraps(g, type); }});
  }
  return screens;
}

}  // namespace test_support
