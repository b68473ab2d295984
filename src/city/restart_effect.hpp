#pragma once
// An effect shown anew at a point: hidden first, because showing an effect is what starts it.

#include "platform/core/math.hpp"

namespace platform {
class GameObject;
}

namespace city {

/// Moves `effect` to `position` and plays it from its start, even when it was still showing.
void RestartEffectAt(platform::GameObject& effect, platform::Vec3 position);

}  // namespace city
