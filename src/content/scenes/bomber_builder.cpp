#include "content/scenes/bomber_builder.hpp"

#include "content/models/trap_plane_model.hpp"
#include "platform/core/world.hpp"
#include "traps/bomber_trap.hpp"
#include "traps/plane_trap.hpp"

namespace content {

void BuildBomberPlanes(platform::GameObject& root, TrapTuning& tuning, traps::BomberTrap& bomber) {
  traps::PlaneTrap& plane = BuildTrapPlane(root, TrapPlaneKind::kBomber).AddComponent<traps::PlaneTrap>();
  TrapTuning planeTuning = tuning.Group("Plane");
  plane.Tune(planeTuning);
  planeTuning.CheckAllRead();
  // The player's own bomber: its loss is no plane shot down, and its blasts count for the air family.
  plane._DontPlusSummary = true;
  bomber._Planes.assign(static_cast<std::size_t>(tuning.Field("PoolSize").Int(1, 16)), nullptr);
  bomber._Planes[0] = &plane;
  // The launch push is an acceleration over one physics step; the climb's speed is the push
  // times the frame time, so both come to the flight speed at the game's frame rate.
  bomber._ShootForce = tuning.Field("FlightSpeed").Float(1.0f, 500.0f) / root.GetWorld().GetClock().GetFixedDeltaTime();
}

}  // namespace content
