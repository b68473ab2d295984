#include "content/models/bomb_models.hpp"
#include "content/scenes/trap_builders.hpp"
#include "content/trap_tuning.hpp"
#include "content/ui/ui_kit.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "traps/attached_bomb.hpp"

namespace content {

traps::TrapFrame& BuildAttachedBomb(platform::Scene& scene, TrapTuning& tuning) {
  platform::GameObject& root = scene.CreateObject("Attached Bomb");
  traps::AttachedBomb& bomb = root.AddComponent<traps::AttachedBomb>();
  bomb._BombPath = kAttachedBombPath;
  bomb._Bombs.assign(static_cast<std::size_t>(tuning.Field("PoolSize").Int(1, 32)), nullptr);

  // The detonate button sits on a canvas of its own, in the bottom-right corner above the banner,
  // clear of the trap bar along the bottom and of the level's buttons down the right edge; the
  // trap shows it while bombs are stuck.
  platform::GameObject& canvas = scene.CreateObject("Attached Bomb UI");
  canvas.AddComponent<platform::Canvas>();
  platform::Button& detonate =
      ui::AddButton(canvas, "Detonate", {1.0f, 0.0f}, {-40.0f, 140.0f}, {300.0f, 150.0f}, ui::kActionColor, ui::Key("level.detonate"));
  detonate.onClick.AddListener([&bomb] { bomb.ActivateBombs(); });
  bomb._ActivateButton = &detonate.GetGameObject();
  return bomb;
}

}  // namespace content
