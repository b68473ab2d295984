#pragma once
// Analytics names of the shop's events: a prefix and numbers counted from 1, at least two digits.

#include <string>

namespace progress {

/// "trial_type_02_trap_03" for a trial of trap (1, 2).
std::string TrialTrapEventName(int type, int id);
/// `prefix` + the map's number: MapEventName("trial_map_", 10) is "trial_map_11".
std::string MapEventName(const char* prefix, int id);

/// Logged when a map trial is granted.
inline constexpr const char* kTrialMapEvent = "trial_map_";
/// Logged when a map is started from the map list.
inline constexpr const char* kPlayLevelEvent = "play_level_";
/// Logged when the gold offer is pressed.
inline constexpr const char* kGoldOfferEvent = "watch_ad_to_get_500_gold";

/// Logs `name` through the analytics bridge, when there is one.
void LogEvent(const std::string& name);

}  // namespace progress
