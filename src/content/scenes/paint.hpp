#pragma once
// Plain coloured materials for the procedural city.

#include <memory>
#include <string>

#include "platform/render/material.hpp"

namespace content {

/// A material of one flat colour; `alpha` below 1 blends.
inline std::shared_ptr<platform::Material> MakePaint(std::string name, platform::Vec3 color, float alpha = 1.0f) {
  auto material = std::make_shared<platform::Material>();
  material->name = std::move(name);
  material->color = platform::Vec4(color, alpha);
  return material;
}

}  // namespace content
