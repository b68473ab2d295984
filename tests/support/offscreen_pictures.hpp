#pragma once
// The game's presentation installed for picture tests: headless, silent, drawing offscreen.

#include <memory>

#include "platform/core/world.hpp"
#include "platform/presentation/presentation.hpp"

namespace test_support {

/// Installs a headless, silent presentation whose pictures are width x height pixels.
inline std::unique_ptr<platform::Presentation> InstallOffscreen(platform::World& world, int width, int height) {
  platform::PresentationSettings settings;
  settings.headless = true;
  settings.silent = true;
  settings.width = width;
  settings.height = height;
  return platform::Presentation::Install(world, settings);
}

}  // namespace test_support
