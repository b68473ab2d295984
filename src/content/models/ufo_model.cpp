#include "content/models/ufo_model.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/models/monster_effects.hpp"
#include "content/models/monster_models.hpp"
#include "content/models/monster_parts.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;

constexpr Vec3 kHull{0.62f, 0.66f, 0.72f};
constexpr Vec3 kRim{0.30f, 0.32f, 0.38f};
constexpr Vec3 kDome{0.45f, 0.95f, 0.80f};
constexpr Vec3 kLights{1.0f, 0.90f, 0.40f};
constexpr float kRadius = 8.0f;
// How many times that size the hull is drawn, so the saucer reads from the far camera; its beam
// and its reach stay as they are.
constexpr float kHullSize = 1.8f;
constexpr int kLightCount = 10;
// Where the beam leaves the hull's underside.
constexpr float kLensY = -1.6f * kHullSize;

void BuildSaucer(GameObject& ufo) {
  // A tube narrower at its bottom makes the lower hull, one narrower at its top the upper.
  const std::array hull{Tube({0.0f, -1.3f, 0.0f}, {0.0f, 0.3f, 0.0f}, 0.6f * kRadius, kRadius, kHull),
                        Tube({0.0f, 0.3f, 0.0f}, {0.0f, 1.5f, 0.0f}, 0.9f * kRadius, 0.45f * kRadius, kHull),
                        Tube({0.0f, 0.12f, 0.0f}, {0.0f, 0.48f, 0.0f}, 1.04f * kRadius, 1.04f * kRadius, kRim)};
  GameObject& saucer = AddSolids(ufo, "Saucer", hull);
  saucer.SetLocalScale(Vec3(kHullSize));
  std::vector<Solid> glow{Ball({0.0f, 1.6f, 0.0f}, {3.0f, 2.2f, 3.0f}, kDome),
                          Tube({0.0f, -1.6f, 0.0f}, {0.0f, -1.3f, 0.0f}, 2.0f, 2.0f, kDome)};
  for (int i = 0; i < kLightCount; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(kLightCount);
    glow.push_back(Ball({1.06f * kRadius * std::cos(a), 0.3f, 1.06f * kRadius * std::sin(a)}, Vec3(0.4f), kLights));
  }
  AddGlowingSolids(saucer, "Glow", glow);
}

}  // namespace

GameObject& BuildUfo(GameObject& parent) {
  GameObject& ufo = parent.CreateChild("UFO");
  ufo.SetActive(false);
  ufo.SetLayer(kMonsterLayer);
  BuildSaucer(ufo);
  ufo.CreateChild("Direction").SetLocalPosition({0.0f, -kUfoBeamReach, 0.0f});
  GameObject& suction = ufo.CreateChild("Suction");
  GameObject& cone = suction.CreateChild("Cone");
  cone.SetLocalPosition({0.0f, kLensY, 0.0f});
  cone.AddComponent<platform::ParticleEffect>(SuctionCone(kUfoBeamReach));
  GameObject& lift = suction.CreateChild("Lift");
  lift.SetLocalPosition({0.0f, -kUfoBeamReach, 0.0f});
  lift.AddComponent<platform::ParticleEffect>(SuctionLift(kUfoBeamReach));
  // It glides by its velocity at one height, turned only by its controller's spin.
  platform::RigidBodySettings glide;
  glide.mass = 20.0f;
  glide.useGravity = false;
  glide.constraints = platform::BodyConstraints::kFreezeRotation | platform::BodyConstraints::kFreezePositionY;
  ufo.AddComponent<platform::RigidBody>(glide);
  ufo.AddComponent<platform::BoxCollider>(kHullSize * Vec3(2.0f * kRadius, 4.0f, 2.0f * kRadius),
                                          Vec3(0.0f, 0.5f * kHullSize, 0.0f))
      .SetTrigger(true);
  return ufo;
}

}  // namespace content
