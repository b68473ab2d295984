#include "content/scenes/plane_builder.hpp"

#include <array>
#include <memory>

#include "city/plane_control.hpp"
#include "content/box_mesh.hpp"
#include "content/paint.hpp"
#include "platform/core/game_object.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace content {
namespace {

using platform::Bounds;
using platform::GameObject;
using platform::Vec3;

// Layer of the pieces while the plane is whole: they meet nothing.
constexpr int kPiecesLayer = 26;

struct Part {
  const char* name;
  Bounds box;  // in the plane's space
};
// Nose along +X, wings along Z.
constexpr std::array<Part, 7> kParts = {{
    {"Nose", {{3.0f, 0.0f, 0.0f}, {1.5f, 0.55f, 0.55f}}},
    {"Cabin", {{0.0f, 0.0f, 0.0f}, {1.5f, 0.6f, 0.6f}}},
    {"Tail Cone", {{-3.0f, 0.1f, 0.0f}, {1.5f, 0.45f, 0.45f}}},
    {"Left Wing", {{0.3f, -0.2f, 2.6f}, {0.9f, 0.12f, 2.0f}}},
    {"Right Wing", {{0.3f, -0.2f, -2.6f}, {0.9f, 0.12f, 2.0f}}},
    {"Fin", {{-3.9f, 1.2f, 0.0f}, {0.6f, 0.8f, 0.08f}}},
    {"Tailplane", {{-3.9f, 0.3f, 0.0f}, {0.5f, 0.08f, 1.4f}}},
}};

std::shared_ptr<platform::Mesh> BoxMesh(const Bounds& box) {
  auto mesh = std::make_shared<platform::Mesh>();
  AppendBox(*mesh, box);
  mesh->MarkChanged();
  return mesh;
}

}  // namespace

GameObject& BuildPlane(GameObject& parent, const PlaneSettings& settings, float physicsStep) {
  GameObject& plane = parent.CreateChild("Plane");
  plane.SetLayer(kPlaneLayer);
  const auto paint = MakePaint("Plane", {0.93f, 0.94f, 0.96f});
  GameObject& pieces = plane.CreateChild("Pieces");
  auto whole = std::make_shared<platform::Mesh>();
  for (const Part& part : kParts) {
    GameObject& piece = pieces.CreateChild(part.name);
    piece.SetLayer(kPiecesLayer);
    piece.SetLocalPosition(part.box.center);
    piece.AddComponent<platform::MeshFilter>(BoxMesh({Vec3(0.0f), part.box.extents}));
    piece.AddComponent<platform::MeshRenderer>(paint);
    piece.AddComponent<platform::BoxCollider>(part.box.Size());
    AppendBox(*whole, part.box);
  }
  whole->MarkChanged();
  GameObject& model = pieces.CreateChild("Model");
  model.SetLayer(kPlaneLayer);
  model.AddComponent<platform::MeshFilter>(whole);
  model.AddComponent<platform::MeshRenderer>(paint);
  model.AddComponent<platform::BoxCollider>(whole->GetBounds().Size(), whole->GetBounds().center);

  // It flies level at the speed of its launch: no gravity, no drag, turned only by its own code.
  platform::RigidBodySettings body;
  body.drag = 0.0f;
  body.angularDrag = 0.0f;
  body.useGravity = false;
  body.constraints = platform::BodyConstraints::kFreezeRotation;
  city::PlaneControl& control = plane.AddComponent<city::PlaneControl>();
  control._Rig = &plane.AddComponent<platform::RigidBody>(body);
  // The launch push is an acceleration over one physics step.
  control._MoveSpeed = settings.speed / physicsStep;
  control._ExplodeRadius = settings.explodeRadius;
  control._ExplodeForce = settings.explodeForce;
  control._AngleLeanLimit = settings.leanLimit;
  control._LeanSpeed = settings.leanSpeed;
  control._LeanRate = settings.leanRate;
  // Out of the sky (and of the physics) until the map control launches it.
  plane.SetActive(false);
  return plane;
}

}  // namespace content
