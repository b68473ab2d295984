/*
 * Each look adapts a platform preset. The argument scales the particle sizes, while the rates,
 * lifetimes and caps set here stay fixed, so a larger effect does not cost more particles.
 */
#include "content/models/model_effects.hpp"

namespace content {

using platform::ParticleSettings;

namespace {

constexpr platform::Vec3 kBack{0.0f, 0.0f, -1.0f};

}  // namespace

ParticleSettings SmokeTrail(float radius) {
  ParticleSettings s = ParticleSettings::Smoke();
  // Dense enough to stay one streak behind a rocket at full speed.
  s.rate = 60.0f;
  // Just above the most that can be alive, 60 a second for 2.6 seconds = 156, so the trail has no
  // gaps.
  s.maxParticles = 160;
  s.lifetime = {1.8f, 2.6f};
  s.speed = {0.3f, 0.8f};
  s.direction = kBack;
  s.spread = 25.0f;
  s.radius = 0.3f * radius;
  s.startSize = {0.7f * radius, radius};
  s.endSizeScale = 4.0f;
  // Near white, so the trail shows against the grey-blue towers as well as the sky.
  s.startColor = {0.97f, 0.96f, 0.94f, 0.85f};
  s.endColor = {0.75f, 0.75f, 0.77f, 0.0f};
  s.drag = 1.0f;
  return s;
}

ParticleSettings NozzleFlame(float size) {
  ParticleSettings s = ParticleSettings::Fire();
  s.rate = 80.0f;
  s.maxParticles = 30;
  s.lifetime = {0.12f, 0.2f};
  // Speed grows with size while lifetime does not, so the flame keeps its proportions: at most 6 *
  // 0.2 = 1.2 times the size long.
  s.speed = {4.0f * size, 6.0f * size};
  s.direction = kBack;
  s.spread = 8.0f;
  s.radius = 0.04f * size;
  s.startSize = {0.2f * size, 0.3f * size};
  s.endSizeScale = 0.2f;
  s.startColor = {1.0f, 0.85f, 0.45f, 1.0f};
  s.gravity = 0.0f;
  return s;
}

ParticleSettings BurningTrail(float size) {
  ParticleSettings s = ParticleSettings::Fire();
  s.rate = 50.0f;
  s.maxParticles = 60;
  s.lifetime = {0.3f, 0.5f};
  s.speed = {1.0f, 2.0f};
  s.direction = kBack;
  s.spread = 20.0f;
  s.radius = 0.15f * size;
  s.startSize = {0.25f * size, 0.4f * size};
  // Positive gravity lifts, so the flames curl upward behind the bomb.
  s.gravity = 1.5f;
  return s;
}

ParticleSettings WarningBlink(float size) {
  ParticleSettings s = ParticleSettings::Flash();
  s.looping = true;
  s.duration = 0.6f;
  // Half the loop's 0.6 seconds, which leaves a dark gap between flashes.
  s.lifetime = {0.3f, 0.3f};
  s.startSize = {size, size};
  s.endSizeScale = 1.3f;
  s.startColor = {1.0f, 0.15f, 0.05f, 1.0f};
  s.endColor = {1.0f, 0.25f, 0.1f, 0.0f};
  return s;
}

}  // namespace content
