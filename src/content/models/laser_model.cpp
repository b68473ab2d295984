/*
 * Assembles a vertical beam whose root is its top end, so every part hangs at a negative local Y:
 * the columns centred halfway down, the burning effects at the foot. The height sets both the
 * column length and the speed of the falling streaks. The beam is returned inactive, and its
 * caller has to activate it.
 */
#include "content/models/laser_model.hpp"

#include "content/models/sky_parts.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/primitive_meshes.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::ParticleSettings;

// Seconds a streak of light takes from the top of the beam to its foot.
constexpr float kStreamTime = 0.3f;

ParticleSettings Stream(float height) {
  ParticleSettings s = ParticleSettings::Beam();
  s.direction = -platform::axis::kUp;
  s.rate = 50.0f;
  s.lifetime = {kStreamTime, kStreamTime};
  // Distance over lifetime, so a streak dies just as it reaches the foot: a height of 30 gives 30
  // / 0.3 = 100 units a second.
  s.speed = {height / kStreamTime, height / kStreamTime};
  s.startSize = {0.7f, 0.9f};
  s.stretch = 0.08f;
  s.startColor = {1.0f, 0.60f, 0.50f, 1.0f};
  s.endColor = {1.0f, 0.20f, 0.10f, 0.5f};
  return s;
}

ParticleSettings BurnSparks() {
  ParticleSettings s = ParticleSettings::Sparks();
  s.looping = true;
  // Without a burst the sparks come only from the steady rate, as a continuous burn needs.
  s.burst = 0;
  s.rate = 120.0f;
  s.maxParticles = 160;
  s.spread = 75.0f;
  s.speed = {5.0f, 11.0f};
  s.gravity = -14.0f;
  s.startColor = {1.0f, 0.95f, 0.70f, 1.0f};
  s.endColor = {1.0f, 0.25f, 0.10f, 0.0f};
  return s;
}

ParticleSettings BurnGlow() {
  ParticleSettings s;
  s.rate = 30.0f;
  s.maxParticles = 20;
  s.lifetime = {0.15f, 0.3f};
  // Standing still keeps the glow at the foot.
  s.speed = {0.0f, 0.0f};
  s.radius = 0.4f;
  s.startSize = {1.6f, 2.4f};
  s.startColor = {1.0f, 0.45f, 0.30f, 0.8f};
  s.endColor = {1.0f, 0.10f, 0.05f, 0.0f};
  s.additive = true;
  return s;
}

}  // namespace

GameObject& BuildLaserBeam(GameObject& parent, float height) {
  GameObject& beam = parent.CreateChild("Laser Beam");
  beam.SetLocalPosition({0.0f, height, 0.0f});
  // Halfway down, so a column of height 40 sits at -20 and spans 0 to -40.
  const platform::Vec3 middle{0.0f, -0.5f * height, 0.0f};
  AddMeshPart(beam, "Core", platform::MakeCylinderMesh(0.6f, 0.6f, height, 12),
              MakeGlowPaint("Laser Core", {1.0f, 0.85f, 0.85f}, {1.0f, 0.45f, 0.45f}, 0.95f), middle);
  AddMeshPart(beam, "Halo", platform::MakeCylinderMesh(1.6f, 1.6f, height, 16),
              MakeGlowPaint("Laser Halo", {1.0f, 0.20f, 0.15f}, {0.8f, 0.10f, 0.05f}, 0.35f), middle);
  AddEffectPart(beam, "Stream", Stream(height));
  // Undoes the root's lift, which puts the foot at the parent's origin.
  const platform::Vec3 foot{0.0f, -height, 0.0f};
  AddEffectPart(beam, "Sparks", BurnSparks(), foot);
  AddEffectPart(beam, "Glow", BurnGlow(), foot);
  beam.SetActive(false);
  return beam;
}

}  // namespace content
