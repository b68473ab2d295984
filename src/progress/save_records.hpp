#pragma once
// The records the game keeps in its JSON save files, field for field in file order.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace progress {

/// One trap family in the shop.
struct TrapFamilyRecord {
  /// Per trap of the family: bought.
  std::vector<bool> owned;
  /// Per trap: trial uses granted by one trial.
  std::vector<int> trialNumber;
  /// Per trap: trial uses left.
  std::vector<int> remaining;
};

/// One map in the shop.
struct MapRecord {
  /// The map was bought.
  bool owned = false;
  /// The map is on trial until the next day change.
  bool trial = false;
};

/// One daily mission.
struct MissionRecord {
  /// Progress towards the mission's target.
  float amount = 0.0f;
  /// The reward was collected.
  bool claimed = false;
};

/// One achievement.
struct AchievementRecord {
  /// The counted quantity.
  float amount = 0.0f;
  /// Per reward tier (five): the tier's reward was collected.
  std::vector<bool> claimed;
};

// Field order in the text is the order above; ordered_json keeps it.
void to_json(nlohmann::ordered_json& j, const TrapFamilyRecord& r);
void from_json(const nlohmann::ordered_json& j, TrapFamilyRecord& r);
void to_json(nlohmann::ordered_json& j, const MapRecord& r);
void from_json(const nlohmann::ordered_json& j, MapRecord& r);
void to_json(nlohmann::ordered_json& j, const MissionRecord& r);
void from_json(const nlohmann::ordered_json& j, MissionRecord& r);
void to_json(nlohmann::ordered_json& j, const AchievementRecord& r);
void from_json(const nlohmann::ordered_json& j, AchievementRecord& r);

/// Fills the arrays of a saved trap family that are shorter than the designer's (a save of an
/// older layout) with the designer's entries past their end; what it filled, empty when nothing.
std::string FillFromDesign(TrapFamilyRecord& saved, const TrapFamilyRecord& design);
/// Fills missing reward tiers of a saved achievement from the designer's; what it filled.
std::string FillFromDesign(AchievementRecord& saved, const AchievementRecord& design);
/// Plain records have nothing to fill.
inline std::string FillFromDesign(MapRecord&, const MapRecord&) { return {}; }
/// Plain records have nothing to fill.
inline std::string FillFromDesign(MissionRecord&, const MissionRecord&) { return {}; }

}  // namespace progress
