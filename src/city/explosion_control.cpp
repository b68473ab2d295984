/*
 * Both public calls pack their arguments into one Blast for Run, which sweeps the same shape three
 * times: over fragments in floors, over loose fragments, then over planes. Each sweep refills
 * m_hits, so its hits must be used up before the next. The first pass also gathers the floors it
 * reached in m_touched; these are released, redrawn, credited and tipped after both fragment
 * passes.
 */
#include "city/explosion_control.hpp"

#include <algorithm>

#include "base/data.hpp"
#include "city/building_control.hpp"
#include "city/camera_control.hpp"
#include "city/floor_control.hpp"
#include "city/fragment_control.hpp"
#include "city/plane_control.hpp"
#include "platform/core/world.hpp"
#include "platform/device/device.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "progress/tally.hpp"
#include "settings/setting.hpp"

namespace city {
namespace {

using platform::GameObject;

constexpr const char* kCeilingTag = "Ceiling";

}  // namespace

// The length stays 0, so the sweep covers just the sphere around `_position` and the default
// direction plays no part.
void ExplosionControl::Explode(platform::Vec3 _position, float _radius, float _force, int _trapType, bool _off) {
  Blast blast;
  blast.origin = _position;
  blast.radius = _radius;
  blast.force = _force;
  blast.trapType = _trapType;
  blast.off = _off;
  Run(blast);
}

void ExplosionControl::LazeExplosion(platform::Vec3 _origin, platform::Vec3 _direction, float _radius, float _force,
                                     int _trapType) {
  Blast blast;
  blast.origin = _origin;
  blast.direction = _direction;
  blast.length = platform::PhysicsWorld::kUnlimited;
  blast.radius = _radius;
  blast.force = _force;
  blast.trapType = _trapType;
  blast.beam = true;
  Run(blast);
}

void ExplosionControl::Run(const Blast& blast) {
  const base::Data& data = *base::Data::ins;
  Vibrate();
  m_touched.clear();
  bool hitAny = false;

  Sweep(blast, data.FragmentsInLayer);
  hitAny = hitAny || !m_hits.empty();
  for (const platform::RaycastHit& hit : m_hits) {
    GameObject& fragment = *hit.object;
    FragmentControl* record = fragment.GetComponent<FragmentControl>();
    if (record == nullptr) continue;
    // A floor that loses ten fragments is listed once, so one blast redraws and credits it once.
    if (std::find(m_touched.begin(), m_touched.end(), record->_FloorControl) == m_touched.end()) {
      m_touched.push_back(record->_FloorControl);
    }
    if (blast.beam && fragment.GetTag() == kCeilingTag) {
      fragment.SetActive(false);  // stays in its floor, hidden
    } else if (!blast.beam && DrawSwitchOff()) {
      record->_BuildingControl->AddActiveFalse(fragment);
    } else {
      MakeLoose(fragment, blast, true);
    }
  }

  Sweep(blast, data.FragmentsOutLayer);
  hitAny = hitAny || !m_hits.empty();
  for (const platform::RaycastHit& hit : m_hits) {
    GameObject& fragment = *hit.object;
    FragmentControl* record = fragment.GetComponent<FragmentControl>();
    if (record == nullptr) continue;
    // These fragments left their floors earlier, so no floor is noted as touched here.
    if (!blast.beam && blast.off && DrawSwitchOff()) {
      record->_BuildingControl->AddActiveFalse(fragment);
      continue;
    }
    MakeLoose(fragment, blast, false);
  }

  // Waits for both fragment passes, because UpdateFloor goes by the children still left in the
  // holder.
  CountTouchedFloors(blast);
  // Planes are swept afterwards, so a blast that meets nothing but a plane does not shake the
  // camera.
  if (hitAny && CameraControl::ins != nullptr) CameraControl::ins->Shake();

  Sweep(blast, data.Plane);
  HitPlanes();
}

// The cooldown has to be fully over: after a vibration at 10 s with a cooldown of 0.5 s, a blast
// at 10.5 s stays silent and one at 10.6 s vibrates.
void ExplosionControl::Vibrate() {
  const auto now = static_cast<float>(GetWorld().GetClock().GetTime());
  const bool allowed = settings::Setting::ins != nullptr && settings::Setting::ins->VibrateON();
  if (!allowed || now <= _TimeLineVibrate + _CooldownVibrate) return;
  if (auto* device = GetWorld().GetSystem<platform::Device>()) device->Vibrate();
  _TimeLineVibrate = now;
}

void ExplosionControl::Sweep(const Blast& blast, std::uint32_t mask) {
  GetWorld().GetSystem<platform::PhysicsWorld>()->SphereCastAll(blast.origin, blast.radius, blast.direction, m_hits,
                                                                blast.length, mask);
}

// The draw runs from 1 to 100, the upper bound being left out, so the ratio works as a percentage:
// 30 switches off on draws 1 to 30, 0 on none, 100 on all.
bool ExplosionControl::DrawSwitchOff() {
  return base::Data::ins->FragmentInactiveRatio >= static_cast<float>(GetWorld().GetRandom().Range(1, 101));
}

void ExplosionControl::MakeLoose(GameObject& fragment, const Blast& blast, bool fromFloor) {
  BuildingControl& building = *fragment.GetComponent<FragmentControl>()->_BuildingControl;
  if (blast.beam) fragment.SetLayer(base::layers::kFragmentsOut);
  building.AddFragmentNotCombiner(fragment);
  // Set-up turned the fragment's own renderer off; out of the floor it has to draw itself.
  if (auto* renderer = fragment.GetComponent<platform::MeshRenderer>()) renderer->SetEnabled(true);
  if (fromFloor) {
    if (auto* box = fragment.GetComponent<platform::BoxCollider>()) box->SetTrigger(false);
  }
  Push(fragment, blast);
}

void ExplosionControl::Push(GameObject& fragment, const Blast& blast) {
  platform::RigidBody& body = *fragment.GetComponent<platform::RigidBody>();
  body.SetMass(base::Data::ins->FragmentMass);
  platform::Vec3 push{0.0f};
  if (blast.beam) {
    platform::Random& random = GetWorld().GetRandom();
    // Each axis is drawn separately, so the strength varies too, up to about 1.73 times the force
    // when all three are at their limits.
    push = platform::Vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)) * blast.force;
  } else {
    // Distance does not weaken the push: a fragment at the rim gets as much as one near the
    // centre.
    push = platform::Normalize(fragment.GetPosition() - blast.origin) * blast.force;
  }
  body.AddForce(push, platform::ForceMode::kAcceleration);
}

