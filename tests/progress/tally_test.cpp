/*
 * Tests that a game fact told to Tally reaches the right sinks: achievements, daily missions,
 * analytics and the level summary. SummaryProbe makes the order visible by taking over the shared
 * SummaryCounter::link and recording, as a count arrives, what the other sinks already hold. A
 * TrapGame has to exist before the probe, since the game's own summary sets that link too. Later
 * tests use the real summary and follow the distinct-traps mission through repeated uses.
 */
#include "progress/tally.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

#include "progress/mission_id.hpp"
#include "progress/summary_counter.hpp"
#include "support/trap_fixture.hpp"

namespace progress {
namespace {

using test_support::TrapGame;

/// Stands in for the level summary: keeps every count it is given, each with what one watched
/// achievement, one watched mission and the analytics held at that moment, so the order of the
/// sinks shows.
class SummaryProbe final : public SummaryCounter {
 public:
  /// One count and the other sinks as it arrived.
  struct Count {
    SummaryKind kind;
    float amount;
    float achievement;
    float mission;
    std::size_t events;
  };

  // Building the probe replaces whatever link pointed to, so it must come after the TrapGame. It
  // keeps the game by reference and must not outlive it.
  SummaryProbe(const TrapGame& game, AchievementId achievement, MissionId mission)
      : m_game(game), m_achievement(achievement), m_mission(mission) {
    link = this;
  }
  SummaryProbe(const SummaryProbe&) = delete;
  SummaryProbe& operator=(const SummaryProbe&) = delete;
  ~SummaryProbe() { link = nullptr; }

  // The other sinks are read before Plus returns, so a sink that Tally tells after the summary
  // still shows its old value here.
  void Plus(SummaryKind kind, float amount) override {
    counts.push_back({kind, amount, m_game.AchievementCount(static_cast<int>(m_achievement)),
                      m_game.missions->_Infor[static_cast<std::size_t>(m_mission)].amount, m_game.EventCount()});
  }

  /// The counts so far, oldest first.
  std::vector<Count> counts;

