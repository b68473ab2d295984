#pragma once
// The effect kinds the city asks the effect pools for. The values are the pools' places, fixed by
// the order the content fills the pools in.

#include <cstdint>

namespace city {

/// One effect kind of the effect pools.
enum class EffectId : std::uint8_t {
  kFloorDust = 0,     ///< Dust of a floor that starts to fall.
  kFloorHit = 1,      ///< Debris and dust of a floor that is hit.
  kTrapBlast = 2,     ///< A small blast: a bomb or a rocket going off.
  kPlaneBlast = 3,    ///< A plane's piece exploding.
  kSmoke = 4,         ///< Spare smoke.
  kHitFlash = 5,      ///< The flash of a hit.
  kBuildingFire = 6,  ///< A fallen building burning.
  kBigBlast = 7,      ///< A meteor's or a crashing plane's blast.
  kFireBlast = 8,     ///< A fire bomb's blast.
  kElectricBlast = 9, ///< A bolt striking.
  kIceBlast = 10,     ///< An ice ball shattering.
  kLandingDust = 11   ///< Dust where a falling floor lands.
};

}  // namespace city
