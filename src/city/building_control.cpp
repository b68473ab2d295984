/*
 * Runs one building from setup through destruction to reload. SetupALL collects the floors and
 * creates the holders, so it must come before the other play methods. From then on a repeating
 * pass sorts debris by parent: moving pieces sit in one holder, resting pieces in another that is
 * drawn as a single mesh, and lost pieces in a third, switched off. Once all floors are destroyed,
 * CheckDestroyBuilding credits a trap family and lights a timed fire. Reload resets the floors and
 * starts the pass again.
 */
#include "city/building_control.hpp"

#include <algorithm>
#include <optional>

#include "base/data.hpp"
#include "city/fire_spot.hpp"
#include "city/floor_control.hpp"
#include "city/fragment_control.hpp"
#include "city/fx_control.hpp"
#include "city/ground_below.hpp"
#include "city/restart_effect.hpp"
#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/mesh_combiner.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_effect.hpp"
#include "progress/tally.hpp"

namespace city {
namespace {

using platform::GameObject;

// Debris below this height has left the map.
constexpr float kLostHeight = -1.0f;
// How long a dying fire smoulders after it stops burning.
constexpr double kFireDieDown = 1.5;
// Seconds Reload leaves between resetting the floors and asking for the combined building mesh.
constexpr double kCombineDelay = 0.02;

platform::MeshRenderer* RendererOf(const GameObject& object) { return object.GetComponent<platform::MeshRenderer>(); }

// Reaches the effect on fx itself and on its direct children, no deeper; objects without an effect
// are passed over.
void SetFireLooping(GameObject& fx, bool looping) {
  if (auto* effect = fx.GetComponent<platform::ParticleEffect>()) effect->SetLooping(looping);
  // Every layer: the smoke over the flames and the glow they cast.
  for (std::size_t k = 0; k < fx.GetChildCount(); ++k) {
    if (auto* effect = fx.GetChild(k)->GetComponent<platform::ParticleEffect>()) effect->SetLooping(looping);
  }
}

}  // namespace

// The children are counted before any holder is created, because the holders become children of
// the building too. Each child present at this point must carry a FloorControl. The list is filled
// in a loop of its own, so it is complete by the time the first floor is set up.
void BuildingControl::SetupALL() {
  GameObject& building = GetGameObject();
  const base::Data& data = *base::Data::ins;
  _TrapType.fill(0);
  _FloorControl.clear();
  const std::size_t floors = building.GetChildCount();
  for (std::size_t k = 0; k < floors; ++k) _FloorControl.push_back(building.GetChild(k)->GetComponent<FloorControl>());
  for (std::size_t k = 0; k < floors; ++k) {
    _FloorControl[k]->GetGameObject().SetLayer(base::layers::kFloors);
    // Lower floors are heavier: with 5 floors and a FloorMass of 10, floor 0 gets 50 and floor 4
    // gets 10.
    _FloorControl[k]->SetupToPlay(this, data.FloorMass * static_cast<float>(floors - k), static_cast<int>(k));
  }

  m_meshOfBuilding = &building.CreateChild("Mesh of Building");
  // The single meshes must be under the holder before Combine runs below, since it merges what it
  // finds there.
  GatherSingleMeshes();
  _MeshJoiner = &m_meshOfBuilding->AddComponent<platform::MeshCombiner>();
  _MeshJoiner->SetMaterial(_Material);
  _MeshJoiner->SetDisableChildRenderers(true);
  _MeshJoiner->Combine();

  _FragmnetsActiveFalse = &building.CreateChild("Fragments Active False");
  _FragmentsNotCombinerParent = &building.CreateChild("Fragments Not Combiner");
  _FragmentsNeedCombinerParent = &building.CreateChild("Fragmnets Need Combiner").AddComponent<platform::MeshCombiner>();
  _FragmentsNeedCombinerParent->SetDisableChildRenderers(true);
  _FragmentsNeedCombinerParent->SetMaterial(_Material);
  StartSequence(FragmentsProcess());
}

// Takes the first child of each floor child from index 2 on, and skips pieces that have none. Only
// grandchildren move, so the floor's own child count holds steady during the loop.
void BuildingControl::GatherSingleMeshes() {
  for (FloorControl* floor : _FloorControl) {
    GameObject& object = floor->GetGameObject();
    for (std::size_t j = 2; j < object.GetChildCount(); ++j) {
      if (GameObject* single = object.GetChild(j)->GetChild(0)) single->SetParent(m_meshOfBuilding, true);
    }
  }
}

// --- Debris -------------------------------------------------------------------------------------

platform::Sequence BuildingControl::FragmentsProcess() {
  // Each round starts the next as a new sequence, so the rate is read afresh every time. Loose
  // pieces are sorted before resting ones, which lets a piece that has just settled enter the
  // combined mesh in the same round.
  co_await platform::Wait(base::Data::ins->FragmentsProcessingRate);
  SortLooseFragments();
  SortRestingFragments();
  HideFallenFloors();
  StartSequence(FragmentsProcess());
}

// Returns false and leaves distance untouched when there is no ground below. The callers then keep
// the fragment in the holder it is in.
bool BuildingControl::DistanceBelow(const GameObject& fragment, float& distance) const {
  const std::optional<platform::Vec3> ground = GroundBelow(GetWorld(), fragment.GetPosition());
  if (!ground) return false;
  distance = glm::distance(fragment.GetPosition(), *ground);
  return true;
}

void BuildingControl::SortLooseFragments() {
  const base::Data& data = *base::Data::ins;
  const double now = GetWorld().GetClock().GetTime();
  // Sorting moves fragments to other holders, which would shift the child indices, so the loop
  // walks a copy of the list.
  std::vector<GameObject*> snapshot;
  for (std::size_t i = 0; i < _FragmentsNotCombinerParent->GetChildCount(); ++i) {
    snapshot.push_back(_FragmentsNotCombinerParent->GetChild(i));
  }
  for (GameObject* fragment : snapshot) {
    if (!fragment->IsActiveInHierarchy()) continue;
    if (fragment->GetPosition().y < kLostHeight) {
      AddActiveFalse(*fragment);
      continue;
    }
    FragmentControl& record = *fragment->GetComponent<FragmentControl>();
    if (glm::length(fragment->GetComponent<platform::RigidBody>()->GetVelocity()) > data.MagnitudeLevel) {
      record._TimeCombine = 0.0;
      continue;
    }
    // Zero means not yet seen at rest. With a required rest of 2 seconds, a piece first seen slow
    // at 10.0 is stamped, and the first pass at 12.0 or later may move it; any faster reading in
    // between sets it back to zero.
    if (record._TimeCombine == 0.0) {
      record._TimeCombine = now;
      continue;
    }
    float distance = 0.0f;
    if (now >= record._TimeCombine + data.CountTimeToCombineFragment && DistanceBelow(*fragment, distance) &&
        distance < data.HeighCheckToCombineFragment) {
      AddFragmnetNeedCombiner(*fragment);
    }
  }
}

void BuildingControl::SortRestingFragments() {
  const base::Data& data = *base::Data::ins;
  GameObject& resting = _FragmentsNeedCombinerParent->GetGameObject();
  auto* filter = resting.GetComponent<platform::MeshFilter>();
  // With nothing at rest the mesh is cleared, or the last combined debris would stay on screen.
  if (resting.GetChildCount() == 0) {
    if (filter != nullptr) filter->SetMesh(nullptr);
    return;
  }
  std::vector<GameObject*> snapshot;
  for (std::size_t i = 0; i < resting.GetChildCount(); ++i) snapshot.push_back(resting.GetChild(i));
  for (GameObject* fragment : snapshot) {
    if (!fragment->IsActiveInHierarchy()) continue;
    FragmentControl& record = *fragment->GetComponent<FragmentControl>();
    if (fragment->GetPosition().y < kLostHeight) {
      AddActiveFalse(*fragment);
      record._TimeCombine = 0.0;
      continue;
    }
    float distance = 0.0f;
    if (!DistanceBelow(*fragment, distance)) continue;
    // A distance exactly at the limit changes nothing in either pass: with a limit of 0.5, a loose
    // piece joins at 0.49 and a resting one leaves at 0.51.
    const bool lostSupport = distance > data.HeighCheckToCombineFragment;
    const bool knocked = glm::length(fragment->GetComponent<platform::RigidBody>()->GetVelocity()) > data.MagnitudeLevel;
    if (lostSupport || knocked) AddFragmentNotCombiner(*fragment);
  }
  if (filter != nullptr) filter->SetMesh(nullptr);
  // Combined only after the sorting, so pieces that left the holder are not drawn twice.
  _FragmentsNeedCombinerParent->Combine();
}

void BuildingControl::HideFallenFloors() {
  const float cutOff = base::Data::ins->FloorOffHeigh;
  for (FloorControl* floor : _FloorControl) {
    GameObject& object = floor->GetGameObject();
    if (object.IsActiveSelf() && object.GetPosition().y < cutOff) object.SetActive(false);
  }
}

// --- Moving fragments -------------------------------------------------------------------------

void BuildingControl::AddActiveFalse(GameObject& _fragment) {
  _fragment.SetActive(false);
  _fragment.SetParent(_FragmnetsActiveFalse, true);
  _fragment.SetLayer(base::layers::kFragmentsOut);
}

// Undoes AddFragmnetNeedCombiner: the piece draws itself again and is no longer static. Its rest
// timer restarts from zero, so it must lie still for the full time before joining again.
void BuildingControl::AddFragmentNotCombiner(GameObject& _fragment) {
  _fragment.SetParent(_FragmentsNotCombinerParent, true);
  _fragment.SetLayer(base::layers::kFragmentsOut);
  _fragment.SetStatic(false);
  _fragment.GetComponent<platform::RigidBody>()->SetKinematic(false);
  if (platform::MeshRenderer* renderer = RendererOf(_fragment)) {
    renderer->SetEnabled(true);
    renderer->SetCastShadows(false);
    renderer->SetReceiveShadows(false);
  }
  FragmentControl& record = *_fragment.GetComponent<FragmentControl>();
  record.status = FragmentStatus::kLoose;
  record._TimeCombine = 0.0;
}

// The piece's own renderer goes off because the combined mesh shows it. Its body is not made
// kinematic here, and the resting pass goes on reading its velocity to notice a knock.
void BuildingControl::AddFragmnetNeedCombiner(GameObject& _fragment) {
  _fragment.SetParent(&_FragmentsNeedCombinerParent->GetGameObject(), true);
  _fragment.SetLayer(base::layers::kFragmentsOut);
  _fragment.SetStatic(true);
  if (platform::MeshRenderer* renderer = RendererOf(_fragment)) renderer->SetEnabled(false);
  _fragment.GetComponent<FragmentControl>()->status = FragmentStatus::kAtRest;
}

void BuildingControl::AddOther(GameObject& _fragment) { _fragment.SetStatic(false); }

// --- Floors and the building as a whole -----------------------------------------------------------

void BuildingControl::UnlockPhysicUpperFloors(int _id) {
  for (std::size_t k = 0; k < _FloorControl.size(); ++k) {
    FloorControl& floor = *_FloorControl[k];
    // Floors at or below _id are left alone: with 5 floors and _id 2, floors 3 and 4 are released.
    // The flag keeps a floor from being released twice.
    if (static_cast<int>(k) > _id && !floor._ActivePhysics) {
      floor._ActivePhysics = true;
      floor.ActivePhysic();
    }
  }
}

void BuildingControl::CombinerBuilding() { _MeshJoiner->CombineAtFrameEnd(); }

void BuildingControl::CheckDestroyBuilding() {
  if (_Destroyed) return;
  if (std::any_of(_FloorControl.begin(), _FloorControl.end(), [](const FloorControl* f) { return !f->_Destroyed; })) return;
  _Destroyed = true;

  // The family with the most floors takes the credit; ties go to the lower family.
  int best = -1;
  // For counts of 0, 3, 3 the second family is taken first and the third does not beat it, so best
  // stays 1. With no counts above zero it stays -1 and nobody is credited.
  for (int t = 0; t < kTrapFamilies; ++t) {
    if (_TrapType[static_cast<std::size_t>(t)] > 0 && (best < 0 || _TrapType[static_cast<std::size_t>(t)] > _TrapType[static_cast<std::size_t>(best)])) best = t;
  }
  if (best >= 0) progress::Tally::BuildingDestroyed(best);

  GameObject* fx = FxControl::ins != nullptr ? FxControl::ins->GetFX(EffectId::kBuildingFire) : nullptr;
  // The fire is optional: by now the building is already marked and credited.
  if (fx == nullptr) return;
  const base::Data& data = *base::Data::ins;
  platform::Random& random = GetWorld().GetRandom();
  fx->SetLocalScale(platform::Vec3(random.Range(data.FireFxScale[0], data.FireFxScale[1])));
  // FireFxOff leaves looping off, so an effect used before needs it turned on again.
  SetFireLooping(*fx, true);
  RestartEffectAt(*fx, FireSpot(*this, random));
  StartSequence(FireFxOff(fx));
}

// The fire burns for a random time, then stops looping but stays active while it dies down. A 10
// second burn is switched off at 11.5.
platform::Sequence BuildingControl::FireFxOff(GameObject* fx) {
  const base::Data& data = *base::Data::ins;
  co_await platform::Wait(GetWorld().GetRandom().Range(data.FireFxTime[0], data.FireFxTime[1]));
  SetFireLooping(*fx, false);
  co_await platform::Wait(kFireDieDown);
  fx->SetActive(false);
}

void BuildingControl::DestroyRandomFloor(int _type) {
  std::vector<FloorControl*> standing;
  for (FloorControl* floor : _FloorControl) {
    if (!floor->_Destroyed) standing.push_back(floor);
  }
  if (!standing.empty()) {
    // Range must leave out its upper end here: with 3 floors standing, the index may be 0 to 2.
    standing[static_cast<std::size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(standing.size())))]->BreakAll();
  }
  _TrapType[static_cast<std::size_t>(_type)] += 1;
}

