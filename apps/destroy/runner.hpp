#pragma once
// Starts the game from its command line: data folder, log, preferences, world, first scene, frames.

#include "destroy/options.hpp"

namespace platform {
class World;
}

namespace destroy {

/// Registers the game's scenes with `world`; the city viewer opens on map `viewedMap`.
void RegisterScenes(platform::World& world, int viewedMap = 0);
/// Runs the game as `options` say; returns the process exit code.
int Run(const Options& options);

}  // namespace destroy
