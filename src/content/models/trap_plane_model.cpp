/*
 * Turns the solids of TrapPlaneShapes into an object that can be drawn whole or in pieces. One
 * pass over the shapes builds the separate pieces and also gathers their solids and boxes, from
 * which the single whole model is then made. The rigid body sits on the root, above both.
 */
#include "content/models/trap_plane_model.hpp"

#include <vector>

#include "content/models/model_effects.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {

using platform::GameObject;

GameObject& BuildTrapPlane(GameObject& parent, TrapPlaneKind kind) {
  GameObject& plane = parent.CreateChild(kind == TrapPlaneKind::kBomber ? "Bomber" : "Plane");
  plane.SetLayer(kTrapPlaneLayer);
  const PlaneShapes shapes = TrapPlaneShapes(kind);
  GameObject& holder = plane.CreateChild("Pieces");
  std::vector<Solid> whole;
  std::vector<platform::Bounds> boxes;
  for (const PlanePiece& part : shapes.pieces) {
    // Each piece stands at its own middle, so the burst has somewhere to push it from.
    const platform::Bounds box = MergeSolids(part.solids)->GetBounds();
    // The same centre serves as the piece's position, so its box collider needs no offset.
    GameObject& piece = AddSolids(holder, part.name, part.solids, box.center);
    piece.SetLayer(kTrapPlanePiecesLayer);
    piece.AddComponent<platform::BoxCollider>(box.Size());
    whole.insert(whole.end(), part.solids.begin(), part.solids.end());
    boxes.push_back(box);
  }
  // Added after the loop because it needs the solids of all the pieces, and because the whole
  // model must be the holder's last child.
  GameObject& model = AddSolids(holder, "Model", whole);
  model.SetLayer(kTrapPlaneLayer);
  // The model is not moved to a piece's middle, so here each box carries its centre as an offset.
  for (const platform::Bounds& box : boxes) model.AddComponent<platform::BoxCollider>(box.Size(), box.center);
  for (const platform::Vec3& exhaust : shapes.exhausts) {
    GameObject& glow = model.CreateChild("Exhaust");
    glow.SetLocalPosition(exhaust);
    glow.AddComponent<platform::ParticleEffect>(NozzleFlame(1.5f));
  }

  // It flies where its launch sends it: no gravity, no drag, turned only by its trap.
  platform::RigidBodySettings body;
  body.mass = 40.0f;
  body.drag = 0.0f;
  body.angularDrag = 0.0f;
  body.useGravity = false;
  body.constraints = platform::BodyConstraints::kFreezeRotation;
  plane.AddComponent<platform::RigidBody>(body);
  plane.SetActive(false);
  return plane;
}

}  // namespace content
