#pragma once
// Turns a building's layout into the object tree the destruction model works on:
//   building (BuildingControl)
//     floor k, lowest first (FloorControl)
//       0 "Fragments": the floor's pre-cut fragments (mesh, renderer, kinematic body each)
//       1 "Window": the glass
//       2.. "Piece j": a holder whose first child is the whole-looking mesh of that piece

#include <memory>

#include "content/city_cut.hpp"
#include "content/city_layout.hpp"
#include "content/floor_plan.hpp"

namespace platform {
class GameObject;
struct Material;
struct Texture;
}  // namespace platform

namespace content {

/// What the floors of every building share.
struct BuildingLook {
  /// How floors are cut into fragments.
  FloorSettings floors;
  /// The glass of curtain and banded facades.
  std::shared_ptr<platform::Material> curtainGlass;
  /// The window panes of punched facades.
  std::shared_ptr<platform::Material> panes;
  /// The facade's tile every building's walls and fragments are painted with.
  std::shared_ptr<platform::Texture> facade;
};

/// Builds `layout` under `parent` from its floors as `cut`; the new building object, hidden, so that
/// its components start only when it is first shown.
platform::GameObject& BuildBuilding(platform::GameObject& parent, const BuildingLayout& layout, BuildingCut cut,
                                    const BuildingLook& look);

}  // namespace content
