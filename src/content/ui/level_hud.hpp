#pragma once
// Where the counters over a level sit on the game canvas: the destroy percent in the top-right
// corner, beside the gold, and the combo bar right under it: one compact block off the middle of
// the picture, where the bombers fly in toward the towers and the tallest of them stands.

#include "platform/ui/rect.hpp"

namespace content::ui {

/// One element's place on a canvas: its anchor (also its pivot), offset and size, in reference units.
struct HudPlace {
  /// Fraction of the canvas the element is pinned to.
  platform::Vec2 anchor{0.0f};
  /// Offset of its pivot from that point.
  platform::Vec2 position{0.0f};
  /// Its size.
  platform::Vec2 size{0.0f};
};

/// The reference size of the game canvas, which fits whole inside every picture.
inline constexpr platform::Vec2 kGameCanvas{1920.0f, 1080.0f};
/// The destroy percent, in the top-right corner left of the gold.
inline constexpr HudPlace kPercentPlace{{1.0f, 1.0f}, {-380.0f, -18.0f}, {340.0f, 100.0f}};
/// Its text size.
inline constexpr float kPercentFontSize = 88.0f;
/// The combo bar's track, right under the percent.
inline constexpr HudPlace kComboPlace{{1.0f, 1.0f}, {-390.0f, -122.0f}, {320.0f, 16.0f}};

/// Where `place` shows on a picture of `aspect` (width over height), in GL's -1..1 units.
[[nodiscard]] platform::Rect ScreenRectOf(const HudPlace& place, float aspect);

}  // namespace content::ui
