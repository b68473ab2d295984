/*
 * Turns things that happen in the game into steps on the progress counters. The small helpers look
 * their sink up on each call and skip it when it is null, so callers need no checks and nothing is
 * cached here. Floors, buildings and planes must pass InPlay first; trap uses, videos and
 * purchases skip that test and count on the home screen too.
 */
#include "progress/tally.hpp"

#include <cstdio>

#include "progress/achievement.hpp"
#include "progress/daily_mission.hpp"
#include "progress/level_screen.hpp"
#include "progress/mission_id.hpp"
#include "progress/summary_counter.hpp"
#include "services/tavro_bridge.hpp"

namespace progress {
namespace {

void Achieve(AchievementId id) {
  if (Achievement::ins != nullptr) Achievement::ins->UpdateAchie(id, 1.0f);
}

void Mission(MissionId id) {
  if (DailyMission::ins != nullptr) DailyMission::ins->UpdateMission(id, 1.0f);
}

void Summarise(SummaryKind kind, float amount) {
  if (SummaryCounter::link != nullptr) SummaryCounter::link->Plus(kind, amount);
}

// Damage counts unless the home screen is up (with no screen switcher linked, always).
bool InPlay() { return LevelScreen::link == nullptr || !LevelScreen::link->IsHomeShown(); }

}  // namespace

// Both numbers are shifted to start at 1 and padded to two digits, so (1, 4) gives
// "use_type_02_trap_05".
std::string UseEventName(int type, int id) {
  char name[48];
  std::snprintf(name, sizeof name, "use_type_%02d_trap_%02d", type + 1, id + 1);
  return name;
}

void Tally::FloorDestroyed(int family) {
  if (!InPlay()) return;
  Achieve(FloorsDestroyedBy(family));
  Summarise(SummaryKind::kFloorsDestroyed, 1.0f);
  Mission(MissionId::kFloorsDestroyed);
}

void Tally::FloorBrokenWhole() {
  if (InPlay()) Summarise(SummaryKind::kFloorsDestroyed, 1.0f);
}

void Tally::BuildingDestroyed(int family) {
  if (!InPlay()) return;
  Achieve(BuildingsDestroyedBy(family));
  Summarise(SummaryKind::kBuildingsDestroyed, 1.0f);
}

void Tally::PlaneShotDown() {
  if (!InPlay()) return;
  Summarise(SummaryKind::kPlanesShotDown, 1.0f);
  Achieve(AchievementId::kPlanesShotDown);
}

void Tally::TrapUsed(int family, int id, AchievementId achievement, float points) {
  Achieve(achievement);
  if (services::TavroBridge::instance != nullptr) services::TavroBridge::instance->LogEvent(UseEventName(family, id));
  if (DailyMission* missions = DailyMission::ins) {
    // Each family takes five places in a row: family 2, id 3 gives 3 + 2 * 5 = 13. An id must stay
    // within 0 to 4, or two traps would share one flag.
    const auto flat = static_cast<std::size_t>(id + family * kTrapsPerFamily);
    // The flag limits only the mission; repeated uses still reach the achievement, the analytics
    // and the points.
    if (!missions->_CheckLoopUseTrap[flat]) {
      missions->UpdateMission(MissionId::kDistinctTrapsUsed, 1.0f);
      missions->_CheckLoopUseTrap[flat] = true;
    }
  }
  Summarise(SummaryKind::kTrapUsePoints, points);
}

void Tally::VideoRewardEarned() { Mission(MissionId::kVideosWatched); }

void Tally::Bought(AchievementId achievement) { Achieve(achievement); }

}  // namespace progress
