#include "content/models/quake_model.hpp"
#include "content/scenes/trap_builders.hpp"
#include "content/trap_tuning.hpp"
#include "platform/core/world.hpp"
#include "traps/earth_quake.hpp"

namespace content {

traps::TrapFrame& BuildEarthQuake(platform::Scene& scene, TrapTuning& tuning) {
  platform::GameObject& root = scene.CreateObject("Earthquake");
  traps::EarthQuake& quake = root.AddComponent<traps::EarthQuake>();
  // The effect covers the box the blasts go off in, so the quake is tuned first.
  quake.Tune(tuning);
  const platform::Vec3 low{quake._LimitX[0], quake._LimitY[0], quake._LimitZ[0]};
  const platform::Vec3 high{quake._LimitX[1], quake._LimitY[1], quake._LimitZ[1]};
  platform::Bounds area;
  area.center = 0.5f * (low + high);
  area.extents = 0.5f * (high - low);
  quake._FX = &BuildQuakeEffect(root, area);
  return quake;
}

}  // namespace content
