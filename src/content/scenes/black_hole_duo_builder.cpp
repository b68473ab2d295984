/*
 * Builds a trap of two hole models, an entry and an exit, under one root. Tuning comes before the
 * models because both model builders take the radius as an argument.
 */
#include "content/models/black_hole_models.hpp"
#include "content/scenes/trap_builders.hpp"
#include "content/trap_tuning.hpp"
#include "platform/core/world.hpp"
#include "traps/black_hole_duo.hpp"

namespace content {

traps::TrapFrame& BuildBlackHoleDuo(platform::Scene& scene, TrapTuning& tuning) {
  platform::GameObject& root = scene.CreateObject("Hole Pair");
  traps::BlackHoleDuo& pair = root.AddComponent<traps::BlackHoleDuo>();
  pair.Tune(tuning);  // the holes show the pair's own radius
  pair._FX1 = &BuildBlackHoleEntry(root, pair._Radius);
  pair._FX2 = &BuildBlackHoleExit(root, pair._Radius);
  return pair;
}

}  // namespace content
