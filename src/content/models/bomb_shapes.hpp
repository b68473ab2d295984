#pragma once
// The shapes of the game's bombs and rockets. Each lies along +Z with its nose forward and its
// middle on the origin, so a trap that turns one to face where it flies points its nose there.

#include <vector>

#include "content/models/shape_kit.hpp"

namespace content {

/// Proportions and paint of a finned bomb.
struct BombLook {
  /// Nose tip to tail, world units.
  float length = 1.8f;
  /// Radius of the body.
  float radius = 0.25f;
  /// Paint of the casing.
  platform::Vec3 casing{0.3f};
  /// Paint of the nose.
  platform::Vec3 nose{0.2f};
  /// Paint of the rings round the body.
  platform::Vec3 band{0.9f, 0.8f, 0.1f};
  /// Paint of the fins and the tail.
  platform::Vec3 fins{0.2f};
  /// Rings round the body.
  int bands = 1;
};

/// A finned bomb: tail, tapering tail cone, body with its rings, rounded nose and four fins set
/// across the diagonals.
std::vector<Solid> FinnedBomb(const BombLook& look);

/// Proportions and paint of a rocket.
struct RocketLook {
  /// Nozzle to nose tip, world units.
  float length = 2.2f;
  /// Radius of the body.
  float radius = 0.18f;
  /// Paint of the body.
  platform::Vec3 body{0.9f};
  /// Paint of the nose cone, the fins and the stripes.
  platform::Vec3 trim{0.8f, 0.1f, 0.08f};
  /// Paint of the nozzle.
  platform::Vec3 nozzle{0.15f};
};

/// A rocket: nozzle, body with two stripes, pointed nose cone and four tail fins in a cross.
std::vector<Solid> Rocket(const RocketLook& look);

}  // namespace content
