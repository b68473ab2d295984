#pragma once
// The shop's answer to "may this trap be used" and "may this map be played".

#include <cstdint>

namespace progress {

/// Whether a trap or map may be used, and why.
enum class Usability : std::uint8_t {
  /// Neither bought nor on trial.
  kLocked = 0,
  /// Bought.
  kOwned = 1,
  /// On trial: trial uses left (a trap) or the day's trial (a map).
  kOnTrial = 2,
};

}  // namespace progress
