#pragma once
// Starts the game from its command line: data folder, log, preferences, world, first scene, frames.

#include "destroy/options.hpp"

namespace platform {
class World;
}

namespace destroy {

/// Registers the game's scenes with `world`.
void RegisterScenes(platform::World& world);
/// Runs the game as `options` say; returns the process exit code.
int Run(const Options& options);

}  // namespace destroy
