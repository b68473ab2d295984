#include "content/ui/level_hud.hpp"

#include <algorithm>

namespace content::ui {

platform::Rect ScreenRectOf(const HudPlace& place, float aspect) {
  // The canvas fits whole: on a wider picture it is laid out by the height, on a narrower one by
  // the width, and its own rectangle stretches to the picture's shape.
  const float scale = std::min(aspect / (kGameCanvas.x / kGameCanvas.y), 1.0f);
  const platform::Vec2 canvas{kGameCanvas.y * aspect / scale, kGameCanvas.y / scale};
  const platform::Vec2 pivot = place.anchor * canvas + place.position;
  const platform::Vec2 low = pivot - place.anchor * place.size;
  const platform::Vec2 high = low + place.size;
  return {low / canvas * 2.0f - 1.0f, high / canvas * 2.0f - 1.0f};
}

}  // namespace content::ui
