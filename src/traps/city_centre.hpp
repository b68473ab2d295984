#pragma once
// The centre of every map's city: the point the level's camera turns around, the meteors fly at
// and the play area is measured from.

#include "platform/core/math.hpp"

namespace traps {

/// The centre of the city, on the ground.
inline constexpr platform::Vec3 kCityCentre{-50.0f, 0.0f, 0.0f};

}  // namespace traps
