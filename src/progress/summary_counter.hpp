#pragma once
// The level summary as the tally sees it. The summary, in the room above, counts what the player
// destroys in a play; it sets itself here on creation. With none set the counts go nowhere.

#include <cstdint>

#include "base/link.hpp"

namespace progress {

/// A counter of the level summary; the values are the counters' places on the result panel.
enum class SummaryKind : std::uint8_t {
  kFloorsDestroyed = 0,     ///< Floors destroyed; each also moves the destroy percentage.
  kBuildingsDestroyed = 1,  ///< Buildings brought down.
  kPlanesShotDown = 2,      ///< Planes shot down.
  kTrapUsePoints = 3        ///< Points of the traps used.
};

class SummaryCounter : public base::Link<SummaryCounter> {
 public:
  /// Adds `_amount` to counter `_kind`.
  virtual void Plus(SummaryKind _kind, float _amount) = 0;
};

}  // namespace progress
