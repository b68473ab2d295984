/*
 * Exercises the mediation and app-open advertising bridges in a running world, with local services
 * recording what was loaded and shown. A test sets the player's answer, moves game time with steps
 * or wall time by hand, calls a bridge and then reads the records, events, log or analytics file.
 * Game time spaces the interstitials, while wall time measures absences and the age of a held
 * advertisement. The bridges must be added and stepped once before use, which Start does. Other
 * tests cover remote settings, links, duplicate bridges, scene changes and banner visibility.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "base/pref_keys.hpp"
#include "platform/device/device.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/remote_config.hpp"
#include "services/hidden_banner.hpp"
#include "services/mediation_bridge.hpp"
#include "services/panel_banner.hpp"
#include "services/tavro_bridge.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace services {
namespace {

constexpr float kDt = 0.25f;
using std::chrono::seconds;

// Both bridges over the local advertising and analytics services, with a wall clock the test moves.
class BridgesTest : public ::testing::Test {
 protected:
  // Storage comes first because analytics is built on it. The callback runs when the services
  // exist but the bridges do not, so preferences or an advertising answer set there are in place
  // before either bridge starts. The unit id has to be set before the step, since the first load
  // happens in it.
  void Start(const std::function<void()>& before = {}) {
    world.AddSystem<platform::Storage>(platform::Preferences::Open(temp / "prefs.db"), platform::DataFolder(temp.Path()));
    analytics = &world.AddSystem<platform::Analytics>(*world.GetSystem<platform::Storage>(), world.GetClock());
    ads = &world.AddSystem<platform::AdService>(world.GetClock());
    ads->SetAnswer(platform::AdAnswer::kWatch);
    world.GetClock().SetWallClockSource([this] { return now; });
    if (before) before();
    platform::GameObject& object = world.GetActiveScene().CreateObject("Services");
    mediation = &object.AddComponent<MediationBridge>();
    tavro = &object.AddComponent<TavroBridge>();
    tavro->appopenID = "unit-1";
    world.Step(kDt);  // the service is ready and the first app-open advertisement loads
  }
  platform::Preferences& Prefs() { return world.GetSystem<platform::Storage>()->GetPreferences(); }
  // Advances in whole steps of kDt, so a time that is not a multiple of it is rounded up: 0.3 s
  // takes two steps, or 0.5 s.
  void RunFor(float gameSeconds) {
    for (float t = 0.0f; t < gameSeconds; t += kDt) world.Step(kDt);
  }
  // Matches the whole record text and counts from the service's start, so tests that act several
  // times compare running totals.
  int Count(const std::string& record) const {
    int n = 0;
    for (const std::string& r : ads->GetRecords()) n += r == record ? 1 : 0;
    return n;
  }
  // No step runs while paused, so game time stands still and the bridge can learn the length of
  // the absence only from the wall clock.
  void Background(seconds away) {
    world.SetPaused(true);
    now += away;
    world.SetPaused(false);
  }

  // Declared before the world and therefore destroyed after it: the storage inside the world uses
  // this folder until it goes.
  test_support::TempFolder temp;
  platform::World world;
  platform::Clock::WallTime now = platform::Clock::WallTime(std::chrono::hours(24 * 365 * 50));
  // The world owns these four objects; the pointers are null until Start has run.
  platform::Analytics* analytics = nullptr;
  platform::AdService* ads = nullptr;
  MediationBridge* mediation = nullptr;
  TavroBridge* tavro = nullptr;
};

// The folder starts empty, with neither preferences nor a remote configuration, so these values
// are the built-in defaults.
TEST_F(BridgesTest, AFreshInstallationHasTheDefaultIntervals) {
  Start();
  EXPECT_EQ(tavro->CanShowAd(), 1);
  EXPECT_EQ(tavro->TimeShowAds(), 45.0f);
  EXPECT_EQ(tavro->TimeShowAOA(), 10.0f);
  EXPECT_EQ(mediation->TimeShowAds(), 45.0f);
}

TEST_F(BridgesTest, InterstitialsAreSpacedAndGated) {
  Start();
  int closed = 0;
  platform::Event<> onClose;
  onClose.AddListener([&closed] { ++closed; });
  RunFor(29.5f);
  EXPECT_FALSE(mediation->ShowInterAdsMediation(onClose));  // 30 s after launch
  RunFor(16.0f);
  EXPECT_TRUE(mediation->ShowInterAdsMediation(onClose));  // 46 s
  // The close event has already fired when the call returns; no step is needed in between.
  EXPECT_EQ(closed, 1);
  RunFor(20.0f);
  EXPECT_FALSE(mediation->ShowInterAdsMediation(onClose));  // 20 s later
  // Now 50 s have passed since the interstitial, more than the 45 s interval, so the refusals
  // below come from the switch and then from the declined answer, not from the spacing.
  RunFor(30.0f);
  tavro->CanShowAd(0);
  EXPECT_FALSE(mediation->ShowInterAdsMediation(onClose));
  tavro->CanShowAd(1);
  ads->SetAnswer(platform::AdAnswer::kDecline);
  EXPECT_FALSE(mediation->ShowInterAdsMediation(onClose));
  EXPECT_EQ(Count("interstitial shown"), 1);
}

TEST_F(BridgesTest, ARewardedVideoGrantsOnlyWhenWatchedToTheEnd) {
  Start();
  // Being shown and being paid are separate results. Closing early still returns true but raises
  // the failure event, while a declined request returns false and raises neither event.
  const struct {
    platform::AdAnswer answer;
    bool shown;
    int earned;
    int failed;
  } cases[] = {{platform::AdAnswer::kWatch, true, 1, 0},
               {platform::AdAnswer::kCloseEarly, true, 0, 1},
               {platform::AdAnswer::kDecline, false, 0, 0}};
  tavro->CanShowAd(0);  // no gate applies to rewarded videos
  for (const auto& c : cases) {
    int earned = 0;
    int failed = 0;
    platform::Event<> onEarned;
    onEarned.AddListener([&earned] { ++earned; });
    platform::Event<> onFailed;
    onFailed.AddListener([&failed] { ++failed; });
    ads->SetAnswer(c.answer);
    EXPECT_EQ(mediation->ShowRewarAdsMediation(onEarned, onFailed), c.shown);
    EXPECT_EQ(earned, c.earned);
    EXPECT_EQ(failed, c.failed);
  }
}

TEST_F(BridgesTest, APlayerWhoSkipsTheVideoEarnsNothing) {
  Start();
  // With this answer the video stays open until Close, so the game time stepped in between decides
  // whether the reward is due.
  ads->SetAnswer(platform::AdAnswer::kPlayer);
  for (const float watch : {2.0f, 5.5f}) {
    int earned = 0;
    int failed = 0;
    platform::Event<> onEarned;
    onEarned.AddListener([&earned] { ++earned; });
    platform::Event<> onFailed;
    onFailed.AddListener([&failed] { ++failed; });
    ASSERT_TRUE(mediation->ShowRewarAdsMediation(onEarned, onFailed));
    RunFor(watch);
    ads->Close();
    // Exactly one of the two events fires for each video, and the watched time against the
    // rewarded length picks which.
    EXPECT_EQ(earned, watch >= platform::AdService::kRewardedLength ? 1 : 0) << watch;
    EXPECT_EQ(failed, watch >= platform::AdService::kRewardedLength ? 0 : 1) << watch;
  }
}

TEST_F(BridgesTest, TheAppOpenAdvertisementShowsOnceAtStartUpAndPaysItsImpression) {
  // The login count is stored before the bridges exist, so they find a player who has been here
  // before.
  Start([this] { Prefs().SetInt(base::keys::kLoginCount, 3); });
  ASSERT_NE(tavro->appOpenAd, nullptr);
  test_support::LogCapture log;
  tavro->ShowAdsOnStartUp();
  EXPECT_EQ(Count("app-open shown"), 1);
  EXPECT_TRUE(tavro->isAppOpenAdsShowOnStartUp);
  EXPECT_EQ(analytics->GetEventCount(), 1u);
  // The impression is checked in the file itself, so anything still waiting to be written has to
  // be flushed first.
  world.GetSystem<platform::Storage>()->Flush();
  const std::string line = test_support::ReadBytes(temp / platform::Analytics::kFileName).value_or("");
  EXPECT_NE(line.find(R"("event":"paid_ad_impression","params":{"valuemicros":1500,"currency":"USD","precision":"Estimated","adunitid":"unit-1","network":"LocalAdAdapter"})"),
            std::string::npos)
      << line;
  EXPECT_NE(std::find(log.Infos().begin(), log.Infos().end(), "Interstitial ad paid 1500 USD."), log.Infos().end());
  // Closing it loads the next one; a second start-up call only loads.
  world.Step(kDt);
  tavro->ShowAdsOnStartUp();
  world.Step(kDt);
  EXPECT_EQ(Count("app-open shown"), 1);
}

TEST_F(BridgesTest, TheVeryFirstLaunchWelcomesNobodyBackButAReturnFromTheBackgroundDoes) {
  Start();  // no login counted yet: a new installation
  tavro->ShowAdsOnStartUp();
  world.Step(kDt);
  EXPECT_EQ(Count("app-open shown"), 0);
  // Twelve seconds away is longer than the default TimeShowAOA of 10, so the return qualifies.
  Background(seconds(12));
  EXPECT_EQ(Count("app-open shown"), 1) << "the advertisement held at start-up is the one shown on return";
}

TEST_F(BridgesTest, AReturnFromTheBackgroundShowsTheAdvertisementOnlyAfterTimeShowAOA) {
  Start();
  // Against the default of 10 seconds, an absence of 8 shows nothing and one of 12 does.
  Background(seconds(8));
  EXPECT_EQ(Count("app-open shown"), 0);
  Background(seconds(12));
  EXPECT_EQ(Count("app-open shown"), 1);
}

TEST_F(BridgesTest, WithoutCanShowAdAppOpenAdvertisementsOnlyLoad) {
  // A counted login and a minute away would both allow an advertisement, which leaves the switch
  // as the one thing holding it back.
  Start([this] { Prefs().SetInt(base::keys::kLoginCount, 3); });
  tavro->CanShowAd(0);
  tavro->ShowAdsOnStartUp();
  world.Step(kDt);
  Background(seconds(60));
  world.Step(kDt);
  EXPECT_EQ(Count("app-open shown"), 0);
  // One load each for the start, the start-up call and the return from the background.
  EXPECT_GE(Count("app-open loaded"), 3);
  // The switch does not cover banners.
  mediation->ShowBanner();
  EXPECT_TRUE(ads->IsBannerShown());
}

TEST_F(BridgesTest, LoadingAgainLetsGoOfTheHeldAdvertisementAndAStaleOneIsNotShown) {
  Start();
  // A second owner keeps the old advertisement alive after the bridge drops it, so the test can
  // still ask whether it could be shown.
  const std::shared_ptr<platform::AppOpenAd> first = tavro->appOpenAd;
  tavro->LoadAppOpenAd();
  EXPECT_FALSE(first->CanShow());
  world.Step(kDt);
  ASSERT_NE(tavro->appOpenAd, nullptr);
  EXPECT_NE(tavro->appOpenAd, first);
  // Only the wall clock moves, so the held advertisement ages with no step in which it could be
  // replaced.
  now += std::chrono::hours(5);
  test_support::LogCapture log;
  tavro->ShowAppOpenAd();
  EXPECT_EQ(Count("app-open shown"), 0);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"App open ad is not ready yet."}));
  // The refused call also asked for a replacement, which arrives with this step.
  world.Step(kDt);
  ASSERT_NE(tavro->appOpenAd, nullptr);
  EXPECT_TRUE(tavro->appOpenAd->CanShow());  // a fresh one came instead
}

TEST_F(BridgesTest, AFailedLoadIsLogged) {
  // The capture must exist before Start, because the failing load happens in the step inside it.
  test_support::LogCapture log;
  Start([this] { ads->SetAnswer(platform::AdAnswer::kDecline); });
  EXPECT_EQ(tavro->appOpenAd, nullptr);
  ASSERT_FALSE(log.Errors().empty());
  EXPECT_EQ(log.Errors().back(), "app open ad failed to load an ad with error : no advertisement to show");
}

TEST_F(BridgesTest, TheRemoteIntervalReachesBothBridges) {
  // A plain number is taken over. A negative value, here written as a string, and a file that does
  // not parse both leave the default of 45.
  const struct {
    const char* file;
    float interval;
  } cases[] = {{R"({"game_time_show_ad": 30})", 30.0f}, {R"({"game_time_show_ad": "-5"})", 45.0f}, {"not json", 45.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Each case gets its own folder and world instead of the fixture's, because the configuration
    // has to be on disk before the bridges start.
    test_support::TempFolder folder;
    test_support::WriteBytes(folder / "remote_config.json", c.file);
    platform::World w;
    w.AddSystem<platform::Storage>(platform::Preferences::Open(folder / "prefs.db"), platform::DataFolder(folder.Path()));
    platform::GameObject& object = w.GetActiveScene().CreateObject("Services");
    MediationBridge& m = object.AddComponent<MediationBridge>();
    TavroBridge& t = object.AddComponent<TavroBridge>();
    test_support::LogCapture log;
    w.Step(kDt);
    EXPECT_EQ(m.TimeShowAds(), c.interval);
    EXPECT_EQ(t.TimeShowAds(), c.interval);
  }
}

TEST_F(BridgesTest, ALinkFromTheRemoteConfigurationOpensOnlyWhenItIsHttps) {
  // Besides other schemes, the list has a bare command, an https link with shell characters, one
  // with a line break followed by a second link, and one whose scheme is in capitals. All of these
  // must be refused.
  const struct {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://store.example.org/destroy", true},
      {"http://store.example.org/destroy", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"xdg-open /etc/passwd", false},
      {"https://store.example.org/$(rm -rf ~)", false},
      {"https://store.example.org/\nfile:///etc/passwd", false},
      {"HTTPS://store.example.org", false},
  };
  Start();
  auto& device = world.AddSystem<platform::Device>();
  std::vector<std::string> opened;
  // The opener only records the link, so the test launches nothing on the machine.
  device.SetLinkOpener([&opened](const std::string& link) {
    opened.push_back(link);
    return true;
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // The JSON library escapes the line break in one of the links; the assertion below confirms
    // that the exact text came through, so the refusal is about the link and not a damaged
    // setting.
    test_support::WriteBytes(temp / "remote_config.json", nlohmann::json{{"store_url", c.url}}.dump());
    tavro->remoteConfig->Fetch();
    tavro->url = tavro->GetConfig("store_url");
    ASSERT_EQ(tavro->url, c.url);
    // The list of opened links grows across the cases, while the log capture starts afresh in
    // each.
    const std::size_t openedBefore = opened.size();
    test_support::LogCapture log;
    tavro->RateGame();
    EXPECT_EQ(opened.size(), openedBefore + (c.opens ? 1 : 0));
    ASSERT_EQ(log.Errors().size(), c.opens ? 0u : 1u);
    if (!c.opens) {
      EXPECT_NE(log.Errors()[0].find("only https links"), std::string::npos) << log.Errors()[0];
    }
  }
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example.org/destroy"});
}

TEST_F(BridgesTest, ALaterCopyOfABridgeRemovesItself) {
  Start();
  platform::GameObject& copy = world.GetActiveScene().CreateObject("Services again");
  copy.AddComponent<TavroBridge>();
  world.Step(kDt);
  EXPECT_EQ(TavroBridge::instance, tavro);
  // A single initialise record shows that the copy withdrew before setting up the advertising
  // service again.
  EXPECT_EQ(Count("initialise"), 1);
}

TEST_F(BridgesTest, ABridgeWhoseSceneIsReplacedBeforeItsFirstFrameIsLeftAlone) {
  Start();
  // A second world whose first scene, with a bridge in it, is replaced before its first frame:
  // the service answers the bridge's start-up at the beginning of that frame, after the switch.
  platform::World other;
  other.AddSystem<platform::Storage>(platform::Preferences::Open(temp / "other.db"), platform::DataFolder(temp.Path()));
  platform::AdService& otherAds = other.AddSystem<platform::AdService>(other.GetClock());
  other.RegisterScene("Next", platform::SceneRecipe{{[](platform::Scene&) {}}});
  TavroBridge::instance = nullptr;  // this world's bridge is the live one
  other.GetActiveScene().CreateObject("Services").AddComponent<TavroBridge>().appopenID = "unit-2";
  ASSERT_TRUE(other.LoadScene("Next"));
  other.Step(kDt);
  // A further frame, so that an answer arriving late would also be caught.
  other.Step(kDt);
  EXPECT_EQ(TavroBridge::instance, nullptr);
  for (const std::string& record : otherAds.GetRecords()) EXPECT_NE(record, "app-open load for unit-2");
  // The instance is static and shared by both worlds, so the fixture's bridge is put back before
  // the fixture is torn down.
  TavroBridge::instance = tavro;
}

TEST_F(BridgesTest, PanelsHideTheBannerWhileShownAndHiddenBannerHidesItsObject) {
  Start();
  mediation->ShowBanner();
  platform::GameObject& panel = world.GetActiveScene().CreateObject("Panel");
  panel.AddComponent<PanelBanner>();
  // Adding the component to an active panel hides the banner at once, with no step, and
  // deactivating the panel brings it back.
  EXPECT_FALSE(ads->IsBannerShown());
  panel.SetActive(false);
  EXPECT_TRUE(ads->IsBannerShown());

  platform::GameObject& bg = world.GetActiveScene().CreateObject("Background");
  platform::GameObject& holder = world.GetActiveScene().CreateObject("Holder");
  // The holder is inactive while bg is assigned, because the component acts when it is enabled; on
  // an active holder it would run before bg was set.
  holder.SetActive(false);
  holder.AddComponent<HiddenBanner>().bg = &bg;
  holder.SetActive(true);
  EXPECT_FALSE(bg.IsActiveSelf());
}

}  // namespace
}  // namespace services
