/*
 * Keeps a pool of planes and sends a free one from near the camera toward a target, either the
 * tapped point or a random point ahead of this object. Start-up finds the camera's anchor, fills
 * the pool, sets up each plane and then launches one by itself. Both kinds of launch first ask for
 * a free plane, then draw a start and fly. Once launched, a plane runs its own course and becomes
 * available again when it is hidden and whole.
 */
#include "traps/plane_crash.hpp"

#include "city/pool.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "traps/launch_point.hpp"
#include "traps/plane_trap.hpp"
#include "traps/tuning.hpp"

namespace traps {
namespace {

using platform::GameObject;

// The home-screen crash aims up to this far to either side of the plane crash object...
constexpr float kHomeSideways = 7.0f;
// ...and this far ahead of it.
constexpr std::array<float, 2> kHomeAhead{2.0f, 5.0f};

}  // namespace

void PlaneCrash::RemapReferences(const platform::CopyMap& map) {
  for (PlaneTrap*& plane : _Planes) map.Remap(plane);
}

void PlaneCrash::Tune(Tuning& tuning) {
  tuning.Span("LimitX", _LimitX, -100.0f, 100.0f);
  tuning.Span("LimitY", _LimitY, -100.0f, 100.0f);
  tuning.Sound("FlyAudio", _FlyAudio);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
}

void PlaneCrash::OnStart() {
  TrapFrame::OnStart();
  m_anchor = CameraAnchor(_Camera);
  // An empty list has no entry 0 to copy, and its size minus one would wrap round to a huge count.
  if (!_Planes.empty()) {
    city::Pool<PlaneTrap> pool;
    pool.Adopt(*_Planes[0]);
    // The adopted plane fills one place, so a list of 5 asks for 4 copies.
    pool.Fill(GetWorld(), _Planes[0]->GetGameObject(), &GetGameObject(), _Planes.size() - 1);
    _Planes = pool.GetCopies();
  }
  // Set-up gives each plane the body that its launch and its reset use, so it must come before the
  // home launch below.
  for (PlaneTrap* plane : _Planes) plane->SetupALL();
  ActiveRandomInHome();
}

void PlaneCrash::OnReset() {
  for (PlaneTrap* plane : _Planes) plane->ResetALL();
}

bool PlaneCrash::Launch(const platform::RaycastHit& hit) {
  if (PlaneTrap* plane = FreePlane()) {
    const platform::Vec3 start = DrawStart();
    Fly(*plane, start, hit.point);
  }
  return true;
}

void PlaneCrash::ActiveRandomInHome() {
  PlaneTrap* plane = FreePlane();
  if (plane == nullptr) return;
  const platform::Vec3 start = DrawStart();
  platform::Random& random = GetWorld().GetRandom();
  const float sideways = random.Range(-kHomeSideways, kHomeSideways);
  const float ahead = random.Range(kHomeAhead[0], kHomeAhead[1]);
  // The target keeps this object's height, and ahead means along world z, whichever way the object
  // faces.
  Fly(*plane, start, GetGameObject().GetPosition() + platform::Vec3(sideways, 0.0f, ahead));
}

PlaneTrap* PlaneCrash::FreePlane() const {
  // This check also guards DrawStart, which uses the anchor untested: both launches stop here
  // before they draw a start.
  if (m_anchor == nullptr) return nullptr;  // not started yet, or no camera
  for (PlaneTrap* plane : _Planes) {
    // A burst plane stays marked as destroyed until it is put back together, so being hidden is
    // not enough to be picked.
    if (!plane->GetGameObject().IsActiveSelf() && !plane->_Destroyed) return plane;
  }
  return nullptr;
}

platform::Vec3 PlaneCrash::DrawStart() {
  platform::Random& random = GetWorld().GetRandom();
  const float x = random.Range(_LimitX[0], _LimitX[1]);
  const float y = random.Range(_LimitY[0], _LimitY[1]);
  // Only x and y vary: an anchor at (10, 50, -30) with draws of -4 and 2 gives (6, 52, -30).
  return m_anchor->GetPosition() + platform::Vec3(x, y, 0.0f);
}

void PlaneCrash::Fly(PlaneTrap& plane, platform::Vec3 start, platform::Vec3 target) const {
  plane.GetGameObject().SetActive(true);
  plane.StartMove(start, target, _FlyAudio, _ForceShoot);
}

bool PlaneCrash::CheckPlaneActive() const {
  for (const PlaneTrap* plane : _Planes) {
    if (plane->GetGameObject().IsActiveSelf()) return true;
  }
  return false;
}

}  // namespace traps
