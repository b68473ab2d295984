#pragma once
// The four daily missions, each named by what it counts. The values are the missions' places in
// the panel data (assets/panels.json) and in the day's save file.

#include <cstdint>

namespace progress {

/// One daily mission's counter.
enum class MissionId : std::uint8_t {
  kFloorsDestroyed = 0,    ///< Floors destroyed by traps.
  kDistinctTrapsUsed = 1,  ///< Different traps used, each counted once a run.
  kHalfCityDestroyed = 2,  ///< Plays that destroyed half a city.
  kVideosWatched = 3       ///< Reward videos watched.
};

}  // namespace progress
