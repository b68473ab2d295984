#pragma once
// The names of the game's traps and monsters: each controller's class name, the name the shop's
// data gives a slot of the bar and the trap tuning data a record. Their order is the fixed order
// in which a map load resets them.

#include <array>
#include <string_view>

namespace traps {

/// Every trap and monster, in the order of resets.
inline constexpr std::array<std::string_view, 25> kTrapNames = {
    "AttachedBomb",     "AttachedClusterBomb", "BlackHole",       "BlackHoleControl", "BlackHoleDuo",
    "DropBombs",        "DropClusterBomb",     "EarthQuake",      "FireBomb",         "LazeControl",
    "LightningControl", "MeteorsControl",      "MeteorsRain",     "NuclearBomb",      "PlaneCrash",
    "RocketControl",    "SnowStorm",           "StormControl",    "TornadoControl",   "UFO",
    "Monster01",        "Monster02",           "Monster03",       "Monster04",        "Monster05"};

/// The place of `name` in the order of resets, or kTrapNames.size() when it names no trap.
constexpr std::size_t ResetOrderOf(std::string_view name) {
  std::size_t k = 0;
  while (k < kTrapNames.size() && kTrapNames[k] != name) ++k;
  return k;
}

}  // namespace traps
