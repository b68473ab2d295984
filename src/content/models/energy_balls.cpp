/*
 * Builds two balls from one shared recipe, a glowing core with a spark trail, differing in radius
 * and colour. The spit also gets an aim point, a rigid body and a trigger collider; the other ball
 * gets no physics parts here.
 */
#include "content/models/energy_balls.hpp"

#include <array>

#include "content/models/monster_effects.hpp"
#include "content/models/monster_models.hpp"
#include "content/models/monster_parts.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;

constexpr Vec3 kSpitColor{1.0f, 0.50f, 0.12f};
constexpr Vec3 kUfoColor{0.40f, 1.0f, 0.60f};
constexpr float kSpitRadius = 1.2f;
constexpr float kUfoRadius = 0.9f;

// A glowing core of `color` trailing sparks.
void BuildBall(GameObject& root, float radius, Vec3 color) {
  root.SetLayer(kMonsterLayer);
  root.CreateChild("Trail").AddComponent<platform::ParticleEffect>(EnergyTrail(color));
  AddGlowingSolids(root, "Core", std::array{Ball(Vec3(0.0f), Vec3(radius), color)});
}

}  // namespace

// Its hit test looks ahead along its forward; a trigger keeps it from pushing anything it passes.
void BuildEnergyBall(GameObject& root) {
  // Created before the trail and core, so that it is the child at index kAimChild, 0.
  root.CreateChild("Aim").SetLocalPosition(platform::axis::kForward);
  BuildBall(root, kSpitRadius, kSpitColor);
  platform::RigidBodySettings flight;
  flight.useGravity = false;
  // A turn of the root would swing the aim child off the line of flight.
  flight.constraints = platform::BodyConstraints::kFreezeRotation;
  root.AddComponent<platform::RigidBody>(flight);
  // The same radius as the drawn core, so touch matches sight.
  root.AddComponent<platform::SphereCollider>(kSpitRadius).SetTrigger(true);
}

void BuildUfoEnergyBall(GameObject& root) { BuildBall(root, kUfoRadius, kUfoColor); }

}  // namespace content
