// Progress carried from one launch of the real game to the next on the same data folder: a
// session is played through the pointer, left (quit, or killed with no quit at all), and the game
// is started again the same day or a later one.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>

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
                                         test_support::Launch{folder.Path(), start});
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

}  // namespace
