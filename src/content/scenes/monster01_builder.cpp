/*
 * Builds Monster01 with the shared monster template, then sets where it strikes; nothing is read
 * from its tuning record.
 */
#include "content/scenes/monster_builder.hpp"
#include "content/scenes/trap_builders.hpp"
#include "monsters/monster01.hpp"

namespace content {

traps::TrapFrame& BuildMonster01(platform::Scene& scene, TrapTuning& /*tuning*/) {
  auto& monster = BuildMonster<monsters::Monster01>(scene, "Monster01 Trap", BuildMonster01, kMonster01CheckPoints);
  monster._StrikeAt = kMonster01Strike;
  return monster;
}

}  // namespace content
