#pragma once
// Small pieces the game's panels are assembled from: placed rectangles, overlays, labels and
// buttons, in the canvas's reference units (1920 x 1080), with the panels' shared colours.

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/core/game_object.hpp"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace content::ui {

/// Panel backgrounds.
inline constexpr platform::Vec4 kPanelColor{0.07f, 0.09f, 0.13f, 0.92f};
/// Buttons and cards.
inline constexpr platform::Vec4 kCardColor{0.20f, 0.25f, 0.33f, 1.0f};
/// Highlights and prices.
inline constexpr platform::Vec4 kGoldColor{1.0f, 0.78f, 0.20f, 1.0f};
/// The main action of a panel.
inline constexpr platform::Vec4 kActionColor{0.95f, 0.50f, 0.15f, 1.0f};
/// Dims whatever lies below it.
inline constexpr platform::Vec4 kShadeColor{0.0f, 0.0f, 0.0f, 0.6f};
/// Behind the pictures of each trap family's cards and advertisements, in tab order.
inline constexpr std::array<platform::Vec4, 5> kFamilyColors{{
    {0.85f, 0.35f, 0.15f, 1.0f},
    {0.25f, 0.55f, 0.85f, 1.0f},
    {0.45f, 0.35f, 0.80f, 1.0f},
    {0.30f, 0.65f, 0.30f, 1.0f},
    {0.15f, 0.20f, 0.45f, 1.0f},
}};
/// The colour of family `type` (repeating past the last).
[[nodiscard]] inline platform::Vec4 FamilyColor(std::size_t type) { return kFamilyColors[type % kFamilyColors.size()]; }

/// What a label shows: a literal (a number, a symbol, a name that is data) or, made by Key, a
/// text of the string table, which follows the player's language.
struct Caption {
  /// A literal.
  Caption(std::string literal) : text(std::move(literal)) {}
  /// A literal.
  Caption(const char* literal) : text(literal) {}
  /// The literal, or the key of the text.
  std::string text;
  /// Whether `text` is a key of the string table.
  bool keyed = false;
};
/// The text of the string table under `key`.
Caption Key(std::string key);
/// Shows `caption` on `label`.
void ShowCaption(platform::Text& label, Caption caption);

/// A child pinned by `anchor` (also its pivot) at `position`, of `size`.
platform::GameObject& AddRect(platform::GameObject& parent, std::string name, platform::Vec2 anchor,
                              platform::Vec2 position, platform::Vec2 size);
/// A child stretched over `parent` (inset on every side) that shows `color`.
platform::Image& AddOverlay(platform::GameObject& parent, std::string name, platform::Vec4 color, float inset = 0.0f);
/// A label stretched over `parent`.
platform::Text& AddLabel(platform::GameObject& parent, std::string name, Caption text, float size,
                         platform::Vec4 color = platform::Vec4(1.0f));
/// A pinned label: the text sits on the placed rectangle itself.
platform::Text& AddText(platform::GameObject& parent, std::string name, platform::Vec2 anchor, platform::Vec2 position,
                        platform::Vec2 size, Caption text, float fontSize, platform::Vec4 color = platform::Vec4(1.0f));
/// A pinned button of `color` with a caption as its child 0.
platform::Button& AddButton(platform::GameObject& parent, std::string name, platform::Vec2 anchor,
                            platform::Vec2 position, platform::Vec2 size, platform::Vec4 color, Caption caption);
/// A thin strip along the top edge of `parent`: the highlight of a tab or a card.
platform::GameObject& AddHighlight(platform::GameObject& parent);

}  // namespace content::ui
