#include "content/models/blast_layers.hpp"

namespace content {
namespace {

using platform::ParticleSettings;
using platform::Vec3;
using platform::Vec4;

// The air the smoke drifts off in once it has stopped rising.
constexpr Vec3 kWind{1.6f, 0.0f, 0.5f};
// The cloud's smoke and fire go up alike (about speed / drag high), so the fire burns out inside it.
constexpr platform::Vec2 kCloudSpeed{15.0f, 17.0f};
constexpr float kCloudDrag = 0.45f;
constexpr float kCloudSpread = 24.0f;

// A burst that goes off once: `count` particles at the start.
ParticleSettings Burst(int count, platform::Vec2 lifetime) {
  ParticleSettings s;
  s.looping = false;
  s.duration = 0.1f;
  s.rate = 0.0f;
  s.burst = count;
  s.maxParticles = count;
  s.lifetime = lifetime;
  return s;
}

ParticleSettings Flash(float size, float seconds, Vec4 color) {
  ParticleSettings s = Burst(1, {seconds, seconds});
  s.speed = {0.0f, 0.0f};
  s.radius = 0.0f;
  s.startSize = {size, size};
  s.endSizeScale = 1.8f;
  s.startColor = color;
  s.endColor = {color.r, 0.6f * color.g, 0.3f * color.b, 0.0f};
  s.additive = true;
  return s;
}

ParticleSettings Fireball() {
  ParticleSettings s = Burst(70, {1.0f, 1.8f});
  s.spread = 180.0f;
  s.radius = 4.0f;
  s.speed = {2.0f, 7.0f};
  s.startSize = {5.0f, 8.0f};
  s.endSizeScale = 1.5f;
  s.startColor = {1.0f, 0.85f, 0.5f, 1.0f};
  s.endColor = {1.0f, 0.3f, 0.05f, 0.0f};
  s.gravity = 4.0f;
  s.drag = 0.8f;
  s.additive = true;
  return s;
}

// The rising cloud: `count` puffs thrown up a narrow cone that slow to a stop high up, a cap.
ParticleSettings Cloud(int count, platform::Vec2 lifetime) {
  ParticleSettings s = Burst(count, lifetime);
  s.spread = kCloudSpread;
  s.radius = 3.0f;
  s.speed = kCloudSpeed;
  s.drag = kCloudDrag;
  s.wind = kWind;
  s.startSize = {6.0f, 9.0f};
  return s;
}

ParticleSettings CloudFire() {
  ParticleSettings s = Cloud(50, {2.5f, 3.5f});
  s.endSizeScale = 1.8f;
  s.startColor = {1.0f, 0.7f, 0.3f, 0.9f};
  s.endColor = {0.9f, 0.25f, 0.05f, 0.0f};
  s.additive = true;
  return s;
}

ParticleSettings CloudSmoke() {
  ParticleSettings s = Cloud(110, {10.0f, 14.0f});
  s.endSizeScale = 2.6f;
  s.startColor = {0.42f, 0.30f, 0.24f, 0.95f};
  s.endColor = {0.58f, 0.55f, 0.52f, 0.0f};
  return s;
}

// The stem: smoke fed up the middle for a few seconds, each puff stopping at its own height.
ParticleSettings Stem() {
  ParticleSettings s = Burst(0, {8.0f, 11.0f});
  s.duration = 2.5f;
  s.rate = 40.0f;
  s.maxParticles = 110;
  s.spread = 6.0f;
  s.radius = 1.5f;
  s.speed = {3.0f, 14.0f};
  s.drag = kCloudDrag;
  s.wind = kWind;
  s.startSize = {2.5f, 4.0f};
  s.endSizeScale = 1.8f;
  s.startColor = {0.40f, 0.33f, 0.28f, 0.85f};
  s.endColor = {0.50f, 0.48f, 0.46f, 0.0f};
  return s;
}

ParticleSettings Sparks() {
  ParticleSettings s = ParticleSettings::Sparks();
  s.burst = 90;
  s.maxParticles = 90;
  s.lifetime = {1.0f, 2.0f};
  s.speed = {15.0f, 30.0f};
  s.spread = 80.0f;
  s.startSize = {0.15f, 0.3f};
  s.gravity = -15.0f;
  return s;
}

// Out along the ground, every way: a flat ring.
ParticleSettings Ring(int count, platform::Vec2 lifetime) {
  ParticleSettings s = Burst(count, lifetime);
  s.spread = 90.0f;
  s.spreadInner = 90.0f;
  return s;
}

// Thrown out along the street fast and slowing, the ring runs well past the fireball's edge
// while that still burns, and fades as it goes.
ParticleSettings Shockwave() {
  ParticleSettings s = Ring(240, {1.7f, 1.9f});
  s.radius = 0.5f;
  s.speed = {70.0f, 70.0f};
  s.drag = 1.1f;
  s.startSize = {2.5f, 3.5f};
  s.endSizeScale = 2.2f;
  s.startColor = {1.0f, 0.97f, 0.9f, 1.0f};
  s.endColor = {1.0f, 0.75f, 0.5f, 0.0f};
  s.stretch = 0.03f;
  s.additive = true;
  return s;
}

ParticleSettings RollingDust() {
  ParticleSettings s = Ring(100, {5.0f, 8.0f});
  s.spreadInner = 80.0f;
  s.radius = 2.0f;
  s.speed = {14.0f, 30.0f};
  s.drag = 0.8f;
  s.wind = kWind;
  s.startSize = {3.0f, 5.0f};
  s.endSizeScale = 2.5f;
  s.startColor = {0.55f, 0.48f, 0.38f, 0.85f};
  s.endColor = {0.62f, 0.57f, 0.50f, 0.0f};
  s.gravity = 0.3f;
  return s;
}

}  // namespace

std::vector<BlastLayer> NuclearBlastLayers() {
  return {
      {"Stem", Stem(), false},
      {"Cloud", CloudSmoke(), false},
      {"Rolling Dust", RollingDust(), true},
      {"Cloud Fire", CloudFire(), false},
      {"Fireball", Fireball(), false},
      {"Sparks", Sparks(), false},
      {kShockwaveLayer, Shockwave(), true},
      {"Glow", Flash(18.0f, 0.9f, {1.0f, 0.8f, 0.5f, 0.7f}), false},
      {"Flash", Flash(28.0f, 0.35f, {1.0f, 1.0f, 0.95f, 1.0f}), false},
  };
}

}  // namespace content
