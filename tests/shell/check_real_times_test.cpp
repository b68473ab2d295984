/*
 * Drives the daily start-up with a wall clock the tests set themselves. Plain tests first cover
 * its date rules: when a day is new, and how a time is written to the store and read back. The
 * fixture then builds the shop, missions and settings once and starts the check as often as a test
 * needs, over the same store. What a start does depends on the stored time of the last quit, so
 * tests write that time last, just before the start, as saves overwrite it. Reminders are checked
 * by delivering them at chosen times.
 */
#include "shell/check_real_times.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

#include "base/data.hpp"
#include "content/sky_table.hpp"
#include "content/ui/missions_panel.hpp"
#include "content/ui/panel_data.hpp"
#include "content/ui/settings_panel.hpp"
#include "platform/device/device.hpp"
#include "platform/services/local_notifications.hpp"
#include "progress/daily_mission.hpp"
#include "settings/setting.hpp"
#include "support/log_capture.hpp"
#include "support/shop_fixture.hpp"

namespace shell {
namespace {

using WallTime = platform::Clock::WallTime;

// A local wall-clock time.
WallTime Local(int year, int month, int day, int hour, int minute) {
  // std::tm counts years from 1900 and months from 0, so March 2026 becomes 126 and 2.
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  // A negative value lets mktime find out whether daylight saving applies; a fixed 0 could move
  // summer times by an hour in some zones.
  fields.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&fields));
}

TEST(CheckRealTimesDatesTest, ANewDayIsALaterCalendarDate) {
  // Calendar dates are compared, not hours passed: two minutes across midnight make a new day,
  // while almost 24 hours within one date do not. The last case needs the year looked at before
  // the day, since 30 December comes later in its year than 2 January does.
  const struct {
    const char* what;
    WallTime quit;
    WallTime now;
    bool newDay;
  } cases[] = {
      {"fresh install on the first stored day", Local(2024, 1, 1, 1, 0), Local(2024, 1, 1, 18, 0), false},
      {"fresh install on a later 1 January", Local(2024, 1, 1, 1, 0), Local(2027, 1, 1, 9, 0), true},
      {"a later day", Local(2026, 5, 3, 10, 0), Local(2026, 5, 4, 10, 0), true},
      {"31 December to 1 January", Local(2026, 12, 31, 20, 0), Local(2027, 1, 1, 8, 0), true},
      {"23:59 to 00:01", Local(2026, 6, 9, 23, 59), Local(2026, 6, 10, 0, 1), true},
      {"twice the same day", Local(2026, 6, 9, 0, 1), Local(2026, 6, 9, 23, 59), false},
      {"a clock set back a day", Local(2026, 6, 10, 9, 0), Local(2026, 6, 9, 9, 0), false},
      {"a clock set back a year, later in that year", Local(2027, 1, 2, 9, 0), Local(2026, 12, 30, 9, 0), false},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckRealTimes::IsNewDay(c.quit, c.now), c.newDay) << c.what;
}

TEST(CheckRealTimesDatesTest, StoredTimesReadBackAsWritten) {
  // The form is month first with a twelve-hour clock, where the hours 0 and 12 are both written as
  // 12: 00:05 becomes 12:05 AM and 12:30 stays 12:30 PM. Whole seconds are all it holds, so only
  // such times come back equal.
  const struct {
    WallTime time;
    const char* text;
  } cases[] = {
      {Local(2024, 1, 1, 1, 0), "01/01/2024 01:00:00 AM"},
      {Local(2026, 12, 31, 23, 59), "12/31/2026 11:59:00 PM"},
      {Local(2026, 7, 4, 0, 5), "07/04/2026 12:05:00 AM"},
      {Local(2026, 7, 4, 12, 30), "07/04/2026 12:30:00 PM"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckRealTimes::FormatTime(c.time), c.text);
    EXPECT_EQ(CheckRealTimes::ParseTime(c.text), c.time) << c.text;
  }
}

