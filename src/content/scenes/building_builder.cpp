#include "content/scenes/building_builder.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "city/building_control.hpp"
#include "city/floor_control.hpp"
#include "content/paint.hpp"
#include "platform/core/game_object.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace content {
namespace {

using platform::GameObject;

platform::MeshRenderer& AddMesh(GameObject& object, std::shared_ptr<platform::Mesh> mesh,
                                std::shared_ptr<platform::Material> material) {
  object.AddComponent<platform::MeshFilter>(std::move(mesh));
  return object.AddComponent<platform::MeshRenderer>(std::move(material));
}

// What the floors below the top one have in common, made once per building and shared, so those
// floors draw from the same meshes.
struct SharedMeshes {
  std::shared_ptr<platform::Mesh> window;
  std::vector<std::shared_ptr<platform::Mesh>> pieces;
};

// The mesh in `slot`, made from `mesh` by the first floor that asks; a floor of its own when not `shared`.
std::shared_ptr<platform::Mesh> MeshFor(std::shared_ptr<platform::Mesh>& slot, const platform::Mesh& mesh, bool shared) {
  if (!shared) return std::make_shared<platform::Mesh>(mesh);
  if (slot == nullptr) slot = std::make_shared<platform::Mesh>(mesh);
  return slot;
}

void BuildFloor(GameObject& floor, const BuildingLayout& layout, int number, FloorCut cut, const BuildingLook& look,
                const std::shared_ptr<platform::Material>& paint, SharedMeshes& shared) {
  const FloorPlan& plan = cut.plan;
  GameObject& holder = floor.CreateChild("Fragments");
  int index = 0;
  for (FloorFragment& fragment : cut.fragments) {
    GameObject& object = holder.CreateChild("Fragment " + std::to_string(index++));
    object.SetLocalPosition(fragment.cell.center);
    // A fragment shows only once its floor breaks; until then its piece is drawn whole, so the
    // first frames neither draw nor upload it.
    AddMesh(object, std::make_shared<platform::Mesh>(std::move(fragment.cell.mesh)), paint).SetEnabled(false);
    object.AddComponent<platform::RigidBody>(platform::RigidBodySettings{.kinematic = true});
  }

  // Every floor but the top one (which carries the roof) has the same glass and pieces.
  const bool share = number != layout.floors - 1;
  AddMesh(floor.CreateChild("Window"), MeshFor(shared.window, plan.window, share),
          layout.facade == FacadeStyle::kPunched ? look.panes : look.curtainGlass);
  shared.pieces.resize(std::max(shared.pieces.size(), plan.pieces.size()));
  for (std::size_t j = 0; j < plan.pieces.size(); ++j) {
    const FloorPiece& piece = plan.pieces[j];
    GameObject& pieceHolder = floor.CreateChild("Piece " + std::to_string(j));
    pieceHolder.SetLocalPosition(piece.box.center);
    AddMesh(pieceHolder.CreateChild("Single Mesh"), MeshFor(shared.pieces[j], piece.mesh, share), paint);
  }
}

}  // namespace

GameObject& BuildBuilding(GameObject& parent, const BuildingLayout& layout, BuildingCut cut, const BuildingLook& look) {
  GameObject& building = parent.CreateChild("Building");
  building.SetActive(false);
  building.SetPosition(layout.position);
  city::BuildingControl& control = building.AddComponent<city::BuildingControl>();
  control._Material = MakePaint("Building", layout.color);
  control._Material->texture = look.facade;
  SharedMeshes shared;
  for (int k = 0; k < layout.floors; ++k) {
    GameObject& floor = building.CreateChild("Floor " + std::to_string(k));
    floor.SetLocalPosition({0.0f, layout.floorHeight * static_cast<float>(k), 0.0f});
    floor.AddComponent<city::FloorControl>();
    BuildFloor(floor, layout, k, std::move(cut.at(static_cast<std::size_t>(k))), look, control._Material, shared);
  }
  return building;
}

}  // namespace content
