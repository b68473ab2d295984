#pragma once
// The engine systems the game runs on, installed into a world in the order a frame runs them:
// the saves, the local stand-ins of the advertising, analytics and notification services, the
// presentation (window, input, render, UI, sound), the advertisement screen and the physics.
// The game binary and the benchmarks of the whole game start from the same set.

#include <memory>

namespace platform {
class Presentation;
class Storage;
class World;
struct PresentationSettings;
}  // namespace platform

namespace content {

/// Installs the game's systems into `world` with `storage` as its saves; the presentation, or
/// null (after one error line) when a window was asked for and none can be opened.
std::unique_ptr<platform::Presentation> InstallGameSystems(platform::World& world, std::unique_ptr<platform::Storage> storage,
                                                           const platform::PresentationSettings& look);

}  // namespace content
