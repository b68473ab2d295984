#pragma once
// What the builders of the two bomber traps share: the first bomber plane of the pool, the pool's
// size and the flight speed, all from the trap's record.

#include "content/trap_tuning.hpp"

namespace platform {
class GameObject;
}

namespace traps {
class BomberTrap;
}

namespace content {

/// Builds the first bomber plane under `root` (its values from the record's "Plane" group), sizes
/// `bomber`'s plane pool from "PoolSize" and turns "FlightSpeed" into its launch push.
void BuildBomberPlanes(platform::GameObject& root, TrapTuning& tuning, traps::BomberTrap& bomber);

}  // namespace content
