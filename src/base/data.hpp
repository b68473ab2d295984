#pragma once
// The one record of tuning values shared by the destruction model, the traffic and the traps.
// Every value is the designer's; the game writes only FragmentInactiveRatio (from the graphics
// setting).

#include <array>
#include <cstdint>

#include "base/controller.hpp"

namespace base {

/// Layer numbers of the destruction model.
namespace layers {
/// Every floor body and the holder of its fragments.
inline constexpr int kFloors = 20;
/// A fragment still in its floor.
inline constexpr int kFragmentsIn = 21;
/// A fragment knocked loose, at rest or switched off.
inline constexpr int kFragmentsOut = 22;
/// Fragments captured by a finger-led black hole.
inline constexpr int kCaptured = 23;
}  // namespace layers

class Data final : public Controller<Data> {
 public:
  /// What a tap, a falling object or a resting fragment can land on.
  std::uint32_t LayerCanHit = 0;
  /// Floor bodies only.
  std::uint32_t FloorsLayer = 0;
  /// Fragments still in their floor.
  std::uint32_t FragmentsInLayer = 0;
  /// Loose fragments.
  std::uint32_t FragmentsOutLayer = 0;
  /// Floors and fragments together.
  std::uint32_t FloorsAndFragmentsLayer = 0;
  /// The ground.
  std::uint32_t GroundLayer = 0;
  /// Ambient planes.
  std::uint32_t Plane = 0;
  /// Base mass of a floor body: floor k of N gets FloorMass * (N - k).
  float FloorMass = 0.0f;
  /// Mass given to a fragment whenever a force is applied to it.
  float FragmentMass = 0.0f;
  /// Start of the street along X.
  float LimitXFrom = 0.0f;
  /// End of the street along X.
  float LimitXTo = 0.0f;
  /// Period of every building's debris sequence, seconds.
  float FragmentsProcessingRate = 0.0f;
  /// A moving trap object farther than this from its reference point is switched off.
  float DistanceTrapOFF = 0.0f;
  /// How long the fire on a fallen building burns, seconds [min, max].
  std::array<float, 2> FireFxTime{};
  /// Size of the fire on a fallen building [min, max].
  std::array<float, 2> FireFxScale{};
  /// A floor body below this height is hidden.
  float FloorOffHeigh = 0.0f;
  /// Percent chance that a fragment hit by an explosion is switched off instead of flying.
  float FragmentInactiveRatio = 0.0f;
  /// Speed at or below which a loose fragment counts as at rest.
  float MagnitudeLevel = 0.0f;
  /// How long a loose fragment must rest before it may join the combined debris mesh, seconds.
  float CountTimeToCombineFragment = 0.0f;
  /// A resting fragment joins the combined debris only if the surface below is nearer than this.
  float HeighCheckToCombineFragment = 0.0f;

 protected:
  /// The game runs at 60 frames per second.
  void Awake() override;
};

}  // namespace base
