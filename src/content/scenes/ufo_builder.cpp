/*
 * Builds the UFO trap: a root object at the city centre that carries the controller, with the
 * saucer and a pool of energy balls made under it. The controller gets pointers to the saucer's
 * parts, looked up through the child constants, so these have to match the model's layout.
 */
#include "content/city_layout.hpp"
#include "content/models/energy_balls.hpp"
#include "content/models/ufo_model.hpp"
#include "content/scenes/trap_builders.hpp"
#include "monsters/ufo.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {

traps::TrapFrame& BuildUFO(platform::Scene& scene, TrapTuning& tuning) {
  platform::GameObject& root = scene.CreateObject("UFO Trap");
  // It comes in over the city's middle.
  root.SetPosition(kCityCentre);
  platform::GameObject& saucer = BuildUfo(root);
  monsters::UFO& ufo = root.AddComponent<monsters::UFO>();
  ufo._Model = &saucer;
  ufo._Rig = saucer.GetComponent<platform::RigidBody>();
  ufo._Direction = saucer.GetChild(kDirectionChild);
  const platform::GameObject& suction = *saucer.GetChild(kSuctionChild);
  for (std::size_t k = 0; k < suction.GetChildCount(); ++k) {
    ufo._SuctionFX.push_back(suction.GetChild(k)->GetComponent<platform::ParticleEffect>());
  }
  const int balls = tuning.Field("EnergyBallCount").Int(1, 32);
  for (int k = 0; k < balls; ++k) ufo._EnergyBall.push_back(scene.GetWorld().InstantiateTemplate(kUfoEnergyBallPath, &root));
  // Ball k goes with target k, so this has to follow the filling of the pool. With 8 balls there
  // are 8 targets, each starting at zero.
  ufo._Target.assign(ufo._EnergyBall.size(), platform::Vec3(0.0f));
  return ufo;
}

}  // namespace content
