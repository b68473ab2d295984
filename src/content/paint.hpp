#pragma once
// Plain coloured materials and skies for the procedural city.

#include <memory>
#include <string>

#include "content/sky_table.hpp"
#include "platform/render/material.hpp"
#include "platform/render/sky_material.hpp"

namespace content {

/// A material of one flat colour; `alpha` below 1 blends.
inline std::shared_ptr<platform::Material> MakePaint(std::string name, platform::Vec3 color, float alpha = 1.0f) {
  auto material = std::make_shared<platform::Material>();
  material->name = std::move(name);
  material->color = platform::Vec4(color, alpha);
  return material;
}

/// A sky of a gradient from `zenith` to `horizon`, `ground` below it, and a sun disc of `sun`.
inline std::shared_ptr<platform::SkyMaterial> MakeSky(std::string name, platform::Vec3 zenith, platform::Vec3 horizon,
                                                      platform::Vec3 ground, platform::Vec3 sun) {
  auto sky = std::make_shared<platform::SkyMaterial>();
  sky->name = std::move(name);
  sky->zenith = zenith;
  sky->horizon = horizon;
  sky->ground = ground;
  sky->sunColor = sun;
  return sky;
}

/// The sky material of a designer's sky.
inline std::shared_ptr<platform::SkyMaterial> MakeSky(const SkyLook& look) {
  return MakeSky(look.name, look.zenith, look.horizon, look.ground, look.sun);
}

}  // namespace content
