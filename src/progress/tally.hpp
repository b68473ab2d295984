#pragma once
// Every fact of a play that the player's progress counts, told once by whoever saw it: the tally
// hands it on to the achievements, the daily missions, the level summary and the analytics, in
// that fact's fixed order. A sink that is not there (no controller, no summary linked) is skipped.
// What breaks while the home screen is up (its staged plane crashes) is scenery: it counts nothing.

#include <string>

#include "progress/achievement_id.hpp"

namespace progress {

class Tally {
 public:
  Tally() = delete;

  /// Traps per family in the flat per-trap index (id + family * 5).
  static constexpr int kTrapsPerFamily = 5;

  /// A floor destroyed by trap family `family`: its achievement, the summary's floors, the floors mission.
  static void FloorDestroyed(int family);
  /// A floor broken whole on its own, with no family's floor credit: the summary's floors only.
  static void FloorBrokenWhole();
  /// A building brought down with family `family`'s credit: its achievement, the summary's buildings.
  static void BuildingDestroyed(int family);
  /// A plane shot down: the summary's planes, then the achievement.
  static void PlaneShotDown();
  /// A use of trap (`family`, `id`): `achievement`, the analytics event, the distinct-traps
  /// mission on the trap's first use of the run, and `points` trap use points.
  static void TrapUsed(int family, int id, AchievementId achievement, float points);
  /// A reward earned by watching a video: the videos mission.
  static void VideoRewardEarned();
  /// A trap or map bought: `achievement` (where it was bought decides which one counts it).
  static void Bought(AchievementId achievement);
};

/// The analytics name of a use of trap (type, id): "use_type_01_trap_01" for trap (0, 0).
std::string UseEventName(int type, int id);

}  // namespace progress
