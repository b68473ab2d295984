/*
 * Puts the game's own limits in front of the advertising service: interstitials pass a permission
 * flag and a spacing check, while rewarded videos and the banner go straight through. The interval
 * is kept in the stored preferences, the time of the last interstitial only in the bridge.
 */
#include "services/mediation_bridge.hpp"

#include "base/pref_keys.hpp"
#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"
#include "platform/services/ad_service.hpp"
#include "services/tavro_bridge.hpp"

namespace services {

void MediationBridge::Awake() {
  if (manager == nullptr) manager = GetWorld().GetSystem<platform::AdService>();
  if (manager == nullptr) platform::Log::Error("no advertising service: advertisements will not show");
}

float MediationBridge::TimeShowAds() const {
  return GetWorld().GetSystem<platform::Storage>()->GetPreferences().GetFloat(
      base::keys::kMediationTimeShowAds, base::keys::kMediationTimeShowAdsDefault);
}

void MediationBridge::TimeShowAds(float seconds) {
  GetWorld().GetSystem<platform::Storage>()->GetPreferences().SetFloat(base::keys::kMediationTimeShowAds, seconds);
}

bool MediationBridge::ShowInterAdsMediation(platform::Event<> onClose) {
  // This check and the spacing check below return without running onClose, so a caller waiting for
  // it must look at the result.
  if (manager == nullptr || TavroBridge::instance == nullptr || TavroBridge::instance->CanShowAd() != 1) return false;
  const auto now = static_cast<float>(GetWorld().GetClock().GetTime());
  // With 45 seconds and an interstitial at 100, the next is refused until 145.
  if (now - lastTimeShowAd < TimeShowAds()) return false;
  if (!manager->ShowInterstitial(std::move(onClose))) return false;
  // Set only once the service has accepted, so a refused request does not restart the wait.
  lastTimeShowAd = now;
  return true;
}

bool MediationBridge::ShowRewarAdsMediation(platform::Event<> onCompleted, platform::Event<> onFailed) {
  return manager != nullptr && manager->ShowRewarded(std::move(onCompleted), std::move(onFailed));
}

void MediationBridge::ShowBanner() {
  if (manager != nullptr) manager->ShowBanner();
}

void MediationBridge::HiddenBanner() {
  if (manager != nullptr) manager->HideBanner();
}

void MediationBridge::ShowInterTest() { ShowInterAdsMediation({}); }

void MediationBridge::ShowRewardTest() {
  if (manager != nullptr) manager->ShowRewarded({}, {});
}

}  // namespace services
