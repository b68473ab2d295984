#pragma once
// The record every pre-cut fragment carries: whose it is and where it stands.

#include <cstdint>

#include "platform/core/component.hpp"

namespace city {

class BuildingControl;
class FloorControl;

/// Where a fragment is: still in its floor, resting in its building's debris mesh, or loose.
enum class FragmentStatus : std::uint8_t { kInFloor = 0, kAtRest = 1, kLoose = 2 };

class FragmentControl final : public platform::Copyable<FragmentControl> {
 public:
  /// The building that owns the fragment.
  BuildingControl* _BuildingControl = nullptr;
  /// The floor the fragment belongs to.
  FloorControl* _FloorControl = nullptr;
  /// In its floor, at rest inside the building's debris mesh, or loose.
  FragmentStatus status = FragmentStatus::kInFloor;
  /// Game time when the fragment was first seen at rest as loose debris; 0 = not timing.
  double _TimeCombine = 0.0;
};

}  // namespace city
