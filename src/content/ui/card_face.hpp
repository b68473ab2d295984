#pragma once
// A card's face, child 0 of its card: a backdrop in the card's colour, the picture drawn over it
// once the card is first on screen, and the name in white on a dark strip along its foot, so it
// reads over any picture.

#include <cstddef>
#include <memory>
#include <string>

#include "content/ui/card_pictures.hpp"
#include "content/ui/ui_kit.hpp"

namespace content::ui {

/// Where a face sits on its card and how big its name is, in reference units.
struct CardFaceLook {
  /// Gap between the card's edges and the face on the sides and the top.
  float inset = 8.0f;
  /// Gap under the face, left for what the card shows below it (a price).
  float bottom = 8.0f;
  /// Height of the name's strip.
  float nameHeight = 36.0f;
  /// Font size of the name.
  float nameSize = 24.0f;
};

/// Adds the face to `card` with `name` on its strip and picture `entry` of `pictures` (none
/// when `pictures` is null) over a backdrop of `tint`; the backdrop.
platform::Image& AddCardFace(platform::GameObject& card, Caption name, platform::Vec4 tint, const CardFaceLook& look,
                             const std::shared_ptr<CardPictures>& pictures, std::size_t entry);

/// A shade named "Lock" over `card` above its face's name strip (the face laid out by `look`), so
/// a locked card still reads its name; it takes no taps.
platform::Image& AddLockShade(platform::GameObject& card, const CardFaceLook& look);

/// A frame of `thickness` along the inside of `parent`'s edges, in `color`, that takes no taps.
platform::GameObject& AddFrame(platform::GameObject& parent, std::string name, platform::Vec4 color, float thickness);

}  // namespace content::ui
