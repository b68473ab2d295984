#pragma once
// The look of the progress and settings panels: dark cards with rounded corners, accent
// buttons, gold coins and stars, in the 1280x720 reference of their canvas. Placing plain
// rectangles is ui_kit's AddRect.

#include <memory>
#include <string>

#include "content/ui/ui_kit.hpp"
#include "platform/ui/text.hpp"

namespace platform {
struct Texture;
}

namespace content::ui {

/// The reference resolution the panels are laid out in.
inline constexpr platform::Vec2 kReference{1280.0f, 720.0f};

/// The panels' palette.
namespace colors {
inline constexpr platform::Vec4 kShade{0.02f, 0.03f, 0.06f, 0.72f};
inline constexpr platform::Vec4 kCard{0.11f, 0.13f, 0.19f, 0.97f};
inline constexpr platform::Vec4 kRow{0.17f, 0.20f, 0.28f, 1.0f};
inline constexpr platform::Vec4 kTrack{0.07f, 0.08f, 0.12f, 1.0f};
inline constexpr platform::Vec4 kAccent{0.98f, 0.55f, 0.16f, 1.0f};
inline constexpr platform::Vec4 kGreen{0.26f, 0.76f, 0.38f, 1.0f};
inline constexpr platform::Vec4 kBlue{0.24f, 0.52f, 0.92f, 1.0f};
/// A button whose step is already taken, such as a switch's chosen side.
inline constexpr platform::Vec4 kSpent{0.28f, 0.33f, 0.44f, 1.0f};
inline constexpr platform::Vec4 kRed{0.88f, 0.27f, 0.25f, 1.0f};
inline constexpr platform::Vec4 kGold{1.0f, 0.80f, 0.22f, 1.0f};
inline constexpr platform::Vec4 kText{0.95f, 0.96f, 0.98f, 1.0f};
inline constexpr platform::Vec4 kDim{0.66f, 0.70f, 0.80f, 1.0f};
}  // namespace colors

/// An element stretched over its parent, inset by `inset`.
platform::GameObject& AddStretched(platform::GameObject& parent, std::string name, float inset = 0.0f);
/// A rounded box of `color` on `object`.
platform::Image& AddBox(platform::GameObject& object, platform::Vec4 color);
/// A label on `object` itself.
platform::Text& AddTextOn(platform::GameObject& object, Caption text, float size,
                          platform::Text::Align align = platform::Text::Align::kCenter,
                          platform::Vec4 color = colors::kText);
/// A label as a pinned child element of `parent`.
platform::Text& AddLabelAt(platform::GameObject& parent, std::string name, Caption text, platform::Vec2 anchor,
                           platform::Vec2 position, platform::Vec2 size, float fontSize,
                           platform::Text::Align align = platform::Text::Align::kCenter,
                           platform::Vec4 color = colors::kText);
/// A rounded button of `color` with a centred caption (its child "Label").
platform::Button& AddRoundButton(platform::GameObject& parent, std::string name, Caption caption,
                                 platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size,
                                 platform::Vec4 color, float fontSize = 24.0f);
/// Turns `panel` into a full-screen shade with a centred card of `size` and a title; the card.
platform::GameObject& AddPanelCard(platform::GameObject& panel, Caption title, platform::Vec2 size);
/// A gold coin picture on `object`.
platform::Image& AddCoin(platform::GameObject& object);
/// A white square with rounded corners.
const std::shared_ptr<platform::Texture>& RoundedTexture();
/// A white soft disc.
const std::shared_ptr<platform::Texture>& DiscTexture();
/// A white five-pointed star.
const std::shared_ptr<platform::Texture>& StarTexture();
/// The same star in gold, for a picture whose colour is white.
const std::shared_ptr<platform::Texture>& GoldStarTexture();

}  // namespace content::ui
