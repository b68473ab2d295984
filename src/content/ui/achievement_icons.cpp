/*
 * Draws round badge pictures in code instead of loading them. Badge visits each texel, turns it
 * into a point in a square from -1 to 1 and asks a figure function how much white covers it. The
 * figures combine Box and Circle, which are positive inside their shape and negative outside: the
 * larger of two values joins shapes, and the smaller of one and another's negative cuts a hole.
 * Only Badge clamps, since shapes clamped earlier could no longer be cut.
 */
#include "content/ui/achievement_icons.hpp"

#include <cmath>
#include <functional>
#include <memory>

#include "platform/core/math.hpp"
#include "platform/core/resources.hpp"
#include "platform/render/texture.hpp"

namespace content::ui {
namespace {

using platform::Vec2;
using platform::Vec3;

constexpr int kSize = 96;

/// A badge: a coloured disc with a white figure given by `figure` (coverage 0 to 1 at a point in [-1, 1]).
std::shared_ptr<platform::Texture> Badge(Vec3 color, const std::function<float(Vec2)>& figure) {
  auto texture = std::make_shared<platform::Texture>();
  texture->width = texture->height = kSize;
  // Four bytes per texel, red, green, blue and alpha: 96 * 96 * 4 = 36864 bytes.
  texture->pixels.resize(static_cast<std::size_t>(kSize * kSize) * 4);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Texture rows run top first; figures are drawn y up.
      const Vec2 p = Vec2((static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) / kSize * 2.0f);
      // Softens the rim: full cover up to 0.955 from the centre, none from 0.98 on. A texel is
      // about 0.021 wide, so the fade spans little more than one.
      const float disc = platform::Clamp01((0.98f - glm::length(p)) * 40.0f);
      const float ink = platform::Clamp01(figure(p));
      // Darkens the disc downwards, from about 1 at the top through 0.75 in the middle to about
      // 0.5 at the bottom. The white figure is mixed in afterwards and stays unshaded.
      const float shade = 0.75f + 0.25f * p.y;
      const Vec3 rgb = glm::mix(color * shade, Vec3(1.0f), ink);
      std::uint8_t* texel = &texture->pixels[static_cast<std::size_t>(y * kSize + x) * 4];
      texel[0] = static_cast<std::uint8_t>(rgb.r * 255.0f);
      texel[1] = static_cast<std::uint8_t>(rgb.g * 255.0f);
      texel[2] = static_cast<std::uint8_t>(rgb.b * 255.0f);
      // Alpha comes from the disc alone, so a figure reaching past the rim is cut off there.
      texel[3] = static_cast<std::uint8_t>(disc * 255.0f);
    }
  }
  return texture;
}

float Box(Vec2 p, Vec2 centre, Vec2 half) {
  // Both parts are negative inside the box, and the larger one belongs to the nearest edge. The
  // factor 30 brings the result to 1 at a depth of 1/30, which leaves a thin soft edge after
  // clamping.
  const Vec2 d = glm::abs(p - centre) - half;
  return -std::max(d.x, d.y) * 30.0f;
}

// Uses the same edge scale as Box: with radius 0.5, a point 0.48 from the centre gives 0.6.
float Circle(Vec2 p, Vec2 centre, float radius) { return (radius - glm::length(p - centre)) * 30.0f; }

float Either(float a, float b) { return std::max(a, b); }

struct Icon {
  const char* name;
  Vec3 color;
  std::function<float(Vec2)> figure;
};

