#pragma once
// A trap built as the game builds it: its scene builder and its Tune reading a record of designer
// values given as JSON text, with the bomb and plane templates registered first.

#include <string>

#include "content/data_file.hpp"
#include "content/models/bomb_models.hpp"
#include "content/scenes/trap_builders.hpp"
#include "content/trap_tuning.hpp"
#include "platform/core/world.hpp"
#include "traps/trap_frame.hpp"

namespace test_support {

/// Builds the trap T of `build` into the active scene of `world` from `record`.
template <class T>
T& BuildFromRecord(platform::World& world, content::TrapBuilder build, const std::string& record) {
  content::RegisterBombAndPlaneModels(world.GetResources());
  content::TrapTuning tuning(content::ParseDataFile(record, "record.json"), 52);
  return static_cast<T&>(content::BuildTunedTrap(world.GetActiveScene(), build, tuning));
}

}  // namespace test_support
