#pragma once
// Where the game's picture lies in its window. The city is laid out for a landscape screen and
// every UI canvas fits whole from 4:3 on, so a window narrower than that (a portrait one) shows
// the picture at 4:3, centred between dark bars; a wider window is all picture.

#include "platform/core/math.hpp"

namespace platform {

struct GameRect {
  /// The narrowest shape (width over height) the picture takes.
  static constexpr float kNarrowestAspect = 4.0f / 3.0f;

  /// Bottom-left corner in window pixels (origin bottom-left).
  Vec2 origin{0.0f};
  /// Width and height in pixels.
  Vec2 size{1.0f};

  /// The game rect of a window of `window` pixels: whole pixels, centred.
  [[nodiscard]] static GameRect In(Vec2 window);
  /// Whether the window pixel `point` lies inside the picture (its edges included).
  [[nodiscard]] bool Contains(Vec2 point) const;
  /// The window pixel `point` in the picture's own pixels.
  [[nodiscard]] Vec2 ToPicture(Vec2 point) const { return point - origin; }
};

}  // namespace platform
