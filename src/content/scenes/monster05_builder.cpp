/*
 * Builds Monster05 with the shared monster template, moves its root to the city centre, links the
 * model's body, mouth and jet, and fills its list of energy balls.
 */
#include "content/city_layout.hpp"
#include "content/models/energy_balls.hpp"
#include "content/scenes/monster_builder.hpp"
#include "content/scenes/trap_builders.hpp"
#include "monsters/monster05.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigid_body.hpp"

namespace content {

traps::TrapFrame& BuildMonster05(platform::Scene& scene, TrapTuning& tuning) {
  auto& monster = BuildMonster<monsters::Monster05>(scene, "Monster05 Trap", BuildMonster05, kMonster05CheckPoints);
  platform::GameObject& root = monster.GetGameObject();
  // It flies in above the city's middle.
  root.SetPosition(kCityCentre);
  monster._Rig = monster._Model->GetComponent<platform::RigidBody>();
  monster._LazePosition = monster._Model->GetChild(kMouthChild);
  monster._FX = monster._Model->GetChild(kJetChild);
  const int balls = tuning.Field("EnergyBallCount").Int(1, 32);
  // Made here under the root, not left as empty slots: a count of 4 gives four entries in the
  // list.
  for (int k = 0; k < balls; ++k) monster._EnergyBall.push_back(scene.GetWorld().InstantiateTemplate(kEnergyBallPath, &root));
  return monster;
}

}  // namespace content
