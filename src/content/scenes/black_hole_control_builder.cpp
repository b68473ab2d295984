/*
 * Builds a trap around a single hole: the hole model is made under the trap's root and handed to
 * the component, with no tuning value read here.
 */
#include "content/models/black_hole_models.hpp"
#include "content/scenes/trap_builders.hpp"
#include "content/trap_tuning.hpp"
#include "platform/core/world.hpp"
#include "traps/black_hole_control.hpp"

namespace content {

traps::TrapFrame& BuildBlackHoleControl(platform::Scene& scene, TrapTuning&) {
  platform::GameObject& root = scene.CreateObject("Finger Hole");
  traps::BlackHoleControl& trap = root.AddComponent<traps::BlackHoleControl>();
  trap._FX = &BuildBlackHole(root);
  return trap;
}

}  // namespace content
