#include "content/scenes/monster_builder.hpp"
#include "content/scenes/trap_builders.hpp"
#include "monsters/monster02.hpp"

namespace content {

traps::TrapFrame& BuildMonster02(platform::Scene& scene, TrapTuning& /*tuning*/) {
  auto& monster = BuildMonster<monsters::Monster02>(scene, "Monster02 Trap", BuildMonster02, kMonster02CheckPoints);
  // It hops in from the left of the tapped spot and leaves past the right end of the street.
  monster._Model->SetEuler({0.0f, 90.0f, 0.0f});
  monster._FX = monster._Model->GetChild(kRoarEffectChild);
  return monster;
}

}  // namespace content
