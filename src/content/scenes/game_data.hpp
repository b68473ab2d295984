#pragma once
// The designer values shared by the whole game (assets/data.json): the tuning record, how finely
// floors break and which physics layers collide.

#include "base/data.hpp"
#include "content/data_file.hpp"
#include "content/floor_plan.hpp"
#include "content/scenes/plane_builder.hpp"
#include "content/scenes/street_builder.hpp"
#include "content/sky_table.hpp"
#include "platform/physics/layer_collision_matrix.hpp"

namespace content {

/// Everything data.json holds.
struct GameData {
  /// The tuning record's values, to be copied onto the scene's Data.
  base::Data data;
  /// How floors are cut into fragments.
  FloorSettings floors;
  /// Which layers collide with which.
  platform::LayerCollisionMatrix layerCollisions;
  /// The cars of every street.
  CarSettings cars;
  /// The ambient planes.
  PlaneSettings planes;
  /// Fill per second the level's combo bar drains.
  float comboBarSpeed = 0.0f;
  /// The skies a map is shown under (assets/skies.json).
  SkyTable skies;
};

/// The layer mask of a list of layer numbers.
std::uint32_t ReadMask(const FieldReader& field);
/// Reads the values of a data file whose root value is `root` (with no skies).
GameData ReadGameData(const FieldReader& root);
/// Reads assets/data.json and the skies of assets/skies.json.
GameData LoadGameData();

}  // namespace content
