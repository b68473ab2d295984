#pragma once
// The designer-set values of the physics: gravity, which layers collide, when bodies fall asleep.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.hpp"
#include "platform/physics/layer_collision_matrix.hpp"

namespace platform {

struct PhysicsSettings {
  /// Acceleration of every body that uses gravity, in units per second squared.
  Vec3 gravity{0.0f, -9.81f, 0.0f};
  /// Which layers collide with which.
  LayerCollisionMatrix layerCollisions;
  /// A body moving slower than this (units per second) for two seconds may fall asleep.
  float sleepSpeed = 0.5f;
  /// ... if it also turns slower than this (radians per second).
  float sleepAngularSpeed = 0.8f;

  /// Empty when the values are usable; otherwise what is wrong, naming the field.
  [[nodiscard]] std::string Validate() const;

  /// Reads designer data; every field may be left out and keeps its default:
  ///   { "gravity": [0, -9.81, 0], "sleepSpeed": 0.5, "sleepAngularSpeed": 0.8,
  ///     "layerCollisions": { "21": [], "22": [0, 20, 22] } }
  /// A layer listed under "layerCollisions" collides with exactly the layers given; two listed
  /// layers must agree about each other. On a bad field: nothing, and `error` reads
  /// "<source>: <field>: expected <what>, got <value>".
  static std::optional<PhysicsSettings> FromJson(const nlohmann::json& data, std::string_view source,
                                                 std::string& error);
};

}  // namespace platform
