/*
 * Builds Monster04 with the shared monster template; the one value taken from its record is the
 * layer mask in BlockMoveLayer.
 */
#include "content/scenes/game_data.hpp"
#include "content/scenes/monster_builder.hpp"
#include "content/scenes/trap_builders.hpp"
#include "monsters/monster04.hpp"

namespace content {

traps::TrapFrame& BuildMonster04(platform::Scene& scene, TrapTuning& tuning) {
  auto& monster = BuildMonster<monsters::Monster04>(scene, "Monster04 Trap", BuildMonster04, kMonster04CheckPoints);
  monster._BlockMoveLayer = ReadMask(tuning.Field("BlockMoveLayer"));
  return monster;
}

}  // namespace content
