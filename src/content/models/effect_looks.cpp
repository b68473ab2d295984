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
  s.rate = 0.0f;
  s.burst = 50;
  s.spread = 180.0f;
  s.speed = {2.0f, 6.0f};
  s.radius = 0.5f * size;
  s.startSize = {0.4f * size, 0.7f * size};
  s.gravity = 0.5f;
  return s;
}

ParticleSettings OneShotSmoke() {
  ParticleSettings s = ParticleSettings::Smoke();
  s.looping = false;
  s.duration = 1.0f;
  return s;
}

}  // namespace content
