#pragma once
// The designer values of the wallet, missions, achievements, settings and services
// (assets/panels.json).

#include <array>
#include <string>
#include <vector>

#include "content/data_file.hpp"
#include "content/sky_table.hpp"

namespace content::ui {

/// One daily mission.
struct MissionDesign {
  /// Key of the mission's text in the string tables.
  std::string text;
  float target = 1.0f;
  int reward = 0;
};

/// One achievement.
struct AchievementDesign {
  /// Icon name under "Achievement Icon/".
  std::string icon;
  /// Key of the request's text in the string tables.
  std::string request;
  std::vector<float> tiers;
  std::vector<int> rewards;
};

struct PanelData {
  /// Coin-burst slots of the wallet and coins per slot.
  int moneySlots = 1;
  int coinsPerSlot = 1;
  std::vector<MissionDesign> missions;
  int bigReward = 0;
  std::vector<AchievementDesign> achievements;
  /// Keys of the names of the graphics levels, and below of the switches' off and on names.
  std::array<std::string, 6> graphicsNames;
  std::array<float, 6> fragmentsRatio{};
  /// The game's skies, of which the settings show the first of each time of day.
  SkyTable skies;
  std::array<std::string, 2> musicNames;
  std::array<std::string, 2> soundNames;
  std::array<std::string, 2> vibrateNames;
  /// The store page; https only.
  std::string storeUrl;
  std::string appOpenUnit;
};

/// The values in a panels file whose root is `root` (with no skies). Throws DataError.
PanelData ReadPanelData(const FieldReader& root);
/// The values of assets/panels.json, with the skies of assets/skies.json. Throws DataError.
PanelData LoadPanelData();

}  // namespace content::ui
