#pragma once
// The bridge to the app-open advertisements (at start-up and on a return from the background),
// the analytics events, the remote configuration, the consent step, the cross-promotion flags
// and the store-page link.

#include <memory>
#include <string>

#include "platform/core/clock.hpp"
#include "platform/services/cross_promotion.hpp"
#include "services/bridge.hpp"

namespace platform {
class AdService;
class Analytics;
class AppOpenAd;
class ConsentStep;
class RemoteConfig;
struct AdValue;
}  // namespace platform

namespace services {

class TavroBridge final : public Bridge<TavroBridge> {
 public:
  /// How long a loaded app-open advertisement is held before it counts as expired.
  static constexpr std::chrono::hours kAppOpenLifetime{4};

  /// The game's store page, opened by the rate prompt; https only, from configuration.
  std::string url;
  /// The app-open advertisement unit, from configuration.
  std::string appopenID;
  /// The consent step asked for the privacy-options control.
  bool isHaveGDPR = false;
  /// The analytics service; the world's when left unset.
  platform::Analytics* analytics = nullptr;
  /// The cross-promotion panel's flags.
  platform::CrossPromotion promo;
  /// The consent step; made on creation when left unset.
  std::shared_ptr<platform::ConsentStep> gdpr;
  /// The remote configuration; made on creation when left unset.
  std::shared_ptr<platform::RemoteConfig> remoteConfig;
  /// The loaded app-open advertisement, or null.
  std::shared_ptr<platform::AppOpenAd> appOpenAd;
  /// When appOpenAd stops being usable: its load time + 4 hours.
  platform::Clock::WallTime _expireTime{};
  /// Whether the last attempt to show an app-open advertisement succeeded.
  bool isAppOpenAdsShowOnStartUp = false;
  /// Whether a return from the background may show an app-open advertisement.
  bool isCanShowAOAWhenBackToGame = true;
  /// When the application last went to the background.
  platform::Clock::WallTime _timeStartPause{};

  /// Key "CanShowAd" (default 1): interstitials and app-open advertisements only while 1.
  [[nodiscard]] int CanShowAd() const;
  /// Sets "CanShowAd".
  void CanShowAd(int value);
  /// Key "TimeShowAds" (default 45): the interval kept for the services side.
  [[nodiscard]] float TimeShowAds() const;
  /// Sets "TimeShowAds".
  void TimeShowAds(float seconds);
  /// Key "TimeShowAOA" (default 10): least seconds in the background before an app-open on return.
  [[nodiscard]] float TimeShowAOA() const;
  /// Sets "TimeShowAOA".
  void TimeShowAOA(float seconds);
  /// The cross-promotion flags.
  [[nodiscard]] platform::CrossPromotion& Crosspromotion() { return promo; }

  /// Logs an analytics event by name.
  void LogEvent(const std::string& eventName);
  /// A remote-configuration value; empty when there is none.
  [[nodiscard]] std::string GetConfig(const std::string& cfgName) const;
  /// Opens the store page.
  void RateGame();
  /// Sharing is not offered.
  void ShareGame() {}
  /// Moves the cross-promotion panel.
  void SetCrosspromotionPosition(int positionID) { promo.position = positionID; }
  /// Lets the cross-promotion panel show.
  void ShowPromotion() { promo.canShow = true; }
  /// Keeps the cross-promotion panel hidden.
  void HidePromotion() { promo.canShow = false; }
  /// Shows the app-open advertisement once at start-up (or prepares the next one).
  void ShowAdsOnStartUp();
  /// Loads a fresh app-open advertisement, letting go of the held one.
  void LoadAppOpenAd();
  /// Shows the held app-open advertisement if it can be shown.
  void ShowAppOpenAd();
  /// Shows the held app-open advertisement while allowed, else loads one.
  void ShowAdIfReady();
  /// Starts the advertising service; an app-open advertisement loads when it is ready.
  void InitAds();

 protected:
  /// Finds the services and starts the advertising.
  void Awake() override;
  /// Runs the consent step and applies the remote configuration.
  void Start() override;
  /// Background and foreground: app-open advertisements on a long enough return.
  void OnPause(bool paused) override;

 private:
  void OnPaid(const platform::AdValue& value);

  /// Whether this is the installation's first launch (no login counted yet when the bridge
  /// woke): there is nothing to welcome the player back from, so no app-open advertisement.
  bool m_firstLaunch = false;
  [[nodiscard]] platform::AdService* Ads() const;
  [[nodiscard]] platform::Clock::WallTime Now() const;
};

}  // namespace services
