#include "content/models/ice_ball_model.hpp"

#include "content/models/sky_parts.hpp"
#include "content/models/sky_shapes.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body.hpp"

namespace content {
namespace {

using platform::ParticleSettings;

constexpr float kIceMass = 2.0f;

// A glow of frost round the ball that streams behind it as it falls: the lump alone, pale on pale
// towers, is lost from the level's camera. It glows blue-white, so it reads on the sky and on
// the towers alike.
ParticleSettings FrostTrail() {
  ParticleSettings s;
  // Dense enough to draw one unbroken streak behind a ball at full fall.
  s.rate = 100.0f;
  s.maxParticles = 100;
  s.lifetime = {0.6f, 0.9f};
  s.speed = {0.1f, 0.4f};
  s.spread = 180.0f;
  s.radius = 0.4f;
  s.startSize = {0.9f, 1.3f};
  s.endSizeScale = 0.4f;
  s.startColor = {0.55f, 0.80f, 1.0f, 0.8f};
  s.endColor = {0.40f, 0.65f, 1.0f, 0.0f};
  s.additive = true;
  return s;
}

}  // namespace

void BuildIceBallInto(platform::GameObject& root) {
  root.AddComponent<platform::RigidBody>(FlightBody(kIceMass, true));
  AddMeshPart(root, "Ice", MakeLumpySphereMesh(kIceBallRadius, 0.12f, 12),
              MakeGlowPaint("Ice", {0.78f, 0.90f, 1.0f}, {0.35f, 0.55f, 0.80f}, 0.9f));
  AddEffectPart(root, "Frost Trail", FrostTrail());
}

}  // namespace content
