/*
 * Builds the Drop Cluster Bomb trap on a root object of its own, with planes and pool slots taken
 * from `tuning`.
 */
#include "content/models/bomb_models.hpp"
#include "content/scenes/bomber_builder.hpp"
#include "content/scenes/pool_slots.hpp"
#include "content/scenes/trap_builders.hpp"
#include "platform/core/world.hpp"
#include "traps/drop_cluster_bomb.hpp"

namespace content {

traps::TrapFrame& BuildDropClusterBomb(platform::Scene& scene, TrapTuning& tuning) {
  platform::GameObject& root = scene.CreateObject("Drop Cluster Bomb");
  traps::DropClusterBomb& cluster = root.AddComponent<traps::DropClusterBomb>();
  BuildBomberPlanes(root, tuning, cluster);
  // Parent and child bombs each have their own slots and template, so the two pools can be sized
  // apart.
  cluster._ParentBombs = PoolSlots(tuning, "ParentBombPool");
  cluster._ParentBombTemplate = kDropClusterParentBombPath;
  cluster._Bombs = PoolSlots(tuning, "ChildBombPool");
  cluster._BombTemplate = kDropClusterBombPath;
  return cluster;
}

}  // namespace content
