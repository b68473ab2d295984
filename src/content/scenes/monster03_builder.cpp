/*
 * Builds Monster03 with the shared monster template, then links its controller to the mouth and
 * jet children of the finished model.
 */
#include "content/scenes/monster_builder.hpp"
#include "content/scenes/trap_builders.hpp"
#include "monsters/monster03.hpp"

namespace content {

traps::TrapFrame& BuildMonster03(platform::Scene& scene, TrapTuning& /*tuning*/) {
  auto& monster = BuildMonster<monsters::Monster03>(scene, "Monster03 Trap", BuildMonster03, kMonster03CheckPoints);
  monster._LazePosition = monster._Model->GetChild(kMouthChild);
  monster._FX = monster._Model->GetChild(kJetChild);
  return monster;
}

}  // namespace content
