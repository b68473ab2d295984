#pragma once
// The twenty achievements, each named by what it counts. The values are the achievements'
// places in the panel data (assets/panels.json) and in the players' save files, so they never
// move. The per-family groups follow the trap families' order: bombs, air strikes, disasters,
// monsters, black holes.

#include <cstdint>

namespace progress {

/// One achievement's counter.
enum class AchievementId : std::uint8_t {
  kTrapsAndMapsOwned = 0,        ///< Traps and maps owned, bought or from the start.
  kBombUses = 1,                 ///< Uses of bombs and rockets.
  kAirStrikeUses = 2,            ///< Air strikes called in.
  kDisasterUses = 3,             ///< Natural disasters unleashed.
  kMonsterUses = 4,              ///< Monsters sent into the city.
  kBlackHoleUses = 5,            ///< Black holes opened and meteors called.
  kPlanesShotDown = 6,           ///< Planes shot down.
  kFloorsByBombs = 7,            ///< Floors destroyed by bombs.
  kFloorsFromTheAir = 8,         ///< Floors destroyed from the air.
  kFloorsByDisasters = 9,        ///< Floors destroyed by disasters.
  kFloorsByMonsters = 10,        ///< Floors destroyed by monsters.
  kFloorsByBlackHoles = 11,      ///< Floors destroyed by black holes.
  kBuildingsByBombs = 12,        ///< Buildings brought down by bombs.
  kBuildingsFromTheAir = 13,     ///< Buildings brought down from the air.
  kBuildingsByDisasters = 14,    ///< Buildings brought down by disasters.
  kBuildingsByMonsters = 15,     ///< Buildings brought down by monsters.
  kBuildingsByBlackHoles = 16,   ///< Buildings brought down by black holes.
  kMapsBought = 17,              ///< Maps bought in the shop.
  kSeventyPercent = 18,          ///< Plays that destroyed 70 % of a city.
  kWholeCity = 19                ///< Plays that destroyed a whole city.
};

/// The achievement counting floors destroyed by trap family `family` (0 to 4).
constexpr AchievementId FloorsDestroyedBy(int family) {
  return static_cast<AchievementId>(static_cast<int>(AchievementId::kFloorsByBombs) + family);
}

/// The achievement counting buildings whose credit goes to trap family `family` (0 to 4).
constexpr AchievementId BuildingsDestroyedBy(int family) {
  return static_cast<AchievementId>(static_cast<int>(AchievementId::kBuildingsByBombs) + family);
}

}  // namespace progress
