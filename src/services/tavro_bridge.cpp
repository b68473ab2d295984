/*
 * Runs the cycle of app-open advertisements and the small services around it. On creation the
 * bridge finds its services and starts the advertising, whose answer loads the first
 * advertisement; when one closes or fails to open, the next is loaded. Start then runs the consent
 * step and copies a remotely configured interval into the stored settings. Listeners and answers
 * that touch the bridge are wrapped in WhileAlive, because they can arrive after it is freed.
 */
#include "services/tavro_bridge.hpp"

#include <cmath>

#include "base/pref_keys.hpp"
#include "platform/device/device.hpp"
#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/consent_step.hpp"
#include "platform/services/remote_config.hpp"
#include "services/mediation_bridge.hpp"

namespace services {
namespace {

/// The remote-configuration value that sets both advertising intervals.
constexpr const char* kIntervalConfig = "game_time_show_ad";

// The world must already have a Storage, since the pointer is used without a check. The result is
// a reference into that storage, so writes through it change the shared preferences.
platform::Preferences& Prefs(const platform::Component& component) {
  return component.GetWorld().GetSystem<platform::Storage>()->GetPreferences();
}

}  // namespace

int TavroBridge::CanShowAd() const { return Prefs(*this).GetInt(base::keys::kCanShowAd, base::keys::kCanShowAdDefault); }
void TavroBridge::CanShowAd(int value) { Prefs(*this).SetInt(base::keys::kCanShowAd, value); }
float TavroBridge::TimeShowAds() const {
  return Prefs(*this).GetFloat(base::keys::kTimeShowAds, base::keys::kTimeShowAdsDefault);
}
void TavroBridge::TimeShowAds(float seconds) { Prefs(*this).SetFloat(base::keys::kTimeShowAds, seconds); }
float TavroBridge::TimeShowAOA() const {
  return Prefs(*this).GetFloat(base::keys::kTimeShowAOA, base::keys::kTimeShowAOADefault);
}
void TavroBridge::TimeShowAOA(float seconds) { Prefs(*this).SetFloat(base::keys::kTimeShowAOA, seconds); }

platform::AdService* TavroBridge::Ads() const { return GetWorld().GetSystem<platform::AdService>(); }

platform::Clock::WallTime TavroBridge::Now() const { return GetWorld().GetClock().GetWallClock(); }

void TavroBridge::Awake() {
  // Gives OnPause a starting point: a return reported before any pause would otherwise be measured
  // from the default time and look like a very long absence.
  _timeStartPause = Now();
  platform::Storage& storage = *GetWorld().GetSystem<platform::Storage>();
  // Read once and kept, so a login counted later in the same run does not change what
  // ShowAdsOnStartUp decides.
  m_firstLaunch = storage.GetPreferences().GetInt(base::keys::kLoginCount) == 0;
  if (analytics == nullptr) analytics = GetWorld().GetSystem<platform::Analytics>();
  // A step or configuration assigned beforehand is kept; Start uses both without a null check, so
  // they must be set by the end of Awake.
  if (gdpr == nullptr) gdpr = std::make_shared<platform::ConsentStep>(storage);
  if (remoteConfig == nullptr) remoteConfig = std::make_shared<platform::RemoteConfig>(storage);
  // Only the live bridge starts the advertising: a copy on its way out would receive the
  // service's answers after it is gone.
  InitAds();
}

void TavroBridge::Start() {
  GetWorld().GetClock().SetTargetFrameRate(60);
  gdpr->Run(WhileAlive([this](bool required) { isHaveGDPR = required; }));
  remoteConfig->Fetch();
  // What the services side does with the interval it is sent: both bridges take it. A value
  // that is not a positive number is ignored rather than switching the spacing off.
  const std::string interval = GetConfig(kIntervalConfig);
  // GetConfig gives an empty string both for a missing value and for an empty one; either way the
  // stored intervals stay as they are.
  if (interval.empty()) return;
  char* end = nullptr;
  const float seconds = std::strtof(interval.c_str(), &end);
  // The end pointer stays at the start when no number was read and stops early at trailing text.
  // So "30" gives 30 seconds, while "abc", "30s", "inf", "0" and "-5" are all refused.
  if (end == interval.c_str() || *end != '\0' || !std::isfinite(seconds) || seconds <= 0.0f) {
    platform::Log::Error(std::string("remote configuration ") + kIntervalConfig + " = '" + interval + "' is not a positive number; ignored");
    return;
  }
  // The two bridges keep their intervals under separate keys, so setting one does not move the
  // other.
  TimeShowAds(seconds);
  if (MediationBridge::instance != nullptr) MediationBridge::instance->TimeShowAds(seconds);
}

void TavroBridge::LogEvent(const std::string& eventName) {
  if (analytics != nullptr) analytics->LogEvent(eventName);
}

std::string TavroBridge::GetConfig(const std::string& cfgName) const {
  return remoteConfig != nullptr ? remoteConfig->GetString(cfgName).value_or("") : "";
}

void TavroBridge::RateGame() {
  auto* device = GetWorld().GetSystem<platform::Device>();
  if (device == nullptr || url.empty()) {
    platform::Log::Error("no store page to open");
    return;
  }
  device->OpenLink(url);
}

void TavroBridge::InitAds() {
  platform::AdService* ads = Ads();
  if (ads == nullptr) {
    platform::Log::Error("no advertising service: app open ads will not show");
    return;
  }
  // The first load waits for the service's answer instead of following the call directly.
  ads->Initialize(WhileAlive([this] { LoadAppOpenAd(); }));
}

void TavroBridge::LoadAppOpenAd() {
  // At most one advertisement is held. The old one is let go before the request, so until the
  // answer arrives appOpenAd is null and ShowAppOpenAd reports that nothing is ready.
  if (appOpenAd != nullptr) {
    appOpenAd->Destroy();
    appOpenAd = nullptr;
  }
  platform::Log::Info("Loading the app open ad.");
  platform::AdService* ads = Ads();
  if (ads == nullptr) return;
  ads->LoadAppOpen(appopenID, WhileAlive([this](std::shared_ptr<platform::AppOpenAd> ad, std::optional<platform::AdError> error) {
    // Either a missing advertisement or a reported error counts as failure, and appOpenAd and
    // _expireTime are then left untouched.
    if (ad == nullptr || error.has_value()) {
      platform::Log::Error("app open ad failed to load an ad with error : " +
                           (error.has_value() ? error->message : std::string("no advertisement")));
      return;
    }
    platform::Log::Info("App open ad loaded with response : " + ad->GetResponseInfo());
    // The lifetime runs from the arrival of the answer, not from the request: an advertisement
    // that arrives at 10:00 is refused from 14:00 on.
    _expireTime = Now() + kAppOpenLifetime;
    appOpenAd = ad;
    ad->onPaid.AddListener(WhileAlive([this](const platform::AdValue& value) { OnPaid(value); }));
    // The listeners that only write to the log capture nothing of the bridge, so they need no
    // WhileAlive guard.
    ad->onImpressionRecorded.AddListener([] { platform::Log::Info("App open ad recorded an impression."); });
    ad->onClicked.AddListener([] { platform::Log::Info("App open ad was clicked."); });
    ad->onFullScreenOpened.AddListener([] { platform::Log::Info("App open ad full screen content opened."); });
    ad->onFullScreenClosed.AddListener(WhileAlive([this] {
      LoadAppOpenAd();
      platform::Log::Info("App open ad full screen content closed.");
    }));
    ad->onFullScreenFailed.AddListener(WhileAlive([this](const platform::AdError& failure) {
      LoadAppOpenAd();
      platform::Log::Error("App open ad failed to open full screen content with error : " + failure.message);
    }));
  }));
}

void TavroBridge::OnPaid(const platform::AdValue& value) {
  if (analytics != nullptr) {
    // The network name is read from the advertisement held at this moment, and is empty when none
    // is held.
    analytics->LogEvent("paid_ad_impression", {{"valuemicros", value.valueMicros},
                                               {"currency", value.currencyCode},
                                               {"precision", value.precision},
                                               {"adunitid", appopenID},
                                               {"network", appOpenAd != nullptr ? appOpenAd->GetAdapterClassName() : ""}});
  }
  platform::Log::Info("Interstitial ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
}

void TavroBridge::ShowAppOpenAd() {
  // An advertisement past its four hours must not be shown; a fresh one is fetched instead of
  // keeping the stale one until the next close.
  const bool expired = appOpenAd != nullptr && Now() >= _expireTime;
  if (appOpenAd != nullptr && !expired && appOpenAd->CanShow()) {
    platform::Log::Info("Showing app open ad.");
    appOpenAd->Show();
    // ShowAdsOnStartUp reads this flag, so calling it again after a showing loads an advertisement
    // instead of showing a second one.
    isAppOpenAdsShowOnStartUp = true;
    return;
  }
  platform::Log::Error("App open ad is not ready yet.");
  isAppOpenAdsShowOnStartUp = false;
  if (expired) LoadAppOpenAd();
}

void TavroBridge::ShowAdsOnStartUp() {
  if (m_firstLaunch) {
    // The advertisement held stays for the first return from the background.
    platform::Log::Info("No app open ad on the first launch.");
    return;
  }
  // Loading here replaces the held advertisement with a fresh one, even while CanShowAd forbids
  // showing it.
  if (CanShowAd() != 1 || isAppOpenAdsShowOnStartUp) {
    LoadAppOpenAd();
  } else {
    ShowAppOpenAd();
  }
}

void TavroBridge::ShowAdIfReady() {
  if (CanShowAd() == 1) {
    ShowAppOpenAd();
  } else {
    LoadAppOpenAd();
  }
  isCanShowAOAWhenBackToGame = true;
}

void TavroBridge::OnPause(bool paused) {
  // A duplicate bridge on its way out must not react to the same return as the live one.
  if (!IsLive()) return;
  if (paused) {
    _timeStartPause = Now();
    return;
  }
  const double away = std::chrono::duration<double>(Now() - _timeStartPause).count();
  // The comparison is strict: with the default of 10 seconds, an absence of exactly 10 shows
  // nothing and one of 10.5 goes on to ShowAdIfReady.
  if (away > static_cast<double>(TimeShowAOA()) && isCanShowAOAWhenBackToGame) ShowAdIfReady();
}

}  // namespace services
