#include "content/scenes/trap_builders.hpp"

#include "content/models/trap_plane_model.hpp"
#include "content/trap_tuning.hpp"
#include "platform/core/world.hpp"
#include "traps/plane_crash.hpp"
#include "traps/plane_trap.hpp"

namespace content {

traps::TrapFrame& BuildPlaneCrash(platform::Scene& scene, TrapTuning& tuning) {
  platform::GameObject& root = scene.CreateObject("Plane Crash");
  // The home-screen crashes aim a little ahead of the root.
  const std::vector<FieldReader> home = tuning.Field("HomeTarget").Items(3, 3);
  root.SetPosition({home[0].Float(-1000.0f, 1000.0f), home[1].Float(0.0f, 1000.0f), home[2].Float(-1000.0f, 1000.0f)});
  const auto kind = static_cast<TrapPlaneKind>(tuning.Field("Model").Choice({"Airliner", "Bomber"}));
  traps::PlaneTrap& plane = BuildTrapPlane(root, kind).AddComponent<traps::PlaneTrap>();
  TrapTuning planeTuning = tuning.Group("Plane");
  plane.Tune(planeTuning);
  planeTuning.CheckAllRead();
  // The player's own plane: its loss is no plane shot down, and its blasts count for the air family.
  plane._DontPlusSummary = true;

  traps::PlaneCrash& crash = root.AddComponent<traps::PlaneCrash>();
  crash._Planes.assign(static_cast<std::size_t>(tuning.Field("PoolSize").Int(1, 16)), nullptr);
  crash._Planes[0] = &plane;
  // The launch push is an acceleration over one physics step.
  crash._ForceShoot = tuning.Field("FlightSpeed").Float(1.0f, 500.0f) / scene.GetWorld().GetClock().GetFixedDeltaTime();
  return crash;
}

}  // namespace content
