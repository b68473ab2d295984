/*
 * Builds the cluster bomb trap: a root object with the trap component, the parent bomb made under
 * that root, and a list of null child slots as long as the tuning record's count, read with limits
 * 1 and 64.
 */
#include "content/models/bomb_models.hpp"
#include "content/scenes/trap_builders.hpp"
#include "content/trap_tuning.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "traps/attached_cluster_bomb.hpp"

namespace content {

traps::TrapFrame& BuildAttachedClusterBomb(platform::Scene& scene, TrapTuning& tuning) {
  platform::GameObject& root = scene.CreateObject("Attached Cluster Bomb");
  traps::AttachedClusterBomb& bomb = root.AddComponent<traps::AttachedClusterBomb>();
  bomb._ParentBomb = &BuildAttachedClusterParentBomb(root);
  bomb._BombPath = kAttachedClusterBombPath;
  bomb._Bombs.assign(static_cast<std::size_t>(tuning.Field("ChildCount").Int(1, 64)), nullptr);
  return bomb;
}

}  // namespace content
