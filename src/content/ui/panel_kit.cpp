#include "content/ui/panel_kit.hpp"

#include <cmath>
#include <functional>

#include "platform/core/game_object.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_rect.hpp"

namespace content::ui {
namespace {

using platform::Vec2;

/// A white mask of `size` texels whose alpha is `coverage` (0 to 1) at each texel centre in [-1, 1].
std::shared_ptr<platform::Texture> Mask(int size, const std::function<float(Vec2)>& coverage,
                                       platform::Vec3 rgb = platform::Vec3(1.0f)) {
  auto texture = std::make_shared<platform::Texture>();
  texture->width = texture->height = size;
  texture->pixels.resize(static_cast<std::size_t>(size * size) * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Vec2 p = Vec2((static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f,
                          1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f);
      std::uint8_t* texel = &texture->pixels[static_cast<std::size_t>(y * size + x) * 4];
      texel[0] = static_cast<std::uint8_t>(rgb.r * 255.0f);
      texel[1] = static_cast<std::uint8_t>(rgb.g * 255.0f);
      texel[2] = static_cast<std::uint8_t>(rgb.b * 255.0f);
      texel[3] = static_cast<std::uint8_t>(platform::Clamp01(coverage(p)) * 255.0f);
    }
  }
  return texture;
}

}  // namespace

const std::shared_ptr<platform::Texture>& RoundedTexture() {
  static const std::shared_ptr<platform::Texture> texture = Mask(64, [](Vec2 p) {
    const Vec2 q = glm::max(glm::abs(p) - Vec2(0.6f), Vec2(0.0f));
    return (0.4f - glm::length(q)) * 32.0f;
  });
  return texture;
}

const std::shared_ptr<platform::Texture>& DiscTexture() {
  static const std::shared_ptr<platform::Texture> texture =
      Mask(96, [](Vec2 p) { return (1.0f - glm::length(p)) * 48.0f; });
  return texture;
}

static float StarCoverage(Vec2 p) {
  // Five points at radius 0.95, the rim drawn in to 0.45 between them, with straight edges.
  constexpr float kSector = 2.0f * 3.14159265f / 5.0f;
  const float angle = std::fmod(std::atan2(p.x, p.y) + 10.0f * kSector, kSector) - kSector * 0.5f;
  const float t = std::abs(angle) / (kSector * 0.5f);  // 0 between two points, 1 at a point
  const Vec2 inner(0.45f, 0.0f);
  const Vec2 outer(0.95f * std::cos(kSector * 0.5f), 0.95f * std::sin(kSector * 0.5f));
  const Vec2 edge = glm::normalize(outer - inner);
  const Vec2 q(glm::length(p) * std::cos(t * kSector * 0.5f), glm::length(p) * std::sin(t * kSector * 0.5f));
  const float side = (q - inner).x * edge.y - (q - inner).y * edge.x;
  return -side * 40.0f;
}

const std::shared_ptr<platform::Texture>& StarTexture() {
  static const std::shared_ptr<platform::Texture> texture = Mask(96, StarCoverage);
  return texture;
}

const std::shared_ptr<platform::Texture>& GoldStarTexture() {
  static const std::shared_ptr<platform::Texture> texture = Mask(96, StarCoverage, platform::Vec3(colors::kGold));
  return texture;
}

platform::GameObject& AddStretched(platform::GameObject& parent, std::string name, float inset) {
  platform::GameObject& object = parent.CreateChild(std::move(name));
  object.AddComponent<platform::UiRect>().Stretch(inset);
  return object;
}

platform::Image& AddBox(platform::GameObject& object, platform::Vec4 color) {
  platform::Image& image = object.AddComponent<platform::Image>(color);
  image.SetTexture(RoundedTexture());
  return image;
}

platform::Text& AddTextOn(platform::GameObject& object, Caption text, float size, platform::Text::Align align,
                          platform::Vec4 color) {
  platform::Text& label = object.AddComponent<platform::Text>();
  ShowCaption(label, std::move(text));
  label.SetFontSize(size);
  label.SetAlignment(align);
  label.SetColor(color);
  return label;
}

platform::Text& AddLabelAt(platform::GameObject& parent, std::string name, Caption text, Vec2 anchor, Vec2 position,
                           Vec2 size, float fontSize, platform::Text::Align align, platform::Vec4 color) {
  return AddTextOn(AddRect(parent, std::move(name), anchor, position, size), std::move(text), fontSize, align, color);
}

platform::Button& AddRoundButton(platform::GameObject& parent, std::string name, Caption caption, Vec2 anchor,
                                 Vec2 position, Vec2 size, platform::Vec4 color, float fontSize) {
  platform::GameObject& object = AddRect(parent, std::move(name), anchor, position, size);
  AddBox(object, color);
  platform::Button& button = object.AddComponent<platform::Button>();
  if (!caption.text.empty()) AddTextOn(AddStretched(object, "Label", 4.0f), std::move(caption), fontSize);
  return button;
}

platform::GameObject& AddPanelCard(platform::GameObject& panel, Caption title, Vec2 size) {
  panel.AddComponent<platform::Image>(colors::kShade);
  platform::GameObject& card = AddRect(panel, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  AddBox(card, colors::kCard);
  AddLabelAt(card, "Title", std::move(title), {0.5f, 1.0f}, {0.0f, -16.0f}, {size.x - 40.0f, 52.0f}, 38.0f,
             platform::Text::Align::kTop, colors::kGold);
  return card;
}

platform::Image& AddCoin(platform::GameObject& object) {
  platform::Image& coin = object.AddComponent<platform::Image>(colors::kGold);
  coin.SetTexture(DiscTexture());
  coin.SetPointerTarget(false);
  return coin;
}

}  // namespace content::ui
