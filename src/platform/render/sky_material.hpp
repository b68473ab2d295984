#pragma once
// A sky: a vertical colour gradient with a sun disc where the sun light comes from.

#include <string>

#include "platform/core/math.hpp"

namespace platform {

struct SkyMaterial {
  /// Name, for logs and tools.
  std::string name;
  /// Colour straight up.
  Vec3 zenith{0.23f, 0.45f, 0.80f};
  /// Colour at the horizon (fog takes this colour too).
  Vec3 horizon{0.70f, 0.82f, 0.95f};
  /// Colour below the horizon.
  Vec3 ground{0.40f, 0.42f, 0.45f};
  /// Colour of the sun disc.
  Vec3 sunColor{1.0f, 0.95f, 0.80f};
  /// Angular radius of the disc in degrees.
  float sunSize = 2.5f;
  /// How far the glow around the disc spreads, 0 for none.
  float sunGlow = 0.35f;
};

}  // namespace platform
