#pragma once
// How a surface looks: a colour, an optional texture and a glow. Shared between renderers.

#include <memory>
#include <string>

#include "platform/core/math.hpp"
#include "platform/render/texture.hpp"

namespace platform {

struct Material {
  /// Name, for logs and tools.
  std::string name;
  /// Base colour (multiplied with the texture and the vertex colours); alpha below 1 blends.
  Vec4 color{1.0f};
  /// Optional texture; null draws the plain colour.
  std::shared_ptr<Texture> texture;
  /// Light the surface gives off regardless of the sun.
  Vec3 emission{0.0f};

  /// Whether it blends with what lies behind it (drawn after the opaque surfaces).
  [[nodiscard]] bool IsSeeThrough() const { return color.a < 0.999f; }
};

}  // namespace platform
