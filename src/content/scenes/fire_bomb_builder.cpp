#include "content/city_layout.hpp"
#include "content/models/bomb_models.hpp"
#include "content/scenes/trap_builders.hpp"
#include "content/trap_tuning.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "traps/fire_bomb.hpp"

namespace content {

traps::TrapFrame& BuildFireBomb(platform::Scene& scene, TrapTuning& tuning) {
  // The trap stands at the city centre: its children are withdrawn beyond the trap range from it.
  platform::GameObject& root = scene.CreateObject("Fire Bomb");
  root.SetPosition(kCityCentre);
  traps::FireBomb& bomb = root.AddComponent<traps::FireBomb>();
  bomb._ParentBomb = &BuildFireParentBomb(root);
  bomb._BombPath = kFireBombPath;
  bomb._BlastEffect = city::EffectId::kFireBlast;
  bomb._Bombs.assign(static_cast<std::size_t>(tuning.Field("ChildCount").Int(1, 64)), nullptr);
  return bomb;
}

}  // namespace content
