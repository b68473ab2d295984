#include "content/models/blast_layers.hpp"

namespace content {
namespace {

using platform::ParticleSettings;
using platform::Vec3;
using platform::Vec4;

// The air the smoke drifts off in once it has stopped rising.
constexpr Vec3 kWind{1.6f, 0.0f, 0.5f};
// The cap's smoke and fire go up alike (about speed / drag out), so the fire burns out inside it.
constexpr platform::Vec2 kCapSpeed{22.0f, 24.0f};
constexpr float kCloudDrag = 0.45f;
// The cap is thrown up two cones: its dome up the middle, its rolling rim round that, lower and
// wider, each puff stopping where its cone sends it.
constexpr float kDomeSpread = 22.0f;
constexpr float kRimInner = 22.0f;
constexpr float kRimSpread = 38.0f;
// The sun stands over this side of the city (toward -Z, a little -X): the cloud's dome is lit
// there and its rim shaded on the far side.
constexpr Vec3 kTowardSun{-0.3f, 0.0f, -0.9f};
// Share of its life a puff of the cloud takes to cool from the fire's glow to its smoke colour;
// it then hangs in that colour while it fades.
constexpr float kCooled = 0.22f;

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
  ParticleSettings s = Burst(60, {1.0f, 1.8f});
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

// Smoke of the cloud: glowing as it leaves the fire, cooled to `smoke` a little later, faded
// to `faded` at the end of its long life.
ParticleSettings CloudPuffs(int count, platform::Vec2 lifetime, Vec4 hot, Vec4 smoke, Vec4 faded) {
  ParticleSettings s = Burst(count, lifetime);
  s.drag = kCloudDrag;
  s.wind = kWind;
  s.startColor = hot;
  s.midColor = smoke;
  s.midAt = kCooled;
  s.endColor = faded;
  return s;
}

// The dome of the cap, tipped a little toward the sun and lit by it, slowly billowing up.
ParticleSettings CapDome() {
  ParticleSettings s = CloudPuffs(110, {10.0f, 13.0f}, {1.0f, 0.70f, 0.38f, 0.95f}, {0.80f, 0.70f, 0.60f, 0.95f},
                                  {0.78f, 0.75f, 0.72f, 0.0f});
  s.direction = platform::Normalize(platform::axis::kUp + 0.15f * kTowardSun);
  s.spread = kDomeSpread;
  s.radius = 3.0f;
  s.speed = kCapSpeed;
  s.startSize = {4.5f, 6.0f};
  s.endSizeScale = 1.6f;
  s.gravity = 0.1f;
  return s;
}

// The rim rolling out under the dome's edge: wider and lower, in the dome's shadow, and rising
// as it rolls, so the cap's edge curls up past its underside.
ParticleSettings CapRim() {
  ParticleSettings s = CloudPuffs(80, {10.0f, 13.0f}, {0.85f, 0.42f, 0.18f, 0.9f}, {0.30f, 0.23f, 0.19f, 0.92f},
                                  {0.46f, 0.43f, 0.41f, 0.0f});
  s.spread = kRimSpread;
  s.spreadInner = kRimInner;
  s.radius = 3.0f;
  s.speed = kCapSpeed;
  s.startSize = {4.0f, 5.5f};
  s.endSizeScale = 1.8f;
  s.gravity = 0.2f;
  return s;
}

// The fire inside the cap as it goes up: bright at first, burnt out before the smoke cools.
ParticleSettings CapFire() {
  ParticleSettings s = Burst(40, {2.2f, 3.2f});
  s.spread = kRimInner;
  s.radius = 3.0f;
  s.speed = kCapSpeed;
  s.drag = kCloudDrag;
  s.wind = kWind;
  s.startSize = {5.0f, 7.0f};
  s.endSizeScale = 1.6f;
  s.startColor = {1.0f, 0.75f, 0.35f, 0.95f};
  s.endColor = {0.9f, 0.25f, 0.05f, 0.0f};
  s.additive = true;
  return s;
}

// The stem: smoke fed up the middle for a few seconds, narrow, each puff stopping at its own
// height under the cap.
ParticleSettings Stem() {
  ParticleSettings s = CloudPuffs(0, {9.0f, 12.0f}, {0.80f, 0.45f, 0.22f, 0.95f}, {0.40f, 0.32f, 0.27f, 0.95f},
                                  {0.52f, 0.50f, 0.48f, 0.0f});
  s.duration = 2.5f;
  s.rate = 36.0f;
  s.maxParticles = 90;
  s.spread = 3.0f;
  s.radius = 1.5f;
  s.speed = {3.0f, 20.0f};
  s.startSize = {3.0f, 4.2f};
  s.endSizeScale = 1.4f;
  return s;
}

ParticleSettings Sparks() {
  ParticleSettings s = ParticleSettings::Sparks();
  s.burst = 60;
  s.maxParticles = 60;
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

// Thrown out flat, fast and slowing, the ring runs well past the fireball's edge while that
// still burns, and fades as it goes: `count` puffs of `size` thrown at `speed`.
ParticleSettings Shockwave(int count, float speed, platform::Vec2 size) {
  ParticleSettings s = Ring(count, {1.7f, 1.9f});
  s.radius = 0.5f;
  s.speed = {speed, speed};
  s.drag = 1.1f;
  s.startSize = size;
  s.endSizeScale = 2.2f;
  s.startColor = {1.0f, 0.97f, 0.9f, 1.0f};
  s.endColor = {1.0f, 0.75f, 0.5f, 0.0f};
  s.stretch = 0.03f;
  s.additive = true;
  return s;
}

// A wall of dust rolling out behind the ring, climbing and swelling as it goes, so it stands up
// between the buildings it passes.
ParticleSettings RollingDust() {
  ParticleSettings s = Ring(90, {5.0f, 8.0f});
  s.spreadInner = 80.0f;
  s.radius = 2.0f;
  s.speed = {14.0f, 30.0f};
  s.drag = 0.8f;
  s.wind = kWind;
  s.startSize = {4.0f, 6.0f};
  s.endSizeScale = 3.0f;
  s.startColor = {0.55f, 0.48f, 0.38f, 0.85f};
  s.endColor = {0.62f, 0.57f, 0.50f, 0.0f};
  s.gravity = 1.2f;
  return s;
}

}  // namespace

std::vector<BlastLayer> NuclearBlastLayers() {
  return {
      {kStemLayer, Stem(), false},
      {kCapRimLayer, CapRim(), false},
      {kCapDomeLayer, CapDome(), false},
      {"Rolling Dust", RollingDust(), true},
      {"Cap Fire", CapFire(), false},
      {"Fireball", Fireball(), false},
      {"Sparks", Sparks(), false},
      {kShockwaveLayer, Shockwave(170, 70.0f, {2.5f, 3.5f}), true},
      // Round the burst itself, seen over the roofs of a tall city that hides its street: a
      // little narrower, so that on a roof its far side stays under the picture's top.
      {kShockFrontLayer, Shockwave(70, 58.0f, {2.0f, 2.8f}), false},
      {"Glow", Flash(18.0f, 0.9f, {1.0f, 0.8f, 0.5f, 0.7f}), false},
      {"Flash", Flash(28.0f, 0.35f, {1.0f, 1.0f, 0.95f, 1.0f}), false},
  };
}

}  // namespace content