TEST(CheckRealTimesDatesTest, TextsNotInTheStoredFormAreRefused) {
  // The whole text has to fit: a month of 31, an hour of 13, a missing AM or PM and trailing words
  // are each refused. 4294967308 is 2^32 + 12, which would pass as month 12 if it were cut down to
  // 32 bits.
  for (const char* text : {"", "yesterday", "31/12/2026 11:59:00 PM", "12/31/2026 13:00:00 PM", "12/31/2026 11:59:00",
                           "12/31/2026 11:59:00 PM and more", "2026-12-31 23:59:00",
                           // numbers past an int, and years the wall clock cannot hold
                           "12/31/99999999999 11:59:00 PM", "12/31/-2147483648 11:59:00 PM", "12/31/9999 11:59:00 PM",
                           "12/31/1969 11:59:00 PM", "4294967308/31/2026 11:59:00 PM"}) {
    EXPECT_FALSE(CheckRealTimes::ParseTime(text).has_value()) << text;
  }
}

// The shop, the missions and the settings as the game builds them, and a daily start-up made at
// a chosen wall-clock time over a chosen stored state.
class StartUpTest : public ::testing::Test {
 protected:
  StartUpTest() {
    game.world.AddSystem<platform::Device>();
    notifications = &game.world.AddSystem<platform::LocalNotifications>(game.storage, game.world.GetClock());
    content::ui::PanelData data;
    data.missions = {{"Destroy floors", 10, 100}, {"Use traps", 5, 50}, {"Half a city", 1, 70}, {"Watch videos", 2, 60}};
    data.graphicsNames = {"G0", "G1", "G2", "G3", "G4", "G5"};
    data.skies = content::LoadSkyTable();
    data.musicNames = data.soundNames = data.vibrateNames = {"Off", "On"};
    game.world.GetActiveScene().CreateObject("Data").AddComponent<base::Data>();
    missions = &content::ui::BuildMissionsPanel(game.canvas, data, nullptr);
    content::ui::BuildSettingsPanel(game.canvas, data, nullptr);
    // The source reads the member at every call, so changing now moves the game's clock at once.
    game.world.GetClock().SetWallClockSource([this] { return now; });
    game.Step();
  }

  // One start of the game at `at`.
  void Start(WallTime at) {
    // The clock is set before the component exists, so nothing it does can see the earlier time.
    // Objects from earlier calls stay in the scene: a second Start is a new check over the same
    // store and world, not a new process.
    now = at;
    game.world.GetActiveScene().CreateObject("Check Real Times").AddComponent<CheckRealTimes>();
    game.Step();
  }
  // The last quit as the store keeps it.
  void StoreQuit(WallTime at) {
    // Call this after any mission progress, because a save writes the running time over the same
    // key.
    game.storage.GetPreferences().SetString(base::keys::kLogOutTimeline, CheckRealTimes::FormatTime(at));
  }
  int Pref(const char* key) { return game.storage.GetPreferences().GetInt(key); }

  test_support::ShopGame game;
  platform::LocalNotifications* notifications = nullptr;
  progress::DailyMission* missions = nullptr;
  WallTime now = Local(2026, 3, 10, 9, 0);
};

