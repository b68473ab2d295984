#include "content/models/lightning_models.hpp"
#include "content/scenes/trap_builders.hpp"
#include "content/trap_tuning.hpp"
#include "platform/core/world.hpp"
#include "traps/lightning_control.hpp"

namespace content {

traps::TrapFrame& BuildLightningControl(platform::Scene& scene, TrapTuning& /*tuning*/) {
  platform::GameObject& root = scene.CreateObject("Lightning");
  traps::LightningControl& lightning = root.AddComponent<traps::LightningControl>();
  lightning._LightningFX = &BuildLightningBolt(root);
  // Built in front of the root; the trap takes it in front of its camera before its first frame.
  lightning._FX = &BuildLightningFlash(root);
  return lightning;
}

}  // namespace content
