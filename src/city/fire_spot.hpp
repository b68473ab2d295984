#pragma once
// Where a fallen building burns: on what is left of it, picked at random, rather than at the
// centre of its base, so the fires of a street of fallen houses do not stand in rows.

#include "platform/core/math.hpp"

namespace platform {
class Random;
}

namespace city {

class BuildingControl;

/// A random piece of `building` that has come to rest (a broken part left on one of its floors
/// or rubble on the ground); with none yet, a random spot of its ground floor as it stood.
platform::Vec3 FireSpot(const BuildingControl& building, platform::Random& random);

}  // namespace city
