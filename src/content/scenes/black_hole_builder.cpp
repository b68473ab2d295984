#include "content/scenes/trap_builders.hpp"

#include "content/trap_tuning.hpp"
#include "platform/core/world.hpp"
#include "traps/black_hole.hpp"

namespace content {

traps::TrapFrame& BuildBlackHole(platform::Scene& scene, TrapTuning& tuning) {
  traps::BlackHole& hole = scene.CreateObject("Black Holes").AddComponent<traps::BlackHole>();
  // The pool is filled with copies of the hole template before the first frame.
  hole._FX.assign(static_cast<std::size_t>(tuning.Field("PoolSize").Int(1, 16)), nullptr);
  return hole;
}

}  // namespace content
