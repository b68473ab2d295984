/*
 * Lets a user look round one map with a free camera and set off explosions in it. The map is
 * loaded at the start; after that each frame first moves the rig by the keys, then turns it by
 * dragging, and a click or the B key casts a ray from the pointer into the city. A press, its drag
 * and its release are told apart by state kept between frames.
 */
#include "content/scenes/map_viewer.hpp"

#include <algorithm>

#include "base/data.hpp"
#include "city/explosion_control.hpp"
#include "city/map_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"

namespace content {
namespace {

using platform::Key;
using platform::Vec3;

constexpr float kPitchLimit = 85.0f;

// Either key of a pair counts once, and opposite keys cancel: D with the right arrow gives 1, D
// with A gives 0.
float Axis(const platform::Input& input, Key plus, Key plusToo, Key minus, Key minusToo) {
  const bool up = input.GetKey(plus) || input.GetKey(plusToo);
  const bool down = input.GetKey(minus) || input.GetKey(minusToo);
  return static_cast<float>(up) - static_cast<float>(down);
}

}  // namespace

void MapViewer::RemapReferences(const platform::CopyMap& map) { map.Remap(_Rig); }

void MapViewer::OnStart() {
  // The camera frames the map when it is loaded.
  city::MapControl::ins->LoadMap(_Map);
}

void MapViewer::OnUpdate() {
  auto* input = GetWorld().GetSystem<platform::Input>();
  // Fly and Turn use the input and the rig unchecked, so they rely on this test.
  if (input == nullptr || _Rig == nullptr) return;
  Fly(GetWorld().GetClock().GetDeltaTime());
  Turn();
  if (input->GetKeyDown(Key::kB)) BlastAt(input->GetPointerPosition());
}

void MapViewer::Fly(float dt) {
  const platform::Input& input = *GetWorld().GetSystem<platform::Input>();
  const Vec3 move{Axis(input, Key::kD, Key::kRight, Key::kA, Key::kLeft), Axis(input, Key::kE, Key::kE, Key::kQ, Key::kQ),
                  Axis(input, Key::kW, Key::kUp, Key::kS, Key::kDown)};
  // A zero vector has no direction, and normalizing it would put NaN into the rig's position.
  if (move == Vec3(0.0f)) return;
  // Normalizing keeps diagonal flight at the same speed: W with D would otherwise be about 1.41
  // times as fast.
  _Rig->Translate(platform::Normalize(move) * _FlySpeed * dt);
}

void MapViewer::Turn() {
  const platform::Input& input = *GetWorld().GetSystem<platform::Input>();
  const platform::Vec2 pointer = input.GetPointerPosition();
  if (input.GetPointerDown()) {
    m_pressedAt = m_lastPointer = pointer;
    m_dragging = false;
    // A drag turns from wherever the rig looks now: the map's framing or the last flight.
    const Vec3 euler = _Rig->GetEuler();
    m_yaw = euler.y;
    // The clamp in the drag expects a pitch around zero; an unwrapped 350 would be cut to 85.
    m_pitch = platform::WrapDegrees(euler.x);
    return;
  }
  if (input.GetPointerHeld()) {
    // Measured from the press point, and it stays set until the release, so dragging back to the
    // start does not become a click.
    if (glm::distance(pointer, m_pressedAt) > _ClickSlop) m_dragging = true;
    if (m_dragging) {
      // Screen y grows upward: dragging up looks up.
      const platform::Vec2 delta = pointer - m_lastPointer;
      m_yaw += delta.x * _TurnPerPixel;
      m_pitch = std::clamp(m_pitch - delta.y * _TurnPerPixel, -kPitchLimit, kPitchLimit);
      _Rig->SetEuler({m_pitch, m_yaw, 0.0f});
    }
    // Kept up to date even below the slop, so the view does not jump by the whole distance when
    // the drag begins.
    m_lastPointer = pointer;
    return;
  }
  if (input.GetPointerUp() && !m_dragging) BlastAt(pointer);
  m_dragging = false;
}

// Returns false, with no explosion, when there is no main camera or physics or the ray meets
// nothing on the layers that can be hit.
bool MapViewer::BlastAt(platform::Vec2 pointer) {
  platform::World& world = GetWorld();
  platform::Camera* camera = platform::Camera::GetMain(world);
  auto* physics = world.GetSystem<platform::PhysicsWorld>();
  if (camera == nullptr || physics == nullptr) return false;
  const platform::Ray ray = camera->ScreenPointToRay(pointer);
  platform::RaycastHit hit;
  if (!physics->Raycast(ray.origin, ray.direction, hit, platform::PhysicsWorld::kUnlimited, base::Data::ins->LayerCanHit)) {
    return false;
  }
  city::ExplosionControl::ins->Explode(hit.point, _BlastRadius, _BlastForce, _BlastFamily, true);
  return true;
}

}  // namespace content
