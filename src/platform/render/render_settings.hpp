#pragma once
// Scene-wide lighting: ambient light, fog and the sky.

#include <memory>

#include "platform/core/math.hpp"
#include "platform/render/sky_material.hpp"

namespace platform {

struct RenderSettings {
  /// Light that reaches every surface.
  Vec3 ambient{0.38f, 0.40f, 0.46f};
  /// Whether distant surfaces fade into the fog colour.
  bool fog = true;
  /// Colour of the fog; the sky's horizon colour is used when a sky is set.
  Vec3 fogColor{0.70f, 0.80f, 0.90f};
  /// Distance at which fog begins.
  float fogStart = 80.0f;
  /// Distance at which fog is complete.
  float fogEnd = 400.0f;
  /// The sky; null clears to the camera's background colour.
  std::shared_ptr<SkyMaterial> sky;
};

}  // namespace platform
