/*
 * Puts the tornado together around an origin at the top of its funnel, so everything below has
 * negative heights. FunnelProfile gives the funnel's outline from the foot up, MakeLatheMesh turns
 * it about the vertical axis, and FunnelPaint works back from a vertex's height to its share of
 * the way up; both measure by kTornadoHeight. A cloud covers the top, and three particle effects
 * play at the foot.
 */
#include "content/models/tornado_model.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/models/sky_parts.hpp"
#include "content/models/sky_shapes.hpp"
#include "content/paint.hpp"
#include "platform/core/game_object.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::ParticleSettings;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

constexpr float kFootRadius = 1.0f;
constexpr float kTopRadius = 10.0f;
// Steps along the height, so the profile has 11 points.
constexpr int kRings = 10;
constexpr Vec3 kFunnelColor{0.50f, 0.47f, 0.44f};
// Bands winding round the funnel show it spinning.
constexpr float kBands = 5.0f;
// Over the full height the pattern shifts by 2.2 bands, which with 5 bands is 0.44 of a turn.
constexpr float kBandTwist = 2.2f;

// Narrow at the foot, flaring toward the cloud.
std::vector<Vec2> FunnelProfile() {
  std::vector<Vec2> profile;
  for (int k = 0; k <= kRings; ++k) {
    const float t = static_cast<float>(k) / kRings;
    // The power keeps the funnel slim for most of its height: halfway up, at -30, the radius is
    // only about 3.
    profile.push_back({platform::Lerp(kFootRadius, kTopRadius, std::pow(t, 2.2f)), kTornadoHeight * (t - 1.0f)});
  }
  return profile;
}

Vec4 FunnelPaint(float turn, float y) {
  const float t = 1.0f + y / kTornadoHeight;  // 0 at the foot, 1 at the cloud
  // Brightness swings between 0.44 and 1. kBands has to be a whole number, or the colours at turn
  // 0 and turn 1 would not match and a seam would show.
  const float band = 0.72f + 0.28f * std::cos(6.2831853f * (kBands * turn + kBandTwist * t));
  // It thins out at the foot and melts into the cloud at the top.
  const float alpha = std::min(1.0f, 6.0f * t) * std::min(1.0f, 5.0f * (1.0f - t) + 0.2f);
  // Alpha is 0 at the foot, full from 1/6 to 0.84 of the way up, and 0.2 at the very top.
  return {kFunnelColor * band, alpha};
}

ParticleSettings RisingWind() {
  ParticleSettings s = ParticleSettings::Smoke();
  s.rate = 18.0f;
  s.maxParticles = 60;
  s.lifetime = {2.0f, 3.0f};
  s.speed = {18.0f, 26.0f};
  s.spread = 8.0f;
  s.radius = 1.5f;
  s.startSize = {1.0f, 2.0f};
  s.endSizeScale = 4.0f;  // as wide as the funnel near the cloud
  s.startColor = {0.55f, 0.52f, 0.48f, 0.45f};
  s.endColor = {0.50f, 0.48f, 0.46f, 0.0f};
  s.drag = 0.2f;
  return s;
}

ParticleSettings WhirlingDebris() {
  ParticleSettings s;
  s.rate = 30.0f;
  s.maxParticles = 90;
  s.lifetime = {1.5f, 2.5f};
  s.speed = {8.0f, 16.0f};
  s.spread = 25.0f;
  s.radius = 2.0f;
  s.startSize = {0.15f, 0.3f};
  s.startColor = {0.28f, 0.24f, 0.20f, 1.0f};
  s.endColor = {0.25f, 0.22f, 0.20f, 0.0f};
  s.gravity = -2.0f;
  return s;
}

ParticleSettings DustSkirt() {
  ParticleSettings s = ParticleSettings::Dust();
  // Sets the preset up as a steady stream: it loops and emits by rate, with no burst.
  s.looping = true;
  s.duration = 1.0f;
  s.burst = 0;
  s.rate = 25.0f;
  s.maxParticles = 80;
  s.lifetime = {1.5f, 2.5f};
  s.speed = {3.0f, 6.0f};
  s.spread = 80.0f;
  s.radius = 2.0f;
  s.startSize = {1.5f, 2.5f};
  s.gravity = 0.3f;
  s.drag = 0.8f;
  return s;
}

}  // namespace

void BuildTornadoInto(GameObject& root) {
  // Stays the first child, the one the trap spins. The paint's alpha of 0.8 makes it blend, so
  // that the fading alpha of the vertices can show.
  AddMeshPart(root, "Funnel", MakeLatheMesh(FunnelProfile(), 32, FunnelPaint),
              MakeGlowPaint("Tornado Funnel", Vec3(1.0f), Vec3(0.05f), 0.8f));
  // Wider than the funnel's top and raised by 2, so it hides the open rim at height 0.
  AddMeshPart(root, "Cloud", MakeCloudMesh({kTopRadius + 6.0f, 4.0f, kTopRadius}, 61, {0.42f, 0.43f, 0.46f}),
              MakePaint("Tornado Cloud", Vec3(1.0f)), {0.0f, 2.0f, 0.0f});
  const Vec3 foot{0.0f, -kTornadoHeight, 0.0f};
  AddEffectPart(root, "Wind", RisingWind(), foot);
  AddEffectPart(root, "Debris", WhirlingDebris(), foot);
  AddEffectPart(root, "Dust Skirt", DustSkirt(), foot);
}

}  // namespace content
