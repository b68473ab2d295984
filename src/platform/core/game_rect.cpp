/*
 * Fits the picture to a window: all of it from 4:3 upwards, otherwise a vertically centred 4:3
 * strip.
 */
#include "platform/core/game_rect.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

GameRect GameRect::In(Vec2 window) {
  const Vec2 whole = glm::max(window, Vec2(1.0f));
  if (whole.x >= whole.y * kNarrowestAspect) return {Vec2(0.0f), whole};
  // A 900 by 1600 window gives height 675 and a bottom edge at floor(462.5) = 462.
  const float height = std::max(1.0f, std::round(whole.x / kNarrowestAspect));
  return {Vec2(0.0f, std::floor((whole.y - height) * 0.5f)), Vec2(whole.x, height)};
}

bool GameRect::Contains(Vec2 point) const {
  const Vec2 local = ToPicture(point);
  return local.x >= 0.0f && local.y >= 0.0f && local.x <= size.x && local.y <= size.y;
}

}  // namespace platform
