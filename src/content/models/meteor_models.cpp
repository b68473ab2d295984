#include "content/models/meteor_models.hpp"

#include "content/models/effect_looks.hpp"
#include "content/models/sky_parts.hpp"
#include "content/models/sky_shapes.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::ParticleSettings;

constexpr float kMeteorMass = 50.0f;

// Flames torn off the meteor; they live in the world, so they stream behind it as it flies.
// They start smaller than the rock, so its face shows at the head with flames licking round its
// rim, and swell as they fall behind into a tail.
ParticleSettings FireTrail(float radius) {
  ParticleSettings s;
  s.rate = 120.0f;
  s.maxParticles = 200;
  s.lifetime = {0.4f, 0.8f};
  s.speed = {0.2f, 1.0f};
  s.spread = 180.0f;
  s.radius = 0.6f * radius;
  s.startSize = {0.6f * radius, 0.9f * radius};
  s.endSizeScale = 1.6f;
  // Blended rather than added, so the flames still show against a pale sky.
  s.startColor = {1.0f, 0.72f, 0.22f, 0.9f};
  s.endColor = {0.60f, 0.10f, 0.02f, 0.0f};
  return s;
}

ParticleSettings SmokeTrail(float radius) {
  ParticleSettings s = ParticleSettings::Smoke();
  s.rate = 30.0f;
  s.maxParticles = 100;
  s.lifetime = {2.0f, 3.0f};
  s.speed = {0.2f, 0.8f};
  s.spread = 180.0f;
  s.radius = 0.5f * radius;
  s.startSize = {1.0f * radius, 1.5f * radius};
  s.endSizeScale = 2.5f;
  s.startColor = {0.20f, 0.17f, 0.15f, 0.7f};
  s.endColor = {0.40f, 0.38f, 0.36f, 0.0f};
  s.drag = 0.5f;
  return s;
}

// A dense ball of short-lived flames about as round as the meteor's space's unit sphere: they
// start in a smaller box but are big enough to round it off.
ParticleSettings FireCore() {
  ParticleSettings s;
  s.rate = 300.0f;
  s.maxParticles = 150;
  s.lifetime = {0.1f, 0.2f};
  s.speed = {0.0f, 0.6f};
  s.spread = 180.0f;
  s.radius = 0.6f;
  s.startSize = {1.2f, 1.8f};
  s.endSizeScale = 0.6f;
  s.startColor = {1.0f, 0.90f, 0.55f, 1.0f};
  s.endColor = {1.0f, 0.40f, 0.05f, 0.0f};
  return s;
}

ParticleSettings DustRing(float size) {
  ParticleSettings s = ParticleSettings::Dust();
  s.burst = 80;
  s.maxParticles = 100;
  s.lifetime = {2.0f, 3.5f};
  s.radius = 0.4f * size;
  s.speed = {0.8f * size, 2.0f * size};
  s.spread = 88.0f;  // out along the ground
  s.startSize = {0.4f * size, 0.7f * size};
  return s;
}

ParticleSettings ImpactSmoke(float size) {
  ParticleSettings s = OneShotSmoke();
  s.duration = 1.5f;
  s.rate = 30.0f;
  s.maxParticles = 120;
  s.lifetime = {3.0f, 5.0f};
  s.radius = 0.4f * size;
  s.speed = {1.5f, 3.5f};
  s.startSize = {0.3f * size, 0.5f * size};
  return s;
}

ParticleSettings FlyingRocks(float size) {
  ParticleSettings s = ParticleSettings::Sparks();
  s.burst = 40;
  s.lifetime = {1.0f, 1.8f};
  s.speed = {0.8f * size, 2.0f * size};
  s.spread = 60.0f;
  s.startSize = {0.04f * size, 0.08f * size};
  s.endSizeScale = 1.0f;
  s.startColor = {0.25f, 0.20f, 0.17f, 1.0f};
  s.endColor = {0.20f, 0.17f, 0.15f, 0.0f};
  s.gravity = -15.0f;
  s.stretch = 0.03f;
  s.additive = false;
  return s;
}

void AddTrails(GameObject& meteor, float radius) {
  AddEffectPart(meteor, "Fire Trail", FireTrail(radius));
  AddEffectPart(meteor, "Smoke Trail", SmokeTrail(radius));
}

// A rock of `radius` glowing molten orange with its trails: it flies at the camera, so its
// trails are mostly behind it and the rock itself must read as burning.
void BuildRockMeteor(GameObject& meteor, float radius) {
  meteor.AddComponent<platform::RigidBody>(FlightBody(kMeteorMass, false));
  AddMeshPart(meteor, "Rock", MakeLumpySphereMesh(radius, 0.18f, 14),
              MakeGlowPaint("Meteor Rock", {0.24f, 0.16f, 0.11f}, {0.85f, 0.30f, 0.04f}));
  AddTrails(meteor, radius);
}

}  // namespace

void BuildMeteorChild(GameObject& root) { BuildRockMeteor(root, kMeteorChildRadius); }

GameObject& BuildMeteor(GameObject& parent, float radius) {
  GameObject& meteor = parent.CreateChild("Meteor");
  BuildRockMeteor(meteor, radius);
  meteor.SetActive(false);
  return meteor;
}

GameObject& BuildMeteorParent(GameObject& parent) {
  GameObject& meteor = parent.CreateChild("Meteor Parent");
  meteor.AddComponent<platform::RigidBody>(FlightBody(kMeteorMass, false));
  AddEffectPart(meteor, "Core", FireCore());
  AddTrails(meteor, 1.0f);
  meteor.SetActive(false);
  return meteor;
}

GameObject& BuildMeteorImpact(GameObject& parent, float size) {
  GameObject& impact = parent.CreateChild("Meteor Impact");
  AddEffectPart(impact, "Fireball", BlastFire(size));
  AddEffectPart(impact, "Flash", BlastFlash(1.5f * size));
  AddEffectPart(impact, "Dust Ring", DustRing(size));
  AddEffectPart(impact, "Smoke", ImpactSmoke(size));
  AddEffectPart(impact, "Rocks", FlyingRocks(size));
  impact.SetActive(false);
  return impact;
}

}  // namespace content
