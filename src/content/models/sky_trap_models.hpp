#pragma once
// The models of the traps that come from the sky or the ground: meteors, the laser and lightning,
// the black holes, the tornado, the storms and the earthquake. One call registers their
// templates; the headers below give the scene-placed objects' builders and the templates' paths.

#include "content/models/black_hole_models.hpp"
#include "content/models/ice_ball_model.hpp"
#include "content/models/laser_model.hpp"
#include "content/models/lightning_models.hpp"
#include "content/models/meteor_models.hpp"
#include "content/models/quake_model.hpp"
#include "content/models/storm_models.hpp"
#include "content/models/tornado_model.hpp"

namespace platform {
class Resources;
}

namespace content {

/// Registers the templates "Traps/Meteors Child", "Traps/Lightning FX", "Traps/Black Hole",
/// "Traps/Tornado" and "Traps/Ice Ball" with `resources`.
void RegisterSkyTrapModels(platform::Resources& resources);

}  // namespace content
