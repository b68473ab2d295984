#pragma once
// Advertising on a machine without an advertising service: interstitials, rewarded videos, a
// banner strip, app-open advertisements (loaded, valid for four hours, paid events) and the
// privacy-options form. What is "on screen" is held here and drawn by an AdScreenView; the
// player closes it there. Tests script the answers instead (watch, close early, decline).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/core/event.hpp"
#include "platform/core/math.hpp"
#include "platform/core/system.hpp"
#include "platform/render/texture.hpp"

namespace platform {

class AdService;

/// How requests are answered.
enum class AdAnswer : std::uint8_t {
  /// Shown on screen until the player closes it.
  kPlayer,
  /// Shown and watched to the end at once.
  kWatch,
  /// Shown and closed before the end at once.
  kCloseEarly,
  /// Nothing to show.
  kDecline,
};

/// Why something failed.
struct AdError {
  /// Readable reason.
  std::string message;
};

/// What an impression earned.
struct AdValue {
  /// The value in millionths of the currency unit.
  std::int64_t valueMicros = 0;
  /// ISO currency code.
  std::string currencyCode;
  /// How exact the value is, by name.
  std::string precision;
};

/// A loaded app-open advertisement.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
 public:
  /// How long a loaded advertisement may be shown.
  static constexpr std::chrono::hours kLifetime{4};

  /// The impression was paid for.
  Event<AdValue> onPaid;
  /// The impression was counted.
  Event<> onImpressionRecorded;
  /// The player pressed the advertisement.
  Event<> onClicked;
  /// It covers the screen.
  Event<> onFullScreenOpened;
  /// It was closed.
  Event<> onFullScreenClosed;
  /// It could not be shown.
  Event<AdError> onFullScreenFailed;

  /// Text describing the response that served it.
  [[nodiscard]] const std::string& GetResponseInfo() const { return m_response; }
  /// The class name of the adapter that served it.
  [[nodiscard]] const std::string& GetAdapterClassName() const { return m_adapter; }
  /// The unit it was loaded for.
  [[nodiscard]] const std::string& GetUnit() const { return m_unit; }
  /// Loaded, not yet shown, not destroyed and not expired.
  [[nodiscard]] bool CanShow() const;
  /// Covers the screen with it (or reports onFullScreenFailed).
  void Show();
  /// Lets it go; it can no longer be shown.
  void Destroy() { m_destroyed = true; }

 private:
  friend class AdService;
  AdService* m_service = nullptr;
  std::string m_unit;
  std::string m_response;
  std::string m_adapter;
  Clock::WallTime m_loadedAt;
  bool m_shown = false;
  bool m_destroyed = false;
};

/// One of the game's own advertisements, which the banner and the full-screen advertisements
/// show in turn.
struct HouseAd {
  /// The headline: what is advertised.
  std::string title;
  /// The line under it.
  std::string line;
  /// The colour behind its picture.
  Vec4 color{0.3f, 0.55f, 0.85f, 1.0f};
  /// What its button says ("Play now").
  std::string action;
  /// Its picture, drawn when first asked for; null (or no function) shows the colour alone.
  std::function<std::shared_ptr<Texture>()> picture;
};

/// What covers the screen now.
enum class AdScreenKind : std::uint8_t { kNone, kInterstitial, kRewarded, kAppOpen, kPrivacyForm };

class AdService final : public System {
 public:
  /// Seconds a rewarded video must be watched to earn its reward.
  static constexpr float kRewardedLength = 5.0f;

  /// A service timed by `clock` (frame time for the videos, the wall clock for expiry).
  explicit AdService(const Clock& clock) : m_clock(clock) {}

  /// Answers the following requests this way.
  void SetAnswer(AdAnswer answer) { m_answer = answer; }
  /// The way requests are answered.
  [[nodiscard]] AdAnswer GetAnswer() const { return m_answer; }

  /// Starts the service; `onComplete` runs at the start of the next frame.
  void Initialize(std::function<void()> onComplete);
  /// Whether Initialize has completed.
  [[nodiscard]] bool IsInitialized() const { return m_initialized; }
  /// Shows an interstitial; false when there is none to show. `onClosed` runs when it closes.
  bool ShowInterstitial(Event<> onClosed);
  /// Shows a rewarded video; false when there is none. One of the events runs when it closes:
  /// `onEarned` when it was watched to the end, else `onFailed`.
  bool ShowRewarded(Event<> onEarned, Event<> onFailed);
  /// Shows the banner strip.
  void ShowBanner();
  /// Hides the banner strip.
  void HideBanner();
  /// Whether the banner strip is shown.
  [[nodiscard]] bool IsBannerShown() const { return m_banner; }
  /// Seconds each house advertisement stays on the banner.
  static constexpr float kBannerTurn = 20.0f;
  /// The advertisements the banner takes turns with (the game's own maps and traps).
  void SetHouseAds(std::vector<HouseAd> ads) { m_houseAds = std::move(ads); }
  /// The advertisement on the banner now, or none when there are none.
  [[nodiscard]] const HouseAd* GetBannerAd() const;
  /// The advertisement on the full-screen interstitial, rewarded video or app-open advertisement
  /// now (the next in turn each time one opens), or none.
  [[nodiscard]] const HouseAd* GetScreenAd() const;
  /// Loads an app-open advertisement for `unit`; `done` gets it, or the error, next frame.
  void LoadAppOpen(const std::string& unit,
                   std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> done);
  /// Shows the privacy-options form; `done` runs when it is dismissed (with an error if it
  /// could not be shown).
  void ShowPrivacyOptionsForm(std::function<void(const std::optional<AdError>&)> done);

  /// What covers the screen now.
  [[nodiscard]] AdScreenKind GetScreen() const { return m_screen; }
  /// Seconds the rewarded video on screen has played.
  [[nodiscard]] float GetWatched() const { return m_watched; }
  /// The player closes what is on screen.
  void Close();
  /// The player presses the advertisement on screen.
  void Click();
  /// The player presses the banner strip.
  void ClickBanner();
  /// Everything the service was asked and answered, oldest first ("interstitial shown", ...).
  [[nodiscard]] const std::vector<std::string>& GetRecords() const { return m_records; }

  /// Answers loads and initialisation, and plays the rewarded video on screen.
  void BeginFrame() override;

 private:
  friend class AppOpenAd;
  struct PendingLoad {
    std::string unit;
    std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> done;
  };

  void Record(std::string line);
  /// Puts an app-open advertisement on screen, or reports why not.
  void ShowAppOpen(AppOpenAd& ad);
  /// Ends what is on screen; `earned` for a video watched to the end.
  void Finish(bool earned);

  const Clock& m_clock;
  AdAnswer m_answer = AdAnswer::kPlayer;
  bool m_initialized = false;
  std::vector<std::function<void()>> m_initWaiting;
  std::vector<PendingLoad> m_loads;
  bool m_banner = false;
  std::vector<HouseAd> m_houseAds;
  std::size_t m_screenTurn = 0;
  AdScreenKind m_screen = AdScreenKind::kNone;
  float m_watched = 0.0f;
  Event<> m_onClosed;
  Event<> m_onEarned;
  Event<> m_onFailed;
  std::shared_ptr<AppOpenAd> m_appOpen;
  std::function<void(const std::optional<AdError>&)> m_formDone;
  std::vector<std::string> m_records;
};

}  // namespace platform
