#include "content/scenes/building_builder.hpp"

#include <string>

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

void AddMesh(GameObject& object, std::shared_ptr<platform::Mesh> mesh, std::shared_ptr<platform::Material> material) {
  object.AddComponent<platform::MeshFilter>(std::move(mesh));
  object.AddComponent<platform::MeshRenderer>(std::move(material));
}

void BuildFloor(GameObject& floor, const BuildingLayout& layout, int number, const BuildingLook& look,
                const std::shared_ptr<platform::Material>& paint, std::shared_ptr<platform::Mesh>& window) {
  const FloorPlan plan = PlanFloor(layout, number, look.floors);

  GameObject& holder = floor.CreateChild("Fragments");
  int index = 0;
  for (FloorFragment& fragment : FractureFloor(plan, FloorSeed(layout, number))) {
    GameObject& object = holder.CreateChild("Fragment " + std::to_string(index++));
    object.SetLocalPosition(fragment.cell.center);
    AddMesh(object, std::make_shared<platform::Mesh>(std::move(fragment.cell.mesh)), paint);
    object.AddComponent<platform::RigidBody>(platform::RigidBodySettings{.kinematic = true});
  }

  // Every floor but the top one has the same glass, so they share one mesh and draw together.
  const bool top = number == layout.floors - 1;
  std::shared_ptr<platform::Mesh> glass = top || window == nullptr ? std::make_shared<platform::Mesh>(plan.window) : window;
  if (!top) window = glass;
  AddMesh(floor.CreateChild("Window"), std::move(glass),
          layout.facade == FacadeStyle::kPunched ? look.panes : look.curtainGlass);

  for (std::size_t j = 0; j < plan.pieces.size(); ++j) {
    const FloorPiece& piece = plan.pieces[j];
    GameObject& pieceHolder = floor.CreateChild("Piece " + std::to_string(j));
    pieceHolder.SetLocalPosition(piece.box.center);
    AddMesh(pieceHolder.CreateChild("Single Mesh"), std::make_shared<platform::Mesh>(piece.mesh), paint);
  }
}

}  // namespace

GameObject& BuildBuilding(GameObject& parent, const BuildingLayout& layout, const BuildingLook& look) {
  GameObject& building = parent.CreateChild("Building");
  building.SetPosition(layout.position);
  city::BuildingControl& control = building.AddComponent<city::BuildingControl>();
  control._Material = MakePaint("Building", layout.color);
  control._Material->texture = look.facade;
  std::shared_ptr<platform::Mesh> window;
  for (int k = 0; k < layout.floors; ++k) {
    GameObject& floor = building.CreateChild("Floor " + std::to_string(k));
    floor.SetLocalPosition({0.0f, layout.floorHeight * static_cast<float>(k), 0.0f});
    floor.AddComponent<city::FloorControl>();
    BuildFloor(floor, layout, k, look, control._Material, window);
  }
  return building;
}

}  // namespace content
