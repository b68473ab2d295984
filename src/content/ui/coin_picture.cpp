#include "content/ui/coin_picture.hpp"

#include <cmath>

#include "platform/core/math.hpp"

namespace content::ui {
namespace {

using platform::Vec2;
using platform::Vec3;

constexpr Vec3 kGold{1.0f, 0.78f, 0.22f};
constexpr Vec3 kDeepGold{0.72f, 0.45f, 0.08f};
constexpr Vec3 kShine{1.0f, 0.95f, 0.70f};
constexpr float kRim = 0.80f;
constexpr float kPi = 3.14159265f;

// How far `p` lies inside a five-pointed star of outer radius `outer` (negative outside).
float InStar(Vec2 p, float outer) {
  const float angle = std::atan2(p.x, p.y);
  // 0 at a point of the star, 1 between two points.
  const float between = std::abs(std::fmod(angle + 2.0f * kPi + kPi / 5.0f, 2.0f * kPi / 5.0f) / (kPi / 5.0f) - 1.0f);
  const float edge = glm::mix(outer, outer * 0.42f, 1.0f - between);
  return edge - glm::length(p);
}

}  // namespace

std::shared_ptr<platform::Texture> CoinPicture(int size) {
  auto texture = std::make_shared<platform::Texture>();
  texture->width = texture->height = size;
  texture->pixels.resize(static_cast<std::size_t>(size * size) * 4);
  const float texel = 2.0f / static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Rows run top first; the coin is drawn y up.
      const Vec2 p((static_cast<float>(x) + 0.5f) * texel - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) * texel);
      const float r = glm::length(p);
      // Light from the top left: brighter where the surface faces it.
      const float light = 0.5f + 0.5f * glm::dot(p, Vec2(-0.6f, 0.8f));
      Vec3 rgb = glm::mix(kDeepGold, kGold, 0.35f + 0.45f * light);
      // The rim: a ring that falls away to the edge, with a groove inside it.
      if (r > kRim) rgb = glm::mix(kGold, kDeepGold, (r - kRim) / (1.0f - kRim)) * (0.8f + 0.3f * light);
      const float groove = platform::Clamp01(1.0f - std::abs(r - kRim) / (2.5f * texel));
      rgb = glm::mix(rgb, kDeepGold * 0.8f, groove);
      // The stamped star, its lit and shaded edges raised.
      const float star = platform::Clamp01(InStar(p, 0.52f) / (1.5f * texel));
      const float starLight = platform::Clamp01(InStar(p + Vec2(0.02f, -0.02f), 0.52f) / (1.5f * texel));
      rgb = glm::mix(rgb, glm::mix(kDeepGold, kShine, 0.25f + 0.75f * starLight), star);
      // A soft highlight in the upper left.
      rgb = glm::mix(rgb, kShine, 0.35f * platform::Clamp01(1.0f - glm::length(p - Vec2(-0.35f, 0.4f)) / 0.35f));
      const float cover = platform::Clamp01((1.0f - r) / texel);
      std::uint8_t* out = &texture->pixels[static_cast<std::size_t>(y * size + x) * 4];
      out[0] = static_cast<std::uint8_t>(platform::Clamp01(rgb.r) * 255.0f);
      out[1] = static_cast<std::uint8_t>(platform::Clamp01(rgb.g) * 255.0f);
      out[2] = static_cast<std::uint8_t>(platform::Clamp01(rgb.b) * 255.0f);
      out[3] = static_cast<std::uint8_t>(cover * 255.0f);
    }
  }
  return texture;
}

std::shared_ptr<platform::Texture> GlowPicture(int size) {
  auto texture = std::make_shared<platform::Texture>();
  texture->width = texture->height = size;
  texture->pixels.assign(static_cast<std::size_t>(size * size) * 4, 255);
  const float texel = 2.0f / static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Vec2 p((static_cast<float>(x) + 0.5f) * texel - 1.0f, (static_cast<float>(y) + 0.5f) * texel - 1.0f);
      const float fade = platform::Clamp01(1.0f - glm::length(p));
      texture->pixels[static_cast<std::size_t>(y * size + x) * 4 + 3] = static_cast<std::uint8_t>(fade * fade * 255.0f);
    }
  }
  return texture;
}

}  // namespace content::ui
