#pragma once
// Every key the game keeps in the preference store, with the defaults its readers pass.
// Booleans are ints 0 and 1; a key never written reads as its default.

#include <string>

namespace base::keys {

/// The player's gold.
inline constexpr const char* kGold = "gold";
/// Graphics level 0 to 5.
inline constexpr const char* kGraphics = "graphics";
/// Sky 0 morning, 1 noon, 2 afternoon.
inline constexpr const char* kSky = "sky";
/// Music on.
inline constexpr const char* kMusic = "music";
/// Sound effects on.
inline constexpr const char* kSound = "sound";
/// Vibration on.
inline constexpr const char* kVibrate = "vibrate";
/// Code of the language the game speaks ("en", "zh").
inline constexpr const char* kLanguage = "language";
/// Launches that began a new day.
inline constexpr const char* kLoginCount = "login_count";
/// Wall-clock date-time of the last quit.
inline constexpr const char* kLogOutTimeline = "log_out_timeline";
/// Written to kLogOutTimeline when it is empty at start-up.
inline constexpr const char* kFirstLogOutTimeline = "01/01/2024 01:00:00 AM";
/// The rate prompt may be shown once more.
inline constexpr const char* kCanShowRateGame = "can_show_rate_game";
/// The player pressed the rate button.
inline constexpr const char* kRateDone = "rate_done";
/// A loading-scene object is being kept across the scene load.
inline constexpr const char* kCreateLoading = "create_loading";
/// The daily missions' big reward was claimed.
inline constexpr const char* kMissionsBigReward = "missions_big_reward";
/// Interstitial and app-open advertisements may be shown while it reads 1.
inline constexpr const char* kCanShowAd = "CanShowAd";
/// Default of kCanShowAd.
inline constexpr int kCanShowAdDefault = 1;
/// Least game time between two interstitials, seconds.
inline constexpr const char* kMediationTimeShowAds = "Mediation_TimeShowAds";
/// Default of kMediationTimeShowAds.
inline constexpr float kMediationTimeShowAdsDefault = 45.0f;
/// Interval property of the services bridge, seconds.
inline constexpr const char* kTimeShowAds = "TimeShowAds";
/// Default of kTimeShowAds.
inline constexpr float kTimeShowAdsDefault = 45.0f;
/// Least time in the background before the app-open advertisement shows on return, seconds.
inline constexpr const char* kTimeShowAOA = "TimeShowAOA";
/// Default of kTimeShowAOA.
inline constexpr float kTimeShowAOADefault = 10.0f;

/// The one-time hint flag of trap (type, id): "tutorial_first_use_2 4" for family 2, trap 4.
inline std::string TutorialFirstUse(int type, int id) {
  return "tutorial_first_use_" + std::to_string(type) + " " + std::to_string(id);
}

}  // namespace base::keys
