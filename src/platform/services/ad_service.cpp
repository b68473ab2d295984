/*
 * Stands in for an advertising network inside the game and logs what happens to its
 * advertisements. At most one full-screen advertisement or form holds m_screen at a time: a show
 * call takes it and stores the callbacks, and Finish frees it and reports the result. With
 * m_answer at kPlayer the screen stays up until Close; with other accepted answers Finish runs
 * inside the show call itself. Initialisation callbacks and app-open loads wait in queues that
 * BeginFrame answers, and BeginFrame also adds up the watched time of a rewarded advertisement.
 */
#include "platform/services/ad_service.hpp"

#include <algorithm>

#include "platform/log/log.hpp"

namespace platform {
namespace {

/// What the local service says each app-open impression earned.
AdValue LocalImpressionValue() { return {1500, "USD", "Estimated"}; }

}  // namespace

bool AppOpenAd::CanShow() const {
  // The limit is strict: at exactly m_loadedAt + kLifetime the advertisement has already expired.
  // An advertisement without a service can never show.
  return m_service != nullptr && !m_shown && !m_destroyed && m_service->m_clock.GetWallClock() < m_loadedAt + kLifetime;
}

void AppOpenAd::Show() {
  if (m_service != nullptr) m_service->ShowAppOpen(*this);
}

void AdService::Record(std::string line) {
  // Logs before the move below, which may leave line empty.
  Log::Info("ads: " + line);
  m_records.push_back(std::move(line));
}

void AdService::Initialize(std::function<void()> onComplete) {
  Record("initialise");
  // Queued, not called here, so the callback never runs inside Initialize but from the next
  // BeginFrame.
  if (onComplete) m_initWaiting.push_back(std::move(onComplete));
}

// False means the screen was not taken and onClosed will not be called. Unless m_answer is
// kPlayer, onClosed has already run by the time this returns true.
bool AdService::ShowInterstitial(Event<> onClosed) {
  if (m_answer == AdAnswer::kDecline || m_screen != AdScreenKind::kNone) {
    Record("interstitial declined");
    return false;
  }
  Record("interstitial shown");
  m_screen = AdScreenKind::kInterstitial;
  ++m_screenTurn;
  m_onClosed = std::move(onClosed);
  if (m_answer != AdAnswer::kPlayer) Finish(m_answer == AdAnswer::kWatch);
  return true;
}

// Once this accepts, Finish invokes one of the two events and drops the other; when it returns
// false, neither is invoked.
bool AdService::ShowRewarded(Event<> onEarned, Event<> onFailed) {
  if (m_answer == AdAnswer::kDecline || m_screen != AdScreenKind::kNone) {
    Record("rewarded declined");
    return false;
  }
  Record("rewarded shown");
  m_screen = AdScreenKind::kRewarded;
  ++m_screenTurn;
  // Watched time belongs to one showing; a leftover from the last one could earn this reward too
  // early.
  m_watched = 0.0f;
  m_onEarned = std::move(onEarned);
  m_onFailed = std::move(onFailed);
  if (m_answer != AdAnswer::kPlayer) Finish(m_answer == AdAnswer::kWatch);
  return true;
}

void AdService::ShowBanner() {
  if (!m_banner) Record("banner shown");
  m_banner = true;
}

void AdService::HideBanner() {
  if (m_banner) Record("banner hidden");
  m_banner = false;
}

const HouseAd* AdService::GetBannerAd() const {
  if (m_houseAds.empty()) return nullptr;
  // Negative time is clamped because it cannot be converted to an unsigned turn. With three house
  // ads, a time of 3.5 banner turns gives turn 3, and 3 % 3 shows the first one again.
  const auto turn = static_cast<std::size_t>(std::max(0.0, m_clock.GetTime()) / kBannerTurn);
  return &m_houseAds[turn % m_houseAds.size()];
}

const HouseAd* AdService::GetScreenAd() const {
  if (m_houseAds.empty() || m_screen == AdScreenKind::kNone || m_screen == AdScreenKind::kPrivacyForm) return nullptr;
  // Half way round from the banner's first, so the two seldom show the same thing.
  return &m_houseAds[(m_screenTurn + m_houseAds.size() / 2) % m_houseAds.size()];
}

void AdService::LoadAppOpen(const std::string& unit,
                            std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> done) {
  Record("app-open load for " + unit);
  m_loads.push_back({unit, std::move(done)});
}

// When the screen is taken, done gets its error inside this call; otherwise it waits for Finish,
// which passes no error.
void AdService::ShowPrivacyOptionsForm(std::function<void(const std::optional<AdError>&)> done) {
  if (m_screen != AdScreenKind::kNone) {
    if (done) done(AdError{"another form or advertisement is on screen"});
    return;
  }
  Record("privacy options form shown");
  m_screen = AdScreenKind::kPrivacyForm;
  m_formDone = std::move(done);
  if (m_answer != AdAnswer::kPlayer) Finish(false);
}

void AdService::ShowAppOpen(AppOpenAd& ad) {
  // The listeners may let go of the advertisement while it reports.
  const std::shared_ptr<AppOpenAd> keep = ad.shared_from_this();
  if (!ad.CanShow() || m_screen != AdScreenKind::kNone || m_answer == AdAnswer::kDecline) {
    Record("app-open could not be shown");
    // m_shown is tested first because it also makes CanShow false, and would otherwise be reported
    // as expired or destroyed.
    const AdError error{ad.m_shown ? "the ad was already shown" : !ad.CanShow() ? "the ad expired or was destroyed"
                                                                              : "the screen is taken"};
    ad.onFullScreenFailed.Invoke(error);
    return;
  }
  Record("app-open shown");
  ad.m_shown = true;
  m_screen = AdScreenKind::kAppOpen;
  ++m_screenTurn;
  // Shares ownership until Finish, so the advertisement can still report its closing if the caller
  // has let go of it.
  m_appOpen = ad.shared_from_this();
  // The listeners run after m_shown and m_screen are set, so one that calls Show again is refused.
  ad.onFullScreenOpened.Invoke();
  ad.onImpressionRecorded.Invoke();
  ad.onPaid.Invoke(LocalImpressionValue());
  if (m_answer != AdAnswer::kPlayer) Finish(true);
}

void AdService::Close() {
  if (m_screen == AdScreenKind::kNone) return;
  // Only a rewarded advertisement can end unearned here: closed before kRewardedLength of
  // watching, it reports failure. The other kinds ignore the value.
  Finish(m_screen != AdScreenKind::kRewarded || m_watched >= kRewardedLength);
}

void AdService::Click() {
  // What a network would take to the advertiser's page, the local service records.
  switch (m_screen) {
    case AdScreenKind::kInterstitial:
      Record("interstitial clicked");
      break;
    case AdScreenKind::kRewarded:
      Record("rewarded clicked");
      break;
    case AdScreenKind::kAppOpen:
      Record("app-open clicked");
      if (m_appOpen != nullptr) m_appOpen->onClicked.Invoke();
      break;
    case AdScreenKind::kPrivacyForm:
    case AdScreenKind::kNone:
      break;
  }
}

void AdService::ClickBanner() {
  if (!m_banner) return;
  const HouseAd* ad = GetBannerAd();
  Record(ad != nullptr ? "banner clicked: " + ad->title : "banner clicked");
}

// Each case moves its callback into a local and clears the member before invoking it. Clearing
// afterwards would wipe the callbacks of an advertisement that the callback itself had just shown.
// The earned flag matters to the rewarded case alone.
void AdService::Finish(bool earned) {
  const AdScreenKind kind = m_screen;
  m_screen = AdScreenKind::kNone;
  // The callbacks may ask for the next advertisement at once, so the screen is free first.
  switch (kind) {
    case AdScreenKind::kInterstitial: {
      Record("interstitial closed");
      const Event<> closed = std::move(m_onClosed);
      m_onClosed = {};
      closed.Invoke();
      break;
    }
    case AdScreenKind::kRewarded: {
      Record(earned ? "rewarded earned" : "rewarded closed early");
      const Event<> result = std::move(earned ? m_onEarned : m_onFailed);
      m_onEarned = {};
      m_onFailed = {};
      result.Invoke();
      break;
    }
    case AdScreenKind::kAppOpen: {
      Record("app-open closed");
      const std::shared_ptr<AppOpenAd> ad = std::move(m_appOpen);
      m_appOpen = nullptr;
      if (ad != nullptr) ad->onFullScreenClosed.Invoke();
      break;
    }
    case AdScreenKind::kPrivacyForm: {
      Record("privacy options form dismissed");
      const auto done = std::move(m_formDone);
      m_formDone = nullptr;
      if (done) done(std::nullopt);
      break;
    }
    case AdScreenKind::kNone:
      break;
  }
}

void AdService::BeginFrame() {
  if (!m_initWaiting.empty()) {
    m_initialized = true;
    // Works on a moved-out list, as a callback may call Initialize again and grow the member
    // during the loop; such a request waits for the next frame.
    const std::vector<std::function<void()>> waiting = std::move(m_initWaiting);
    m_initWaiting.clear();
    for (const auto& done : waiting) done();
  }
  if (!m_loads.empty()) {
    // Taken after the initialisation callbacks, so a load they ask for is answered in this same
    // frame, while one asked for by a load's own callback waits for the next. The answer follows
    // m_answer as it stands now, not as it was when the load was requested.
    const std::vector<PendingLoad> loads = std::move(m_loads);
    m_loads.clear();
    for (const PendingLoad& load : loads) {
      if (m_answer == AdAnswer::kDecline) {
        Record("app-open load failed");
        if (load.done) load.done(nullptr, AdError{"no advertisement to show"});
        continue;
      }
      auto ad = std::make_shared<AppOpenAd>();
      ad->m_service = this;
      ad->m_unit = load.unit;
      ad->m_response = "local advertisement for unit " + load.unit;
      ad->m_adapter = "LocalAdAdapter";
      ad->m_loadedAt = m_clock.GetWallClock();
      Record("app-open loaded");
      if (load.done) load.done(std::move(ad), std::nullopt);
    }
  }
  // Counts game frame time, so the reward depends on BeginFrame running while the advertisement is
  // up.
  if (m_screen == AdScreenKind::kRewarded) m_watched += m_clock.GetDeltaTime();
}

}  // namespace platform
