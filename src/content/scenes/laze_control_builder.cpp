#include "content/city_layout.hpp"
#include "content/models/laser_model.hpp"
#include "content/scenes/trap_builders.hpp"
#include "platform/core/world.hpp"
#include "traps/laze_control.hpp"

namespace content {

traps::TrapFrame& BuildLazeControl(platform::Scene& scene, TrapTuning& tuning) {
  platform::GameObject& root = scene.CreateObject("Laser");
  root.SetPosition(kCityCentre);
  // The beam slides at this height over the city, burning down to whatever is below it.
  platform::GameObject& beam = BuildLaserBeam(root, tuning.Field("BeamHeight").Float(1.0f, 500.0f));
  traps::LazeControl& laser = root.AddComponent<traps::LazeControl>();
  laser._LazeFX = &beam;
  return laser;
}

}  // namespace content