 private:
  const TrapGame& m_game;
  AchievementId m_achievement;
  MissionId m_mission;
};

// Summing the whole list lets a test catch a count that lands on a record it is not watching: the
// change in the sum must equal the watched record's own.
float AllAchievements(const TrapGame& game) {
  return std::accumulate(game.achievements->_Infor.begin(), game.achievements->_Infor.end(), 0.0f,
                         [](float sum, const Achievement::Infor& record) { return sum + record.amount; });
}

float AllMissions(const TrapGame& game) {
  return std::accumulate(game.missions->_Infor.begin(), game.missions->_Infor.end(), 0.0f,
                         [](float sum, const DailyMission::Infor& record) { return sum + record.amount; });
}

TEST(TallyTest, EachFactReachesEachOfItsSinksOnceInItsOrder) {
  // The achievement and mission inside summary are snapshots, so they give the order. A floor
  // destroyed by a disaster has 1 and 0 there but ends at 1 and 1: achievement, summary, then
  // mission. A plane shot down has 0 there and ends at 1, so its achievement follows the summary.
  // A used trap has its achievement, mission and event in place before the summary is told.
  const struct {
    const char* fact;
    std::function<void()> tell;
    AchievementId achievement;  // the one it counts, or one it must leave alone
    float achieved;
    MissionId mission;  // likewise
    float missioned;
    SummaryProbe::Count summary;  // with the watched sinks as the summary count arrives
    std::size_t events;
  } facts[] = {
      {"floor by a disaster", [] { Tally::FloorDestroyed(2); }, AchievementId::kFloorsByDisasters, 1.0f,
       MissionId::kFloorsDestroyed, 1.0f, {SummaryKind::kFloorsDestroyed, 1.0f, 1.0f, 0.0f, 0}, 0},
      {"floor broken whole", [] { Tally::FloorBrokenWhole(); }, AchievementId::kFloorsByBombs, 0.0f,
       MissionId::kFloorsDestroyed, 0.0f, {SummaryKind::kFloorsDestroyed, 1.0f, 0.0f, 0.0f, 0}, 0},
      {"building by monsters", [] { Tally::BuildingDestroyed(3); }, AchievementId::kBuildingsByMonsters, 1.0f,
       MissionId::kFloorsDestroyed, 0.0f, {SummaryKind::kBuildingsDestroyed, 1.0f, 1.0f, 0.0f, 0}, 0},
      {"plane shot down", [] { Tally::PlaneShotDown(); }, AchievementId::kPlanesShotDown, 1.0f,
       MissionId::kFloorsDestroyed, 0.0f, {SummaryKind::kPlanesShotDown, 1.0f, 0.0f, 0.0f, 0}, 0},
      {"air strike used", [] { Tally::TrapUsed(1, 1, AchievementId::kAirStrikeUses, 3.0f); },
       AchievementId::kAirStrikeUses, 1.0f, MissionId::kDistinctTrapsUsed, 1.0f,
       {SummaryKind::kTrapUsePoints, 3.0f, 1.0f, 1.0f, 1}, 1},
  };
  for (const auto& f : facts) {
    SCOPED_TRACE(f.fact);
    TrapGame game;
    SummaryProbe probe(game, f.achievement, f.mission);
    const float achievementsBefore = AllAchievements(game);
    const float missionsBefore = AllMissions(game);
    const std::size_t eventsBefore = game.EventCount();

    f.tell();

    EXPECT_EQ(game.AchievementCount(static_cast<int>(f.achievement)), f.achieved);
    EXPECT_EQ(AllAchievements(game) - achievementsBefore, f.achieved) << "no other achievement moves";
    EXPECT_EQ(game.missions->_Infor[static_cast<std::size_t>(f.mission)].amount, f.missioned);
    EXPECT_EQ(AllMissions(game) - missionsBefore, f.missioned) << "no other mission moves";
    EXPECT_EQ(game.EventCount() - eventsBefore, f.events);
    ASSERT_EQ(probe.counts.size(), 1u);
    const SummaryProbe::Count& count = probe.counts[0];
    EXPECT_EQ(count.kind, f.summary.kind);
    EXPECT_EQ(count.amount, f.summary.amount);
    EXPECT_EQ(count.achievement, f.summary.achievement) << "the achievement comes before the summary only where it should";
    EXPECT_EQ(count.mission, f.summary.mission) << "the mission comes before the summary only where it should";
    EXPECT_EQ(count.events - eventsBefore, f.summary.events);
  }
}

// Family and trap count from zero in the call but from one in the event name, so (2, 4) becomes 03
// and 05.
TEST(TallyTest, AUseLogsTheTrapsOwnEvent) {
  TrapGame game;
  Tally::TrapUsed(2, 4, AchievementId::kDisasterUses, 1.0f);
  EXPECT_TRUE(game.game.Logged("use_type_03_trap_05"));
}

TEST(TallyTest, TheDistinctTrapsMissionCountsEachTrapOnceARun) {
  TrapGame game;
  // Family and id together identify a trap. (0, 0) makes 1 and its repeat adds nothing, (0, 1)
  // makes 2, (1, 0) makes 3, (0, 1) again stays at 3, and (4, 4) makes 4.
  const struct {
    int family;
    int id;
    float traps;  // the mission after this use
  } uses[] = {{0, 0, 1.0f}, {0, 0, 1.0f}, {0, 1, 2.0f}, {1, 0, 3.0f}, {0, 1, 3.0f}, {4, 4, 4.0f}};
  float achievement = 0.0f;
  for (const auto& use : uses) {
    SCOPED_TRACE(testing::Message() << "trap (" << use.family << ", " << use.id << ")");
    Tally::TrapUsed(use.family, use.id, AchievementId::kBombUses, 1.0f);
    EXPECT_EQ(game.TrapsUsedMission(), use.traps);
    EXPECT_EQ(game.AchievementCount(static_cast<int>(AchievementId::kBombUses)), ++achievement) << "every use counts here";
  }
  // NewMission(false) forgets which traps were used but keeps the amount, so (0, 0) counts again
  // and 4 becomes 5.
  game.missions->NewMission(false);  // the next run
  Tally::TrapUsed(0, 0, AchievementId::kBombUses, 1.0f);
  EXPECT_EQ(game.TrapsUsedMission(), 5.0f);
}

TEST(TallyTest, TheLevelSummaryLinksItselfAndTakesTheCounts) {
  TrapGame game;
  city::Summary& summary = game.game.summary;
  ASSERT_EQ(SummaryCounter::link, &summary);
  Tally::FloorDestroyed(0);
  Tally::TrapUsed(0, 0, AchievementId::kBombUses, 2.5f);
  EXPECT_EQ(summary._Amount[static_cast<std::size_t>(SummaryKind::kFloorsDestroyed)], 1.0f);
  EXPECT_EQ(summary._DestroyFloorAmount, 1);
  EXPECT_EQ(summary._Amount[static_cast<std::size_t>(SummaryKind::kTrapUsePoints)], 2.5f);
  game.world.Destroy(summary.GetGameObject());
  game.Step();
  EXPECT_EQ(SummaryCounter::link, nullptr);
  Tally::FloorDestroyed(0);  // with no summary the other sinks still count
  // Both FloorDestroyed(0) calls are counted here, one with a summary linked and one without, so a
  // null link skips only the summary.
  EXPECT_EQ(game.AchievementCount(static_cast<int>(AchievementId::kFloorsByBombs)), 2.0f);
}

}  // namespace
}  // namespace progress
