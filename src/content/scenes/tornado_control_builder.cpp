#include "content/scenes/trap_builders.hpp"

#include "content/trap_tuning.hpp"
#include "platform/core/world.hpp"
#include "traps/tornado_control.hpp"

namespace content {

traps::TrapFrame& BuildTornadoControl(platform::Scene& scene, TrapTuning& tuning) {
  traps::TornadoControl& tornado = scene.CreateObject("Tornadoes").AddComponent<traps::TornadoControl>();
  // The pool is filled with copies of the tornado template before the first frame.
  tornado._Tornado.assign(static_cast<std::size_t>(tuning.Field("PoolSize").Int(1, 16)), nullptr);
  return tornado;
}

}  // namespace content
