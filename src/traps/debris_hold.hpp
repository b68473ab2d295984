#pragma once
// Debris a trap carries on one of its objects, the carrier (a hole's swirl, a tornado's funnel).
// A caught fragment is taken over by its building as loose debris and then held: a kinematic
// child of the carrier on the captured layer, so it turns with the carrier, meets nothing and
// no sweep or blast finds it again, and moves by the velocity its trap's pull gives it (and by
// gravity, if its body feels gravity), as the body it was would move. Let go, it is loose debris
// of its building again, a body with that velocity.
//
// The held fragments are kept in one list made room for once, so carrying hundreds of them
// allocates nothing and looks nothing up.

#include <cstddef>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace platform {
class PhysicsWorld;
class RigidBody;
}  // namespace platform

namespace city {
class BuildingControl;
}

namespace traps {

/// A sphere swept from a point along a direction: the reach of a trap's pull.
struct Sweep {
  /// Where the sphere starts.
  platform::Vec3 origin{0.0f};
  /// Radius of the sphere.
  float radius = 0.0f;
  /// Unit direction of the sweep.
  platform::Vec3 direction{0.0f};
  /// Length of the sweep (PhysicsWorld::kUnlimited for no end).
  float length = 0.0f;

  /// Whether `point` lies within the swept volume.
  [[nodiscard]] bool Contains(platform::Vec3 point) const;
};

class DebrisHold {
 public:
  /// Carries on `carrier`, with room made for `capacity` fragments at once.
  void SetCarrier(platform::GameObject& carrier, std::size_t capacity);
  /// The object the held fragments hang on.
  [[nodiscard]] platform::GameObject* GetCarrier() const { return m_carrier; }
  /// Number of fragments held.
  [[nodiscard]] std::size_t GetCount() const { return m_held.size(); }
  /// Held fragment `k`.
  [[nodiscard]] platform::GameObject& GetFragment(std::size_t k) const { return *m_held[k].fragment; }
  /// Velocity of held fragment `k`.
  [[nodiscard]] platform::Vec3 GetVelocity(std::size_t k) const { return m_held[k].velocity; }

  /// Catches every loose fragment in `sweep` that is not held yet, its body's velocity changed by
  /// `pull(position, velocity)`; returns the number caught.
  template <class Pull>
  std::size_t CatchSwept(platform::PhysicsWorld& physics, const Sweep& sweep, Pull&& pull) {
    std::size_t caught = 0;
    for (const platform::RaycastHit& hit : FindLoose(physics, sweep)) {
      if (hit.object == nullptr || !TakeOver(*hit.object)) continue;
      Held& held = m_held.back();
      pull(hit.object->GetPosition(), held.velocity);
      ++caught;
    }
    return caught;
  }
  /// Changes the velocity of every held fragment that lies in `sweep` by `pull(position, velocity)`.
  template <class Pull>
  void PullInside(const Sweep& sweep, Pull&& pull) {
    for (Held& held : m_held) {
      const platform::Vec3 position = PositionOf(held);
      if (sweep.Contains(position)) pull(position, held.velocity);
    }
  }
  /// Moves every held fragment along its velocity for `dt` seconds, after `gravity` has changed
  /// the velocity of those whose bodies feel gravity.
  void Carry(float dt, platform::Vec3 gravity);
  /// Lets go of every held fragment farther than `reachX` from `centre` along X, with its velocity.
  void LetStraysGo(platform::Vec3 centre, float reachX);
  /// Lets go of held fragment `k` with its velocity, then pushed by `push` (an acceleration over
  /// the next physics step); the last held fragment takes its place in the list.
  void Release(std::size_t k, platform::Vec3 push);
  /// Lets go of every held fragment, each pushed away from `centre` by `push` (an acceleration
  /// over the next physics step; 0 lets them drop with their velocity).
  void ReleaseAll(platform::Vec3 centre, float push);

 private:
  struct Held {
    platform::GameObject* fragment;
    platform::RigidBody* body;
    city::BuildingControl* building;
    platform::Vec3 velocity;
  };

  /// The loose fragments the sweep meets, into the hold's own buffer.
  const std::vector<platform::RaycastHit>& FindLoose(platform::PhysicsWorld& physics, const Sweep& sweep);
  /// Holds `fragment` with its body's velocity; false when it is no fragment of a building or
  /// is held already.
  bool TakeOver(platform::GameObject& fragment);
  [[nodiscard]] static platform::Vec3 PositionOf(const Held& held) { return held.fragment->GetPosition(); }

  platform::GameObject* m_carrier = nullptr;
  std::vector<Held> m_held;
  std::vector<platform::RaycastHit> m_hits;
};

}  // namespace traps
