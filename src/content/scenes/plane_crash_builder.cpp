#include "content/scenes/plane_crash_builder.hpp"

#include "content/models/trap_plane_model.hpp"
#include "platform/core/world.hpp"
#include "traps/plane_crash.hpp"
#include "traps/plane_trap.hpp"

namespace content {
namespace {

// Sounds: the jet engine of a flying plane, and the big blast of each piece in the city.
constexpr int kJetEngine = 21;
constexpr int kBigBlast = 2;
// Planes in the pool: enough for a few taps in a row while the first wrecks still burn.
constexpr int kPoolSize = 3;
// World units per second of a plane's flight: a second or two from the camera to the city.
constexpr float kFlightSpeed = 55.0f;
// The home-screen crashes aim a little ahead of this point: the front row of map 0's towers,
// in its middle, a third of the way up the lowest of them.
constexpr platform::Vec3 kHomeTarget{-50.0f, 24.0f, 8.0f};

}  // namespace

void BuildPlaneCrash(platform::Scene& scene) {
  platform::GameObject& root = scene.CreateObject("Plane Crash");
  root.SetPosition(kHomeTarget);
  traps::PlaneTrap& plane = BuildTrapPlane(root, TrapPlaneKind::kAirliner).AddComponent<traps::PlaneTrap>();
  plane._ExplodeRadius = 4.5f;
  plane._ExplodeForce = 800.0f;
  plane._TimeResetAfterExplode = 4.0f;
  // The player's own plane: its loss is no plane shot down, and its blasts count for the air family.
  plane._DontPlusSummary = true;

  traps::PlaneCrash& crash = root.AddComponent<traps::PlaneCrash>();
  crash._Type = 1;
  crash._ID = 3;
  crash._Planes.assign(kPoolSize, nullptr);
  crash._Planes[0] = &plane;
  // Starts below and to either side of the anchor, so the plane is seen flying away from the view.
  crash._LimitX = {-7.0f, 7.0f};
  crash._LimitY = {-5.0f, -2.0f};
  // The launch push is an acceleration over one physics step.
  crash._ForceShoot = kFlightSpeed / scene.GetWorld().GetClock().GetFixedDeltaTime();
  crash._FlyAudio = kJetEngine;
  crash._ExplosionAudio = kBigBlast;
}

}  // namespace content
