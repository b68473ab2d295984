/*
 * Builds particle settings as plain values for the caller to use. Most looks choose their own
 * rate, size and colours, then pass through a shared helper that derives direction, speed and
 * lifetime from the wanted reach, overwriting earlier values of those three. The suction looks
 * also have looping and play-on-show turned off.
 */
#include "content/models/monster_effects.hpp"

namespace content {
namespace {

using platform::ParticleSettings;
using platform::Vec3;
using platform::Vec4;

// A jet of particles along `direction` that live long enough to cover `reach`.
ParticleSettings Jet(ParticleSettings s, Vec3 direction, float reach, float speed) {
  s.direction = platform::Normalize(direction);
  // Speed times lifetime never exceeds the reach: a reach of 48 at speed 24 gives a life of 2, so
  // the fastest, longest-lived particle covers 48 and the slowest, shortest-lived about 33, before
  // drag or gravity. `speed` must not be zero.
  s.speed = {0.85f * speed, speed};
  const float life = reach / speed;
  s.lifetime = {0.8f * life, life};
  return s;
}

// An effect that waits for the game to switch it on and then runs as the game says.
ParticleSettings Switched(ParticleSettings s) {
  s.looping = false;
  s.playOnShown = false;
  return s;
}

}  // namespace

ParticleSettings GasJet(Vec3 direction, float reach) {
  ParticleSettings s = ParticleSettings::Smoke();
  s.rate = 70.0f;
  s.maxParticles = 160;
  s.spread = 7.0f;
  s.radius = 0.6f;
  s.startSize = {0.8f, 1.3f};
  s.endSizeScale = 5.0f;
  s.startColor = {0.62f, 0.86f, 0.22f, 0.75f};
  s.endColor = {0.42f, 0.55f, 0.20f, 0.0f};
  s.drag = 0.2f;
  return Jet(s, direction, reach, 24.0f);
}

ParticleSettings FireBreath(Vec3 direction, float reach) {
  ParticleSettings s = ParticleSettings::Fire();
  s.rate = 90.0f;
  s.maxParticles = 200;
  s.spread = 9.0f;
  s.radius = 0.4f;
  s.startSize = {0.7f, 1.1f};
  s.endSizeScale = 3.5f;
  // Replaces whatever pull the fire preset carries, so the flames keep to the line of the jet.
  s.gravity = 0.0f;
  return Jet(s, direction, reach, 28.0f);
}

ParticleSettings RoarBlast() {
  ParticleSettings s;
  s.rate = 30.0f;
  s.maxParticles = 60;
  s.direction = platform::axis::kForward;
  s.spread = 28.0f;
  s.radius = 1.0f;
  s.startSize = {1.0f, 1.6f};
  s.endSizeScale = 5.0f;
  s.startColor = {0.95f, 0.92f, 0.80f, 0.45f};
  s.endColor = {0.85f, 0.80f, 0.70f, 0.0f};
  return Jet(s, platform::axis::kForward, 22.0f, 20.0f);
}

ParticleSettings SuctionCone(float reach) {
  ParticleSettings s;
  s.rate = 30.0f;
  s.maxParticles = 60;
  // With no spread the particles travel side by side; the beam widens because each grows to 2.6
  // times its starting size, 3.0 becoming 7.8.
  s.spread = 0.0f;
  s.radius = 0.5f;
  s.startSize = {2.5f, 3.0f};
  s.endSizeScale = 2.6f;
  s.startColor = {0.45f, 1.0f, 0.75f, 0.35f};
  s.endColor = {0.30f, 0.85f, 1.0f, 0.05f};
  s.additive = true;
  return Switched(Jet(s, -platform::axis::kUp, reach, 30.0f));
}

ParticleSettings SuctionLift(float reach) {
  ParticleSettings s;
  s.rate = 45.0f;
  s.maxParticles = 150;
  s.spread = 6.0f;
  s.radius = 6.0f;
  s.startSize = {0.2f, 0.4f};
  s.startColor = {0.7f, 1.0f, 0.85f, 1.0f};
  s.endColor = {0.4f, 0.9f, 1.0f, 0.0f};
  s.stretch = 0.08f;
  s.additive = true;
  return Switched(Jet(s, platform::axis::kUp, reach, 11.0f));
}

ParticleSettings EnergyTrail(Vec3 color) {
  ParticleSettings s;
  s.rate = 60.0f;
  s.maxParticles = 40;
  s.lifetime = {0.3f, 0.5f};
  s.speed = {0.2f, 0.6f};
  // Opens the spread to all directions, so no direction is set.
  s.spread = 180.0f;
  s.radius = 0.4f;
  s.startSize = {0.5f, 0.7f};
  s.endSizeScale = 0.2f;
  s.startColor = Vec4(color, 0.9f);
  s.endColor = Vec4(color, 0.0f);
  s.additive = true;
  return s;
}

}  // namespace content
