#pragma once
// Where something dropped straight down would land: a falling bomb measures its height above it,
// resting debris checks it still has something under it.

#include <optional>

#include "platform/core/math.hpp"

namespace platform {
class World;
}

namespace city {

/// The first point straight below `point` on a layer that can be landed on (the data's
/// LayerCanHit); nothing when no such surface lies below.
[[nodiscard]] std::optional<platform::Vec3> GroundBelow(platform::World& world, platform::Vec3 point);

}  // namespace city
