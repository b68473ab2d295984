// Progress carried from one launch of the real game to the next on the same data folder: a
// session is played through the pointer, left (quit, or killed with no quit at all), and the game
// is started again the same day or a later one.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>

#include "destroy/runner.hpp"
#include "support/damaged_store.hpp"
#include "support/log_capture.hpp"
#include "support/screen_tour.hpp"

namespace {

using namespace test_support;  // the game, its screens' paths and the ways there
using WallTime = platform::Clock::WallTime;
using progress::ShopControl;
using progress::Usability;

// Noon of `day` March 2026, local time.
WallTime Noon(int day) {
  std::tm fields{};
  fields.tm_year = 2026 - 1900;
  fields.tm_mon = 2;
  fields.tm_mday = day;
  fields.tm_hour = 12;
  fields.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&fields));
}

class LaunchesTest : public ::testing::Test {
 protected:
  /// The game started on the kept folder at `start`.
  [[nodiscard]] std::unique_ptr<GameScreens> Launch(WallTime start) const {
    return std::make_unique<GameScreens>(std::vector<std::pair<std::string, std::string>>{},
                                         test_support::Launch{folder.Path(), start, {}});
  }

  /// A session started on the kept folder at `start`, played by `play` and killed (no quit):
  /// whatever it saved is on disk, nothing else ran.
  void KilledSession(WallTime start, const std::function<void(GameScreens&)>& play) const {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // No test macros in here: play, then die without closing anything.
      const auto g = Launch(start);
      play(*g);
      kill(getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the session never came to its kill";
  }

  TempFolder folder;
};

TEST_F(LaunchesTest, AMapBoughtIsStillOwnedOnTheNextDay) {
  constexpr int kSuburb = 2;
  int goldLeft = 0;
  {
    const auto g = Launch(Noon(10));
    Restore(*g, false);
    g->SetGold(100000);
    g->Click(Path(kHome, "Shop"));
    g->Click(ShopTab(1));
    g->Click(Path(kShopPages, "Maps/Suburb"));
    g->Click(Path(kPrompt, "Panel/Box/Buy"));
    ASSERT_EQ(ShopControl::ins->MapOwned(kSuburb), Usability::kOwned);
    goldLeft = g->Gold();
    g->world.Quit();
  }
  const auto g = Launch(Noon(11));
  EXPECT_EQ(ShopControl::ins->MapOwned(kSuburb), Usability::kOwned);
  EXPECT_EQ(g->Gold(), goldLeft);
  EXPECT_FALSE(g->Shown(Path(kShopPages, "Maps/Suburb/Lock")));
  const auto saved = nlohmann::json::parse(g->storage.Read("Shop Maps.json").value_or("null"));
  EXPECT_EQ(saved["Items"][kSuburb]["owned"], true) << saved;
}

TEST_F(LaunchesTest, AStartAfterAKillTheSameDayIsNotANewDay) {
  Launch(Noon(10))->world.Quit();
  KilledSession(Noon(11), [](GameScreens& g) {
    progress::DailyMission::ins->UpdateMission(0, 4.0f);
    g.Step();
  });
  const auto g = Launch(Noon(11) + std::chrono::hours(3));
  EXPECT_EQ(progress::DailyMission::ins->_Infor[0].amount, 4.0f) << "the day's missions were renewed";
  EXPECT_EQ(g->storage.GetPreferences().GetInt(base::keys::kLoginCount), 2);
}

TEST_F(LaunchesTest, ALaunchAfterARunKilledDuringItsPanelsShowsThemAgain) {
  {
    // What a run killed while its disclaimer was up leaves in the store.
    const auto store = platform::Storage::Open(folder.Path());
    store->GetPreferences().SetInt(base::keys::kCreateLoading, 1);
  }
  // The next launch, in a process of its own as the game runs; it logs to its data folder.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    destroy::Options options;
    options.headless = true;
    options.dataDir = folder.Path();
    // The demo's wall clock follows its frames: the disclaimer closes two seconds of frames in.
    options.demo = true;
    options.frames = 150;
    destroy::Run(options);
    _exit(0);  // no test macros, and none of the test process's own clean-up, in here
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const std::string log = ReadBytes(folder / "destroy.log").value_or("");
  EXPECT_NE(log.find("disclaimer panel closed"), std::string::npos) << "the disclaimer never showed:\n" << log;
}

TEST_F(LaunchesTest, ADamagedOrOlderSaveKeepsTheProgressItHolds) {
  Launch(Noon(10))->world.Quit();
  // The player's files, as an older game or a damaged disk left them: a family of four traps
  // with one bought, a map record of the wrong type, and one achievement more than the game has.
  const auto edit = [this](const std::string& name, const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json items = nlohmann::json::parse(ReadBytes(folder / name).value_or("null"));
    change(items["Items"]);
    WriteBytes(folder / name, items.dump());
    return items.dump();
  };
  const std::string shop = edit("Shop.json", [](nlohmann::json& families) {
    for (const char* field : {"owned", "trialNumber", "remaining"}) families[1][field].erase(4);
    families[1]["owned"][2] = true;
  });
  const std::string maps = edit("Shop Maps.json", [](nlohmann::json& records) {
    records[3]["owned"] = true;
    records[1]["trial"] = 1;
  });
  const std::string achievements = edit("Achievement.json", [](nlohmann::json& records) {
    records[5]["amount"] = 42.0;
    records.push_back(records[5]);
  });
  test_support::LogCapture log;
  const auto g = Launch(Noon(10) + std::chrono::hours(1));
  ShopControl& control = *ShopControl::ins;
  EXPECT_EQ(control.TrapCanUse(1, 2), Usability::kOwned) << "the trap bought in the shorter family";
  EXPECT_EQ(control._Infor[1].owned.size(), 5u);
  EXPECT_EQ(control.MapOwned(3), Usability::kOwned) << "the map bought beside the broken record";
  EXPECT_NE(control.MapOwned(1), Usability::kOwned);
  EXPECT_EQ(progress::Achievement::ins->_Infor.size(), 20u);
  EXPECT_EQ(progress::Achievement::ins->_Infor[5].amount, 42.0f);
  const struct {
    const char* name;
    const std::string& text;
  } kept[] = {{"Shop.json", shop}, {"Shop Maps.json", maps}, {"Achievement.json", achievements}};
  for (const auto& file : kept) {
    SCOPED_TRACE(file.name);
    EXPECT_EQ(ReadBytes(folder / (std::string(file.name) + ".bad-1")), file.text) << "the original is kept aside";
    const auto logged = std::count_if(log.Errors().begin(), log.Errors().end(), [&file](const std::string& line) {
      return line.find(std::string("'") + file.name + "'") != std::string::npos;
    });
    EXPECT_EQ(logged, 1) << "one line says what was replaced";
  }
}

TEST_F(LaunchesTest, ADamagedPreferenceStoreKeepsTheGold) {
  test_support::PlantDamagedStore(folder / "prefs.db", base::keys::kGold, 730);
  test_support::LogCapture log;
  const auto g = Launch(Noon(10));
  EXPECT_EQ(g->Gold(), 730);
  EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db.corrupt-1")) << "the damaged store is kept aside";
}

}  // namespace
