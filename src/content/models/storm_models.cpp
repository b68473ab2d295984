/*
 * Builds both storms with one function, BuildStorm, which reads what differs between them from a
 * StormLook: names, colours, the cloud seed and the functions that make the particle settings. The
 * height of the clouds sets the length of the fall, and that in turn sets how long rain or hail
 * lives. The clouds reach past the storm's area, while the effects start only over the area
 * itself.
 */
#include "content/models/storm_models.hpp"

#include <algorithm>
#include <cstdint>

#include "content/models/sky_parts.hpp"
#include "content/models/sky_shapes.hpp"
#include "content/paint.hpp"
#include "platform/core/game_object.hpp"

namespace content {
namespace {

using platform::Bounds;
using platform::GameObject;
using platform::ParticleSettings;
using platform::Vec3;
using platform::Vec4;

// The underside of the clouds, below the storm's object.
constexpr float kCloudBase = 2.0f;
// How far the clouds reach past the storm's area, along X and along Z.
constexpr float kCloudMarginX = 10.0f;
constexpr float kCloudMarginZ = 8.0f;
// A half-size, as MakeCloudMesh takes it: 8 units above and 8 below the storm's object.
constexpr float kCloudDepth = 8.0f;

struct StormLook {
  const char* name;
  Vec3 cloud;
  std::uint32_t cloudSeed;
  // What falls, for a fall of `drop` units from the clouds to the ground.
  const char* fallName;
  // Plain function pointers let the looks be constexpr.
  ParticleSettings (*fall)(float drop);
  Vec4 murk;
  // The storm's own touch.
  const char* extraName;
  ParticleSettings (*extra)();
};

ParticleSettings Rain(float drop) {
  ParticleSettings s;
  s.rate = 700.0f;
  // At 700 a second this is room enough for falls of up to about 77 units, even if each drop lives
  // the longest time.
  s.maxParticles = 1200;
  s.speed = {45.0f, 55.0f};
  // The times the fastest and the slowest drops need to reach the ground: a fall of 55 units gives
  // 1 to 1.22 seconds. Change these together with the speeds.
  s.lifetime = {drop / 55.0f, drop / 45.0f};
  s.direction = -platform::axis::kUp;
  s.spread = 4.0f;
  s.startSize = {0.12f, 0.16f};
  s.stretch = 0.07f;
  s.startColor = {0.80f, 0.85f, 0.95f, 0.55f};
  s.endColor = {0.80f, 0.85f, 0.95f, 0.45f};
  return s;
}

ParticleSettings Hail(float drop) {
  ParticleSettings s = Rain(drop);
  s.rate = 350.0f;
  s.maxParticles = 800;
  s.speed = {28.0f, 36.0f};
  // Rain's lifetimes were worked out for its own speeds, so the slower hail needs new ones: a fall
  // of 36 units takes 1 to 1.29 seconds.
  s.lifetime = {drop / 36.0f, drop / 28.0f};
  s.spread = 6.0f;
  s.startSize = {0.12f, 0.2f};
  s.stretch = 0.02f;
  s.startColor = {0.92f, 0.96f, 1.0f, 0.9f};
  s.endColor = {0.90f, 0.95f, 1.0f, 0.8f};
  return s;
}

ParticleSettings Murk(Vec4 color) {
  ParticleSettings s;
  s.rate = 12.0f;
  s.maxParticles = 80;
  s.lifetime = {4.0f, 6.0f};
  s.speed = {0.3f, 0.8f};
  s.spread = 180.0f;
  s.startSize = {6.0f, 10.0f};
  s.endSizeScale = 1.5f;
  s.startColor = color;
  // Keeps the colour and drops only the alpha, so a puff fades without changing hue.
  s.endColor = Vec4(Vec3(color), 0.0f);
  s.drag = 0.2f;
  return s;
}

// Lightning hidden in the clouds: now and then a patch of them lights up.
ParticleSettings SheetLightning() {
  ParticleSettings s;
  // At 1.2 a second and at most 0.18 seconds each, the clouds are dark most of the time.
  s.rate = 1.2f;
  s.maxParticles = 4;
  s.lifetime = {0.1f, 0.18f};
  s.speed = {0.0f, 0.0f};
  s.startSize = {10.0f, 18.0f};
  s.startColor = {0.75f, 0.80f, 1.0f, 0.5f};
  s.endColor = {0.70f, 0.75f, 1.0f, 0.0f};
  s.additive = true;
  return s;
}

// Flakes drifting down among the hail, melting before they land.
ParticleSettings Snow() {
  ParticleSettings s;
  s.rate = 60.0f;
  s.maxParticles = 400;
  s.lifetime = {4.0f, 6.0f};
  // Even the fastest, longest-lived flake covers only about 5 x 6 = 30 units.
  s.speed = {3.0f, 5.0f};
  s.direction = -platform::axis::kUp;
  s.spread = 20.0f;
  s.startSize = {0.1f, 0.18f};
  s.startColor = {1.0f, 1.0f, 1.0f, 0.8f};
  s.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  return s;
}

constexpr StormLook kThunderstorm{"Thunderstorm", {0.22f, 0.23f, 0.27f}, 83, "Rain", Rain, {0.20f, 0.21f, 0.25f, 0.35f},
                                  "Sheet Lightning", SheetLightning};
constexpr StormLook kHailstorm{"Hailstorm", {0.55f, 0.60f, 0.68f}, 97, "Hail", Hail, {0.60f, 0.65f, 0.72f, 0.3f}, "Snow",
                               Snow};

GameObject& BuildStorm(GameObject& parent, const Bounds& area, float cloudHeight, const StormLook& look) {
  GameObject& storm = parent.CreateChild(look.name);
  storm.SetPosition({area.center.x, cloudHeight, area.center.z});
  const Vec3 clouds{area.extents.x + kCloudMarginX, kCloudDepth, area.extents.z + kCloudMarginZ};
  // The clouds' colour is already in the mesh's vertices, so the paint is plain white. This part
  // and the three effects must be added in this order, as the header gives their child numbers.
  AddMeshPart(storm, "Clouds", MakeCloudMesh(clouds, look.cloudSeed, look.cloud), MakePaint("Storm Clouds", Vec3(1.0f)));
  // The ground is taken to be at height 0: clouds at 57 leave a fall of 55. The minimum of 1 keeps
  // the lifetimes above 0 for very low clouds.
  const float drop = std::max(cloudHeight - kCloudBase, 1.0f);
  const platform::Vec2 spread{area.extents.x, area.extents.z};
  const Vec3 base{0.0f, -kCloudBase, 0.0f};
  AddAreaEffect(storm, look.fallName, look.fall(drop), spread, base);
  AddAreaEffect(storm, "Murk", Murk(look.murk), spread, base);
  // Starts at the storm object's own height, up among the clouds, and not at their underside.
  AddAreaEffect(storm, look.extraName, look.extra(), spread, Vec3(0.0f));
  storm.SetActive(false);
  return storm;
}

}  // namespace

GameObject& BuildThunderstorm(GameObject& parent, const Bounds& area, float cloudHeight) {
  return BuildStorm(parent, area, cloudHeight, kThunderstorm);
}

GameObject& BuildHailstorm(GameObject& parent, const Bounds& area, float cloudHeight) {
  return BuildStorm(parent, area, cloudHeight, kHailstorm);
}

}  // namespace content
