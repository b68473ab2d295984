#include "content/models/meteor_models.hpp"
#include "content/scenes/game_data.hpp"
#include "content/scenes/trap_builders.hpp"
#include "content/trap_tuning.hpp"
#include "platform/core/world.hpp"
#include "traps/meteors_control.hpp"
#include "traps/meteors_rain.hpp"

namespace content {

// Both meteors are sized from their own values, so each is tuned before its model is built.

traps::TrapFrame& BuildMeteorsControl(platform::Scene& scene, TrapTuning& tuning) {
  platform::GameObject& root = scene.CreateObject("Meteor");
  traps::MeteorsControl& meteor = root.AddComponent<traps::MeteorsControl>();
  meteor.Tune(tuning);
  meteor._HitLayer = ReadMask(tuning.Field("HitLayer"));
  meteor._Meteors = &BuildMeteor(root, meteor._ExplodeRadius);
  // The strike's blast is about as wide as the series reaches.
  meteor._FX = &BuildMeteorImpact(root, meteor._RadiusLimit);
  return meteor;
}

traps::TrapFrame& BuildMeteorsRain(platform::Scene& scene, TrapTuning& tuning) {
  platform::GameObject& root = scene.CreateObject("Meteor Rain");
  traps::MeteorsRain& rain = root.AddComponent<traps::MeteorsRain>();
  rain.Tune(tuning);
  rain._MeteorParent = &BuildMeteorParent(root);
  rain._FX = &BuildMeteorImpact(root, rain._RadiusLimit);
  rain._ChildTemplate = kMeteorsChildPath;
  rain._Meteors.assign(static_cast<std::size_t>(tuning.Field("ChildCount").Int(1, 32)), nullptr);
  return rain;
}

}  // namespace content
