#include "content/models/ice_ball_model.hpp"

#include "content/models/sky_parts.hpp"
#include "content/models/sky_shapes.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body.hpp"

namespace content {
namespace {

using platform::ParticleSettings;

constexpr float kIceMass = 2.0f;

ParticleSettings FrostTrail() {
  ParticleSettings s;
  s.rate = 40.0f;
  s.maxParticles = 30;
  s.lifetime = {0.3f, 0.5f};
  s.speed = {0.1f, 0.3f};
  s.spread = 180.0f;
  s.radius = 0.3f;
  s.startSize = {0.25f, 0.4f};
  s.endSizeScale = 0.3f;
  s.startColor = {0.90f, 0.95f, 1.0f, 0.7f};
  s.endColor = {0.80f, 0.90f, 1.0f, 0.0f};
  return s;
}

}  // namespace

void BuildIceBallInto(platform::GameObject& root) {
  root.AddComponent<platform::RigidBody>(FlightBody(kIceMass, true));
  AddMeshPart(root, "Ice", MakeLumpySphereMesh(kIceBallRadius, 0.12f, 12),
              MakeGlowPaint("Ice", {0.78f, 0.90f, 1.0f}, {0.15f, 0.25f, 0.35f}, 0.9f));
  AddEffectPart(root, "Frost Trail", FrostTrail());
}

}  // namespace content
