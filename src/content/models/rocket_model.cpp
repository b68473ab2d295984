#include "content/models/rocket_model.hpp"

#include "content/models/body_trail.hpp"
#include "content/models/bomb_shapes.hpp"
#include "content/models/model_effects.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {
namespace {

using platform::GameObject;

constexpr RocketLook kLook{};
// Drawn larger than life, as the bombs are: at its true size a rocket is a white fleck crossing
// the view. Only the drawn body grows; the trap's ray finds what lies ahead. It flies away from
// the camera, so the player mostly sees its tail: a long flame and a thick trail of smoke.
constexpr float kRocketScale = 3.0f;
constexpr float kFlameSize = 4.0f;
constexpr float kSmokeRadius = 1.0f;

void BuildRocket(GameObject& root) {
  // Idle rockets wait in the pool, kinematic; the trap makes a fired one dynamic. No collider:
  // the trap finds what lies ahead with a ray, which a collider of the rocket's own would meet.
  platform::RigidBodySettings flight;
  flight.mass = 3.0f;
  flight.angularDrag = 0.0f;
  flight.kinematic = true;
  flight.useGravity = false;
  root.AddComponent<platform::RigidBody>(flight);

  const platform::Vec3 tail{0.0f, 0.0f, -0.5f * kLook.length};
  GameObject& body = AddSolids(root, "Body", Rocket(kLook));
  body.SetLocalScale(platform::Vec3(kRocketScale));
  GameObject& flame = body.CreateChild("Flame");
  flame.SetLocalPosition(tail);
  flame.AddComponent<platform::ParticleEffect>(NozzleFlame(kFlameSize));

  GameObject& trail = root.CreateChild("Trail");
  trail.SetLocalPosition(kRocketScale * tail);
  trail.AddComponent<platform::ParticleEffect>(SmokeTrail(kSmokeRadius));
  trail.AddComponent<BodyTrail>();
}

}  // namespace

void RegisterRocket(platform::Resources& resources) { resources.RegisterTemplate(kRocketPath, BuildRocket); }

}  // namespace content
