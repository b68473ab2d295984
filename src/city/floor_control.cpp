/*
 * Takes a floor from standing to falling to broken, and back. SetupToPlay must come first: it
 * records the fragments with their poses and creates the components the other methods use. While
 * the floor stands its body is kinematic and the combined fragments mesh is hidden; ActivePhysic
 * frees the body and shows that mesh, and UpdateFloor rebuilds it after losses. BreakAll turns
 * every recorded fragment loose, and ResetThis undoes it all from the recorded poses. Changes to
 * the floor's state are followed by the building's CombinerBuilding, except on reset.
 */
#include "city/floor_control.hpp"

#include "base/data.hpp"
#include "city/building_control.hpp"
#include "city/fragment_control.hpp"
#include "city/fx_control.hpp"
#include "city/floor_landing.hpp"
#include "city/tipping_stacks.hpp"
#include "platform/core/contact.hpp"
#include "platform/core/game_object.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/mesh_combiner.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "progress/tally.hpp"

namespace city {
namespace {

using platform::GameObject;

// The delay before a hit floor recombines: once per hit, not once per fragment.
constexpr double kRecombineDelay = 0.02;

// Only for objects that carry a MeshRenderer, as the holder and the fragments do.
platform::MeshRenderer& RendererOf(const GameObject& object) { return *object.GetComponent<platform::MeshRenderer>(); }

}  // namespace

GameObject* FloorControl::GetHolder() const { return GetGameObject().GetChild(0); }

// Contacts of a standing floor are ignored, so debris striking it neither raises landing dust nor
// breaks it.
void FloorControl::OnContact(const platform::Contact& contact) {
  if (!_ActivePhysics) return;
  // A tipping column lets go first, so the floor that hit lands by the same rules as any other.
  if (TippingStacks::ins != nullptr) TippingStacks::ins->Touched(*this, contact);
  if (FloorLanding::ins != nullptr) FloorLanding::ins->Landed(*this, contact);
}

// Adds components each time it runs, so a second call would double them; a reload goes through
// ResetThis instead.
void FloorControl::SetupToPlay(BuildingControl* _buildingControl, float _mass, int id) {
  GameObject& floor = GetGameObject();
  GameObject& holder = *GetHolder();
  const auto& material = _buildingControl->_Material;
  _Window = floor.GetChild(1);
  floor.SetLayer(base::layers::kFloors);
  holder.SetLayer(base::layers::kFloors);

  _BuildingControl = _buildingControl;
  _id = id;
  _DefaultPosition = floor.GetLocalPosition();

  _FragmentsMeshJoiner = &holder.AddComponent<platform::MeshCombiner>();
  _FragmentsMeshJoiner->SetMaterial(material);
  // Combined before the collider is added, which takes its shape from this mesh.
  _FragmentsMeshJoiner->Combine();
  RendererOf(holder).SetEnabled(false);

  _Fragments.clear();
  for (std::size_t i = 0; i < holder.GetChildCount(); ++i) _Fragments.push_back(holder.GetChild(i));
  _Collider = &holder.AddComponent<platform::MeshCollider>(_FragmentsMeshJoiner->GetCombinedMesh());

  // Both lists run parallel to `_Fragments`: entry k holds the pose of fragment k, and ResetThis
  // relies on that.
  _FragmentsDefaultPosition.clear();
  _FragmentsDefaultRotation.clear();
  for (GameObject* fragment : _Fragments) {
    fragment->SetActive(true);
    fragment->SetLayer(base::layers::kFragmentsIn);
    platform::MeshRenderer& renderer = RendererOf(*fragment);
    renderer.SetMaterial(material);
    renderer.SetCastShadows(false);
    renderer.SetReceiveShadows(false);
    renderer.SetEnabled(false);
    _FragmentsDefaultPosition.push_back(fragment->GetLocalPosition());
    _FragmentsDefaultRotation.push_back(fragment->GetLocalRotation());
    FragmentControl& record = fragment->AddComponent<FragmentControl>();
    record._BuildingControl = _buildingControl;
    record._FloorControl = this;
    record.status = FragmentStatus::kInFloor;
    fragment->AddComponent<platform::BoxCollider>().SetTrigger(true);
    // The rigid body is fetched, not added, so each fragment must already have one by now.
    fragment->GetComponent<platform::RigidBody>()->SetKinematic(true);
  }

  platform::RigidBodySettings body;
  body.mass = _mass;
  // Held in place until ActivePhysic lets it fall.
  body.kinematic = true;
  _Body = &floor.AddComponent<platform::RigidBody>(body);

  _SingleMeshs.clear();
  // A floor with five children gives three entries, taken from children 2, 3 and 4.
  for (std::size_t k = 2; k < floor.GetChildCount(); ++k) _SingleMeshs.push_back(floor.GetChild(k)->GetChild(0));
  RendererOf(holder).SetEnabled(false);
}

void FloorControl::ShowEffectAtMeshCentre(EffectId id) const { PlayEffectAt(id, RendererOf(*GetHolder()).GetBounds().center); }

// Expects the caller to have set `_ActivePhysics`, without which OnContact would ignore the
// landing.
void FloorControl::ActivePhysic() {
  GameObject& floor = GetGameObject();
  // The reverse of the set-up index: entry 0 goes back under child 2, entry 1 under child 3.
  for (std::size_t k = 2; k < floor.GetChildCount(); ++k) _SingleMeshs[k - 2]->SetParent(floor.GetChild(k), true);
  platform::MeshRenderer& combined = RendererOf(*GetHolder());
  combined.SetEnabled(true);
  combined.SetMaterial(_BuildingControl->_Material);
  ShowEffectAtMeshCentre(EffectId::kFloorDust);
  _Body->SetKinematic(false);
  // The fall starts from rest.
  _Body->SetVelocity(platform::Vec3(0.0f));
  // The floors above lose their support with this one, so they are released too.
  _BuildingControl->UnlockPhysicUpperFloors(_id);
  _Window->SetActive(false);
  _BuildingControl->CombinerBuilding();
}

void FloorControl::UpdateFloor() {
  GameObject& holder = *GetHolder();
  holder.SetParent(&GetGameObject(), true);
  // GetHolder finds the holder as child 0, and the piece holders are counted from child 2, so the
  // holder must return to the front after being reparented.
  holder.SetSiblingIndex(0);
  RendererOf(holder).SetEnabled(true);
  if (holder.GetChildCount() == 0) {
    // Nothing of the floor is left in place: no mesh to draw, no shape to collide with.
    _Collider->SetEnabled(false);
    holder.GetComponent<platform::MeshFilter>()->SetMesh(nullptr);
  } else {
    _FragmentsMeshJoiner->SetMaterial(_BuildingControl->_Material);
    // Until the sequence has run, the collider keeps the shape from before the hit.
    StartSequence(Delay_FragmentsMeshJoiner());
    _Collider->SetEnabled(true);
    ShowEffectAtMeshCentre(EffectId::kFloorHit);
    ShowEffectAtMeshCentre(EffectId::kHitFlash);
  }
  _BuildingControl->CombinerBuilding();
}

// Hits in quick succession each start their own sequence. Every one combines what is in place when
// it wakes, so the last to run leaves the right shape.
platform::Sequence FloorControl::Delay_FragmentsMeshJoiner() {
  co_await platform::Wait(kRecombineDelay);
  // A later hit may have taken the last fragments meanwhile: nothing left in place is no shape,
  // and the collider waits with none until a reset's recombine gives it the whole floor again.
  const bool anyInPlace = _FragmentsMeshJoiner->Combine() > 0;
  _Collider->SetMesh(anyInPlace ? _FragmentsMeshJoiner->GetCombinedMesh() : nullptr);
}

void FloorControl::BreakGlasses() { RendererOf(*GetHolder()).SetMaterial(_BuildingControl->_Material); }

// Works once until a reset: on a floor already counted as destroyed only the building is
// recombined. All recorded fragments are released, including any that left before, so the caller
// must first check that none has, as FloorLanding does by comparing the holder's child count with
// the list.
void FloorControl::BreakAll() {
  if (!_Destroyed) {
    _Destroyed = true;
    progress::Tally::FloorBrokenWhole();
    _BuildingControl->UnlockPhysicUpperFloors(_id);
    BreakGlasses();
    // With its collider off the body would drop through everything, so it is held still.
    _Body->SetKinematic(true);
    // The fragments turn solid where they stand; the floor's hull would overlap them and push them
    // apart.
    _Collider->SetEnabled(false);
    const float fragmentMass = base::Data::ins->FragmentMass;
    // The recorded list is walked, not the holder's children, which change as fragments leave.
    for (GameObject* fragment : _Fragments) {
      fragment->SetLayer(base::layers::kFragmentsOut);
      fragment->SetActive(true);
      RendererOf(*fragment).SetEnabled(true);
      fragment->GetComponent<platform::BoxCollider>()->SetTrigger(false);
      platform::RigidBody& body = *fragment->GetComponent<platform::RigidBody>();
      body.SetMass(fragmentMass);
      body.SetKinematic(false);
      body.SetConstraints(platform::BodyConstraints::kNone);
      _BuildingControl->AddFragmentNotCombiner(*fragment);
    }
    PlayEffectAt(EffectId::kFloorHit, GetHolder()->GetPosition());
    RendererOf(*GetHolder()).SetEnabled(false);
    // Comes after `_Destroyed` is set and the fragments are handed over, so the check sees this
    // floor as broken.
    _BuildingControl->CheckDestroyBuilding();
  }
  _BuildingControl->CombinerBuilding();
}

void FloorControl::ResetThis() {
  GameObject& floor = GetGameObject();
  GameObject& holder = *GetHolder();
  const auto& material = _BuildingControl->_Material;
  _Destroyed = false;
  _ActivePhysics = false;
  for (std::size_t k = 0; k < _SingleMeshs.size(); ++k) _SingleMeshs[k]->SetParent(floor.GetChild(k + 2), true);
  // Kinematic before it is moved, so the physics does not carry on the fall from the restored
  // place.
  _Body->SetKinematic(true);
  // Set-up recorded no rotation for the floor itself, so it is expected to stand unrotated in its
  // building.
  floor.SetLocalPose(_DefaultPosition, platform::kIdentity);
  // The fall hid the window; an intact floor shows it again.
  _Window->SetActive(true);
  for (std::size_t k = 0; k < _Fragments.size(); ++k) {
    GameObject& fragment = *_Fragments[k];
    fragment.GetComponent<platform::RigidBody>()->SetKinematic(true);
    // Must precede the local pose below, which was recorded relative to the holder.
    fragment.SetParent(&holder, false);
    fragment.SetActive(true);
    fragment.SetLayer(base::layers::kFragmentsIn);
    platform::MeshRenderer& renderer = RendererOf(fragment);
    renderer.SetMaterial(material);
    renderer.SetEnabled(false);
    // Back in its floor the fragment is a trigger again: a solid box inside the floor's own
    // hull would shove the floor about the moment it falls.
    fragment.GetComponent<platform::BoxCollider>()->SetTrigger(true);
    fragment.SetLocalPose(_FragmentsDefaultPosition[k], _FragmentsDefaultRotation[k]);
    FragmentControl& record = *fragment.GetComponent<FragmentControl>();
    record.status = FragmentStatus::kInFloor;
    // Clears the time left from the fragment's spell as loose debris.
    record._TimeCombine = 0.0;
  }
  _Collider->SetEnabled(true);
  platform::MeshRenderer& combined = RendererOf(holder);
  // Hidden again as after set-up; ActivePhysic shows it at the next fall.
  combined.SetEnabled(false);
  combined.SetMaterial(material);
  // The mesh and collider may still have the shape of a damaged floor, or none; with all fragments
  // back, this restores the whole one.
  StartSequence(Delay_FragmentsMeshJoiner());
}

// Stopping the sequences first keeps a waiting recombine from running on a hidden floor.
void FloorControl::InActive() {
  StopAllSequences();
  GetGameObject().SetActive(false);
}

}  // namespace city
