#pragma once
// How large the nuclear bomb's cloud may grow and still be seen whole: its top is kept at a set
// height of the picture, however tall the city and however far the camera stands from it.

#include "platform/core/math.hpp"

namespace platform {
class Camera;
}

namespace traps {

/// The world height above `base` that `camera` shows at the screen height `screenTop` (GL's -1
/// to 1, 1 the top edge) straight above it; a very large height when the camera looks down so
/// steeply that nothing above `base` reaches that line.
[[nodiscard]] float HeightSeenAbove(const platform::Camera& camera, platform::Vec3 base, float screenTop);

/// The scale at which a cloud that rises `rise` above `base` at its own size tops out at the
/// screen height `screenTop`, no larger than `largest`.
[[nodiscard]] float CloudFit(const platform::Camera& camera, platform::Vec3 base, float rise, float screenTop, float largest);

}  // namespace traps
