#include "content/models/quake_model.hpp"

#include "content/models/sky_parts.hpp"
#include "platform/core/game_object.hpp"

namespace content {
namespace {

using platform::ParticleSettings;

// The emitters stand this far above the ground.
constexpr float kEmitHeight = 0.5f;

// Dust thrown up off the ground in columns that climb the towers' feet: the street lies low in
// the level's view, under the open trap bar, so dust that hugs it is never seen. Pale tan, thick
// enough to read on the grey street and on the towers.
ParticleSettings GroundDust() {
  ParticleSettings s = ParticleSettings::Dust();
  s.looping = true;
  s.duration = 1.0f;
  s.burst = 40;
  s.rate = 80.0f;
  s.maxParticles = 400;
  s.lifetime = {3.0f, 4.5f};
  s.speed = {5.0f, 11.0f};
  s.spread = 30.0f;
  s.startSize = {4.5f, 7.5f};
  s.endSizeScale = 2.5f;
  s.startColor = {0.78f, 0.68f, 0.52f, 0.8f};
  s.endColor = {0.72f, 0.65f, 0.55f, 0.0f};
  s.gravity = 0.3f;
  s.drag = 0.9f;
  return s;
}

// Chunks big enough to see jump from the ground.
ParticleSettings Rubble() {
  ParticleSettings s;
  s.rate = 120.0f;
  s.maxParticles = 200;
  s.lifetime = {0.8f, 1.3f};
  s.speed = {4.0f, 9.0f};
  s.spread = 25.0f;
  s.startSize = {0.35f, 0.6f};
  s.startColor = {0.35f, 0.30f, 0.25f, 1.0f};
  s.endColor = {0.30f, 0.27f, 0.24f, 0.6f};
  s.gravity = -14.0f;
  return s;
}

ParticleSettings Haze() {
  ParticleSettings s;
  s.duration = 2.0f;
  s.burst = 10;
  s.rate = 10.0f;
  s.maxParticles = 80;
  s.lifetime = {5.0f, 7.0f};
  s.speed = {0.6f, 1.2f};
  s.startSize = {10.0f, 15.0f};
  s.startColor = {0.70f, 0.61f, 0.48f, 0.35f};
  s.endColor = {0.60f, 0.55f, 0.48f, 0.0f};
  return s;
}

}  // namespace

platform::GameObject& BuildQuakeEffect(platform::GameObject& parent, const platform::Bounds& area) {
  platform::GameObject& quake = parent.CreateChild("Earthquake");
  quake.SetPosition({area.center.x, 0.0f, area.center.z});
  const platform::Vec2 spread{area.extents.x, area.extents.z};
  const platform::Vec3 at{0.0f, kEmitHeight, 0.0f};
  AddAreaEffect(quake, "Ground Dust", GroundDust(), spread, at);
  AddAreaEffect(quake, "Rubble", Rubble(), spread, at);
  AddAreaEffect(quake, "Haze", Haze(), spread, at);
  quake.SetActive(false);
  return quake;
}

}  // namespace content