TEST_F(StartUpTest, AFreshInstallOnALaterDayCountsItsFirstLogin) {
  now = Local(2026, 3, 10, 9, 0);
  // Done by hand and not through Start, to look at the store between adding the component and its
  // first frame. Until then the key holds the default time of a fresh install.
  game.world.GetActiveScene().CreateObject("Check Real Times").AddComponent<CheckRealTimes>();
  EXPECT_EQ(game.storage.GetPreferences().GetString(base::keys::kLogOutTimeline), base::keys::kFirstLogOutTimeline);
  game.Step();
  EXPECT_EQ(game.storage.GetPreferences().GetString(base::keys::kLogOutTimeline), "03/10/2026 09:00:00 AM")
      << "the first frame's saves show the game running";
  EXPECT_EQ(Pref(base::keys::kLoginCount), 1);
  EXPECT_EQ(Pref(base::keys::kCanShowRateGame), 1);
  // AutoChangeGraphics acts only while the login count is 0, so raising the count first would
  // leave the level alone.
  EXPECT_EQ(Pref(base::keys::kGraphics),
            settings::Setting::GraphicsFor(game.world.GetSystem<platform::Device>()->GetMemoryMb(),
                                           game.world.GetSystem<platform::Device>()->GetRendererName()));
  for (const char* key : {base::keys::kSky, base::keys::kMusic, base::keys::kSound, base::keys::kVibrate}) {
    EXPECT_EQ(Pref(key), 1) << key;
  }
}

TEST_F(StartUpTest, AFreshInstallOnTheFirstStoredDayKeepsTheFirstRunSettings) {
  // The default last quit lies on this same date, so the day is not new: no login is counted and
  // the level stays at its first-run 2.
  Start(Local(2024, 1, 1, 15, 0));
  EXPECT_EQ(Pref(base::keys::kLoginCount), 0);
  EXPECT_EQ(Pref(base::keys::kCanShowRateGame), 0);
  EXPECT_EQ(Pref(base::keys::kGraphics), 2);
}

TEST_F(StartUpTest, OnlyANewDayRenewsMissionsAndEndsMapTrials) {
  const struct {
    const char* what;
    WallTime quit;
    WallTime start;
    bool newDay;
  } cases[] = {
      {"two starts the same day", Local(2026, 3, 10, 9, 0), Local(2026, 3, 10, 22, 0), false},
      {"23:59 to 00:01", Local(2026, 3, 10, 23, 59), Local(2026, 3, 11, 0, 1), true},
      {"31 December to 1 January", Local(2026, 12, 31, 23, 0), Local(2027, 1, 1, 7, 0), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // This start makes the state to be kept or renewed. It may itself be a new day, so the login
    // count is read after it and not before.
    Start(c.quit - std::chrono::hours(1));
    const int logins = Pref(base::keys::kLoginCount);
    // Cleared so that a 1 found afterwards can only come from the second start.
    game.storage.GetPreferences().SetInt(base::keys::kCanShowRateGame, 0);
    missions->UpdateMission(0, 4.0f);
    game.shop.TrialMap(1);
    // The quit time goes in last, since UpdateMission saves and would replace it with the time an
    // hour earlier.
    StoreQuit(c.quit);
    Start(c.start);
    EXPECT_EQ(Pref(base::keys::kLoginCount), logins + (c.newDay ? 1 : 0));
    EXPECT_EQ(Pref(base::keys::kCanShowRateGame), c.newDay ? 1 : 0);
    EXPECT_EQ(missions->_Infor[0].amount, c.newDay ? 0.0f : 4.0f);
    EXPECT_EQ(game.shop._InforMaps[1].trial, !c.newDay);
  }
}

TEST_F(StartUpTest, AnUnreadableLastTimeIsLoggedAndKeepsTheDaysProgress) {
  Start(Local(2026, 3, 10, 9, 0));
  const int logins = Pref(base::keys::kLoginCount);
  missions->UpdateMission(0, 4.0f);
  game.shop.TrialMap(1);
  // Hour 25 and minute 61 cannot be read. It is written after the progress above, whose save would
  // put a readable time back.
  game.storage.GetPreferences().SetString(base::keys::kLogOutTimeline, "03/10/2026 25:61:00 PM");
  const test_support::LogCapture log;
  Start(Local(2026, 3, 10, 11, 0));
  // A time that cannot be read counts as the same day, so progress, trial and login count all
  // stay.
  EXPECT_EQ(missions->_Infor[0].amount, 4.0f);
  EXPECT_TRUE(game.shop._InforMaps[1].trial);
  EXPECT_EQ(Pref(base::keys::kLoginCount), logins);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("'03/10/2026 25:61:00 PM'"), std::string::npos) << log.Errors()[0];
  EXPECT_EQ(game.storage.GetPreferences().GetString(base::keys::kLogOutTimeline), "03/10/2026 11:00:00 AM")
      << "the next save stores a readable time again";
}

