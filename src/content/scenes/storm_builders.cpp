#include "content/models/storm_models.hpp"
#include "content/scenes/trap_builders.hpp"
#include "platform/core/world.hpp"
#include "traps/snow_storm.hpp"
#include "traps/storm_control.hpp"

namespace content {
namespace {

/// The storm's box, as its trap holds it.
platform::Bounds BoxOf(const traps::WeatherTrap& storm) {
  return platform::Bounds::FromMinMax({storm._LimitX[0], storm._LimitY[0], storm._LimitZ[0]},
                                      {storm._LimitX[1], storm._LimitY[1], storm._LimitZ[1]});
}

/// A storm on a root at the middle of its box, its effect over that box at the record's cloud
/// height, and a pool of the record's size.
template <class Storm>
Storm& BuildStorm(platform::Scene& scene, TrapTuning& tuning, const char* name,
                  platform::GameObject& (*buildWeather)(platform::GameObject&, const platform::Bounds&, float)) {
  platform::GameObject& root = scene.CreateObject(name);
  Storm& storm = root.AddComponent<Storm>();
  storm.Tune(tuning);  // the box the weather covers is the storm's own
  const platform::Bounds box = BoxOf(storm);
  root.SetPosition(box.center);
  storm._FX = &buildWeather(root, box, tuning.Field("CloudHeight").Float(1.0f, 500.0f));
  return storm;
}

}  // namespace

traps::TrapFrame& BuildStormControl(platform::Scene& scene, TrapTuning& tuning) {
  auto& storm = BuildStorm<traps::StormControl>(scene, tuning, "Thunderstorm", BuildThunderstorm);
  storm._LightningFX.assign(static_cast<std::size_t>(tuning.Field("PoolSize").Int(1, 32)), nullptr);
  return storm;
}

traps::TrapFrame& BuildSnowStorm(platform::Scene& scene, TrapTuning& tuning) {
  auto& storm = BuildStorm<traps::SnowStorm>(scene, tuning, "Hailstorm", BuildHailstorm);
  storm._IceBall.assign(static_cast<std::size_t>(tuning.Field("PoolSize").Int(1, 128)), nullptr);
  return storm;
}

}  // namespace content
