/*
 * Builds the rocket trap: one object whose controller gets a pool of empty slots, sized by the
 * record's RocketPool, and the path of the template for its rockets.
 */
#include "content/models/rocket_model.hpp"
#include "content/scenes/pool_slots.hpp"
#include "content/scenes/trap_builders.hpp"
#include "platform/core/world.hpp"
#include "traps/rocket_control.hpp"

namespace content {

traps::TrapFrame& BuildRocketControl(platform::Scene& scene, TrapTuning& tuning) {
  platform::GameObject& root = scene.CreateObject("Rocket Control");
  traps::RocketControl& rockets = root.AddComponent<traps::RocketControl>();
  rockets._Rockets = PoolSlots(tuning, "RocketPool");
  rockets._RocketTemplate = kRocketPath;
  return rockets;
}

}  // namespace content