TEST_F(StartUpTest, QuittingStoresTheLocalTime) {
  Start(Local(2026, 3, 10, 9, 0));
  // The clock moves on twelve hours after the start, so a time kept from the start would show up
  // as wrong.
  now = Local(2026, 3, 10, 21, 15);
  game.world.Quit();
  EXPECT_EQ(game.storage.GetPreferences().GetString(base::keys::kLogOutTimeline), "03/10/2026 09:15:00 PM");
}

TEST_F(StartUpTest, TheGameIsSeenRunningAtEverySaveAndPauseAsWellAsAtQuit) {
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"a save", [this] { missions->UpdateMission(0, 1.0f); }},
      {"a pause", [this] { game.world.SetPaused(true); }},
      {"a quit", [this] { game.world.Quit(); }},
  };
  WallTime at = Local(2026, 3, 10, 9, 0);
  Start(at);
  for (const auto& c : cases) {
    // Each event gets a time of its own, 11:00, 13:00 and 15:00, so a time left by the event
    // before cannot pass for this one's.
    at += std::chrono::hours(2);
    now = at;
    // The pause is not lifted again, so the quit happens in a paused world and must still store
    // its time.
    c.act();
    game.Step();
    EXPECT_EQ(game.storage.GetPreferences().GetString(base::keys::kLogOutTimeline), CheckRealTimes::FormatTime(at)) << c.what;
  }
}

TEST_F(StartUpTest, ExactlyOneReminderStaysScheduledAndRepeatsEveryThirteenHours) {
  const WallTime start = Local(2026, 3, 10, 9, 0);
  Start(start);
  // Five minutes later the second start must replace the first one's reminder. If both stayed, the
  // earlier one would already be due one second before fire, where the first step expects nothing.
  Start(start + std::chrono::minutes(5));
  EXPECT_EQ(notifications->GetScheduledCount(), 1u);
  const WallTime fire = start + std::chrono::minutes(5) + std::chrono::hours(CheckRealTimes::kReminderHours);
  const struct {
    WallTime at;
    std::size_t displayed;
  } steps[] = {{fire - std::chrono::seconds(1), 0}, {fire, 1}, {fire + std::chrono::hours(CheckRealTimes::kReminderHours), 2}};
  for (const auto& step : steps) {
    notifications->Deliver(step.at);
    const std::vector<std::string> texts = notifications->GetDisplayedTexts();
    ASSERT_EQ(texts.size(), step.displayed);
    for (const std::string& text : texts) {
      // Either of the two texts may be shown, so the test does not fix which.
      EXPECT_TRUE(text == CheckRealTimes::kReminderTexts[0] || text == CheckRealTimes::kReminderTexts[1]) << text;
    }
  }
  // Showing a repeating reminder does not use it up: one is still scheduled after two deliveries.
  EXPECT_EQ(notifications->GetScheduledCount(), 1u);
}

TEST_F(StartUpTest, AStartRemovesTheRemindersOnDisplay) {
  const WallTime start = Local(2026, 3, 10, 9, 0);
  Start(start);
  notifications->Deliver(start + std::chrono::hours(CheckRealTimes::kReminderHours));
  ASSERT_EQ(notifications->GetDisplayedTexts().size(), 1u);
  // Fourteen hours after 09:00 is 23:00 on the same date, so the removal must not depend on a new
  // day.
  Start(start + std::chrono::hours(14));
  EXPECT_TRUE(notifications->GetDisplayedTexts().empty());
}

}  // namespace
}  // namespace shell
