#include "content/models/quake_model.hpp"

#include "content/models/sky_parts.hpp"
#include "platform/core/game_object.hpp"

namespace content {
namespace {

using platform::ParticleSettings;

// The emitters stand this far above the ground.
constexpr float kEmitHeight = 0.5f;

ParticleSettings GroundDust() {
  ParticleSettings s = ParticleSettings::Dust();
  s.looping = true;
  s.duration = 1.0f;
  s.burst = 40;
  s.rate = 60.0f;
  s.maxParticles = 300;
  s.lifetime = {2.5f, 4.0f};
  s.speed = {1.0f, 3.0f};
  s.spread = 70.0f;
  s.startSize = {3.0f, 5.0f};
  s.endSizeScale = 2.2f;
  s.gravity = 0.2f;
  s.drag = 0.8f;
  return s;
}

ParticleSettings Rubble() {
  ParticleSettings s;
  s.rate = 120.0f;
  s.maxParticles = 200;
  s.lifetime = {0.8f, 1.3f};
  s.speed = {4.0f, 9.0f};
  s.spread = 25.0f;
  s.startSize = {0.12f, 0.25f};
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
  s.speed = {0.3f, 0.6f};
  s.startSize = {8.0f, 12.0f};
  s.startColor = {0.60f, 0.52f, 0.42f, 0.25f};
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
