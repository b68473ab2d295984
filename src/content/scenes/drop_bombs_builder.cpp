/*
 * Builds the Drop Bombs trap on a root object of its own, taking its planes, pool slots and
 * release positions from `tuning`.
 */
#include "content/models/bomb_models.hpp"
#include "content/scenes/bomber_builder.hpp"
#include "content/scenes/pool_slots.hpp"
#include "content/scenes/trap_builders.hpp"
#include "platform/core/world.hpp"
#include "traps/drop_bombs.hpp"

namespace content {

traps::TrapFrame& BuildDropBombs(platform::Scene& scene, TrapTuning& tuning) {
  platform::GameObject& root = scene.CreateObject("Drop Bombs");
  traps::DropBombs& bombs = root.AddComponent<traps::DropBombs>();
  BuildBomberPlanes(root, tuning, bombs);
  bombs._Bombs = PoolSlots(tuning, "BombPool");
  bombs._BombTemplate = kDropBombPath;
  // Between 1 and 16 entries, each from 0 to 500, are kept in the order they are listed.
  for (const FieldReader& release : tuning.Field("DropBombPosition").Items(1, 16)) {
    bombs._DropBombPosition.push_back(release.Float(0.0f, 500.0f));
  }
  return bombs;
}

}  // namespace content