void ExplosionControl::CountTouchedFloors(const Blast& blast) {
  m_released.clear();
  for (FloorControl* floor : m_touched) {
    // Read before it is set, so a floor enters m_released only with the blast that starts its
    // fall; one already falling is just redrawn.
    if (!floor->_ActivePhysics) {
      m_released.push_back(floor);
      floor->_ActivePhysics = true;
      floor->ActivePhysic();
    }
    floor->UpdateFloor();
    // A type of -1 must not reach the array index, and `_Destroyed` keeps a floor from being
    // credited again until ResetThis clears it.
    if (blast.trapType >= 0 && !floor->_Destroyed) {
      floor->_Destroyed = true;
      floor->_BuildingControl->_TrapType[static_cast<std::size_t>(blast.trapType)] += 1;
      progress::Tally::FloorDestroyed(blast.trapType);
    }
    floor->_BuildingControl->CheckDestroyBuilding();
  }
  TipReleasedStacks();
}

void ExplosionControl::TipReleasedStacks() {
  for (const FloorControl* floor : m_released) {
    // The lowest floor the blast touched in its building holds up the whole stack above it.
    const bool lowest = std::none_of(m_touched.begin(), m_touched.end(), [floor](const FloorControl* other) {
      return other->_BuildingControl == floor->_BuildingControl && other->_id < floor->_id;
    });
    // With floors 2, 3 and 5 of a building released together, only 2 tips its stack. The
    // comparison covers all touched floors, so a lower one that was already falling also rules out
    // a tip.
    if (lowest) TipStack(*floor, _Tip);
  }
}

void ExplosionControl::HitPlanes() {
  m_planes.clear();
  for (const platform::RaycastHit& hit : m_hits) {
    if (hit.body == nullptr) continue;
    auto* plane = hit.body->GetGameObject().GetComponent<PlaneControl>();
    if (plane != nullptr && std::find(m_planes.begin(), m_planes.end(), plane) == m_planes.end()) m_planes.push_back(plane);
  }
  // A burst plane sets its own blasts off from its sequences, later, so none of them refills the list here.
  for (PlaneControl* plane : m_planes) plane->Explosion();
}

}  // namespace city