// Old sequences stop first, so that two debris passes never run side by side. The single meshes
// are gathered after the floor resets, because they are looked for under the floors again.
void BuildingControl::Reload() {
  StopAllSequences();
  for (FloorControl* floor : _FloorControl) {
    floor->GetGameObject().SetActive(true);
    floor->ResetThis();
  }
  GatherSingleMeshes();
  _TrapType.fill(0);
  _Destroyed = false;
  // The rest mesh would otherwise show the old debris until the next debris pass.
  if (auto* filter = _FragmentsNeedCombinerParent->GetGameObject().GetComponent<platform::MeshFilter>()) filter->SetMesh(nullptr);
  StartSequence(FragmentsProcess());
  StartSequence(DelayCombine());
}

platform::Sequence BuildingControl::DelayCombine() {
  co_await platform::Wait(kCombineDelay);
  CombinerBuilding();
}

// Keeps the first three children and stacks copies of the third, spaced by its height above the
// second. With those at 3 and 6, the copies stand at 9, 12 and so on.
void BuildingControl::CreateFloors() {
  GameObject& building = GetGameObject();
  while (building.GetChildCount() > 3) GetWorld().Destroy(*building.GetChild(building.GetChildCount() - 1));
  GameObject* model = building.GetChild(2);
  GameObject* below = building.GetChild(1);
  if (model == nullptr || below == nullptr) return;
  const float height = model->GetPosition().y - below->GetPosition().y;
  for (int j = 1; j <= _FloorsCreateAmount; ++j) {
    GameObject& copy = GetWorld().Instantiate(*model, &building);
    copy.SetPosition(model->GetPosition() + platform::Vec3(0.0f, height * static_cast<float>(j), 0.0f));
  }
  GetWorld().GetActiveScene().CreateObject("Destroy This And Save Game");
}

}  // namespace city