const std::vector<Icon>& Icons() {
  // Built on the first call and kept, so the references handed out stay valid.
  static const std::vector<Icon> icons = {
      {"shop", {0.85f, 0.55f, 0.15f}, [](Vec2 p) { return Either(Box(p, {0, -0.1f}, {0.45f, 0.3f}), Box(p, {0, 0.3f}, {0.2f, 0.12f})); }},
      {"bomb", {0.80f, 0.25f, 0.22f}, [](Vec2 p) { return Either(Circle(p, {0, -0.1f}, 0.42f), Box(p, {0.25f, 0.38f}, {0.08f, 0.14f})); }},
      {"plane", {0.25f, 0.50f, 0.85f}, [](Vec2 p) { return Either(Box(p, {0, 0}, {0.6f, 0.09f}), Box(p, {0, 0}, {0.1f, 0.5f})); }},
      {"storm", {0.35f, 0.38f, 0.60f}, [](Vec2 p) { return Either(Circle(p, {-0.2f, 0.15f}, 0.3f), Circle(p, {0.2f, 0.2f}, 0.35f)); }},
      {"monster", {0.35f, 0.65f, 0.30f}, [](Vec2 p) { return Either(Circle(p, {-0.22f, 0.1f}, 0.16f), Circle(p, {0.22f, 0.1f}, 0.16f)); }},
      {"hole", {0.30f, 0.20f, 0.45f}, [](Vec2 p) { return std::min(Circle(p, {0, 0}, 0.5f), -Circle(p, {0, 0}, 0.3f)); }},
      {"crash", {0.55f, 0.35f, 0.25f}, [](Vec2 p) { return Box(glm::mat2(0.7f, -0.7f, 0.7f, 0.7f) * p, {0, 0}, {0.55f, 0.1f}); }},
      {"floor", {0.50f, 0.50f, 0.55f}, [](Vec2 p) {
         return Either(Box(p, {0, -0.3f}, {0.45f, 0.1f}), Either(Box(p, {0, 0}, {0.45f, 0.1f}), Box(p, {0, 0.3f}, {0.45f, 0.1f})));
       }},
      {"building", {0.45f, 0.40f, 0.35f}, [](Vec2 p) { return Either(Box(p, {-0.2f, -0.1f}, {0.16f, 0.5f}), Box(p, {0.2f, -0.25f}, {0.16f, 0.35f})); }},
      {"map", {0.20f, 0.60f, 0.55f}, [](Vec2 p) { return std::min(Box(p, {0, 0}, {0.5f, 0.35f}), -Box(p, {0, 0}, {0.4f, 0.25f})); }},
      // A list of three lines, each with a box to tick: the daily missions.
      {"missions", {0.26f, 0.62f, 0.42f}, [](Vec2 p) {
         float ink = 0.0f;
         for (const float y : {0.32f, 0.0f, -0.32f}) {
           // A hollow tick box: the inner square is cut from the outer one, leaving a frame 0.06
           // thick.
           const float box = std::min(Box(p, {-0.34f, y}, {0.11f, 0.11f}), -Box(p, {-0.34f, y}, {0.05f, 0.05f}));
           ink = Either(ink, Either(box, Box(p, {0.14f, y}, {0.28f, 0.055f})));
         }
         return ink;
       }},
      {"percent", {0.85f, 0.70f, 0.15f}, [](Vec2 p) {
         // Two dots and a slanted bar. The matrix turns the point, not the box, by about 45
         // degrees, so the upright box appears as a bar rising to the right.
         return Either(Either(Circle(p, {-0.25f, 0.25f}, 0.14f), Circle(p, {0.25f, -0.25f}, 0.14f)),
                       Box(glm::mat2(0.7f, 0.7f, -0.7f, 0.7f) * p, {0, 0}, {0.06f, 0.55f}));
       }},
  };
  return icons;
}

}  // namespace

// Every call draws a new texture; nothing is cached here.
std::shared_ptr<platform::Texture> IconTexture(const std::string& name) {
  for (const Icon& icon : Icons()) {
    if (name == icon.name) return Badge(icon.color, icon.figure);
  }
  // An unknown name still gets a plain badge rather than a missing picture.
  return Badge({0.4f, 0.4f, 0.45f}, [](Vec2) { return 0.0f; });
}

void AddAchievementIcons(platform::Resources& resources, const std::vector<std::string>& names) {
  // The asset name is the prefix plus the icon's name, such as "Achievement Icon/bomb".
  for (const std::string& name : names) resources.AddAsset<platform::Texture>("Achievement Icon/" + name, IconTexture(name));
}

}  // namespace content::ui
