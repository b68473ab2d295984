/*
 * Short particle recipes: most start from a platform preset and override a few fields, while the
 * fire glow is set up from the defaults.
 */
#include "content/models/effect_looks.hpp"

namespace content {

using platform::ParticleSettings;

ParticleSettings BlastFlash(float size) {
  ParticleSettings s = ParticleSettings::Flash();
  s.startSize = {size, size * 1.4f};
  return s;
}

ParticleSettings BlastFire(float size) {
  ParticleSettings s = ParticleSettings::Fire();
  s.looping = false;
  s.duration = 0.3f;
  // With no steady rate, the whole fireball comes from the burst.
  s.rate = 0.0f;
  s.burst = 50;
  s.spread = 180.0f;
  s.speed = {2.0f, 6.0f};
  s.radius = 0.5f * size;
  s.startSize = {0.4f * size, 0.7f * size};
  s.gravity = 0.5f;
  return s;
}

ParticleSettings FireGlow(float size) {
  ParticleSettings s;
  s.rate = 4.0f;
  // Four a second living at most 1.4 seconds makes about six alive, so this cap leaves the rate
  // untouched.
  s.maxParticles = 8;
  s.lifetime = {0.9f, 1.4f};
  s.speed = {0.0f, 0.3f};
  s.radius = 0.1f * size;
  s.startSize = {0.45f * size, 0.55f * size};
  s.endSizeScale = 1.2f;
  s.startColor = {1.0f, 0.5f, 0.15f, 0.22f};
  s.endColor = {1.0f, 0.3f, 0.05f, 0.0f};
  s.additive = true;
  return s;
}

ParticleSettings OneShotSmoke() {
  ParticleSettings s = ParticleSettings::Smoke();
  s.looping = false;
  s.duration = 1.0f;
  return s;
}

}  // namespace content
