#pragma once
// The bridge to the advertising service for interstitials (gated by "CanShowAd" and spaced out
// by TimeShowAds seconds of game time), rewarded videos (whenever asked) and the banner.

#include "platform/core/event.hpp"
#include "services/bridge.hpp"

namespace platform {
class AdService;
}

namespace services {

class MediationBridge final : public Bridge<MediationBridge> {
 public:
  /// The advertising service that performs the calls; the world's when left unset.
  platform::AdService* manager = nullptr;
  /// Game time of the last interstitial shown, seconds; 0 at launch.
  float lastTimeShowAd = 0.0f;

  /// Least game time between two interstitials (key "Mediation_TimeShowAds", default 45).
  [[nodiscard]] float TimeShowAds() const;
  /// Sets that interval.
  void TimeShowAds(float seconds);
  /// Shows an interstitial if allowed; true when one was shown. `onClose` runs when it closes.
  bool ShowInterAdsMediation(platform::Event<> onClose);
  /// Asks for a rewarded video; `onCompleted` runs when the reward was earned, `onFailed` when not.
  bool ShowRewarAdsMediation(platform::Event<> onCompleted, platform::Event<> onFailed);
  /// Shows the banner.
  void ShowBanner();
  /// Hides the banner.
  void HiddenBanner();
  /// An interstitial without a close event, for testing controls.
  void ShowInterTest();
  /// A rewarded video straight from the service with no events, for testing controls.
  void ShowRewardTest();

 protected:
  /// Finds the advertising service.
  void Awake() override;
};

}  // namespace services
