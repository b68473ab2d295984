#pragma once
// The one damage routine of the game. Every trap, monster, plane and car that hurts the city
// calls it with a point (or a beam), a radius and a force: it knocks fragments out of their
// floors or pushes loose debris further, makes the touched floors fall and redraw, credits
// destroyed floors to the trap family that did it, checks whole buildings, shakes the camera,
// vibrates the phone and blows up ambient planes caught in the blast.

#include <vector>

#include "base/controller.hpp"
#include "city/stack_tip.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace platform {
class GameObject;
}

namespace city {

class FloorControl;
class PlaneControl;

class ExplosionControl final : public base::Controller<ExplosionControl> {
 public:
  /// Smallest time between two vibrations, seconds.
  float _CooldownVibrate = 0.0f;
  /// Game time of the last vibration.
  float _TimeLineVibrate = 0.0f;
  /// How the floors a blast sets falling tip toward the side their lowest floor lost.
  StackTip _Tip;

  /// A spherical blast at `_position`; `_trapType` 0 to 4 credits a family, -1 counts nothing;
  /// with `_off` loose debris in reach may be switched off too.
  void Explode(platform::Vec3 _position, float _radius, float _force, int _trapType, bool _off);
  /// A beam: everything along an endless thick ray from `_origin` in `_direction`.
  void LazeExplosion(platform::Vec3 _origin, platform::Vec3 _direction, float _radius, float _force, int _trapType);

 private:
  /// How each kind of blast treats what it sweeps.
  struct Blast {
    platform::Vec3 origin{0.0f};
    platform::Vec3 direction{0.0f, 0.0f, 1.0f};
    float length = 0.0f;
    float radius = 0.0f;
    float force = 0.0f;
    int trapType = -1;
    bool off = false;
    bool beam = false;
  };

  void Run(const Blast& blast);
  void Vibrate();
  /// Sweeps the blast's sphere against `mask` into m_hits.
  void Sweep(const Blast& blast, std::uint32_t mask);
  /// Whether the graphics ratio switches this fragment off.
  [[nodiscard]] bool DrawSwitchOff();
  void Push(platform::GameObject& fragment, const Blast& blast);
  void MakeLoose(platform::GameObject& fragment, const Blast& blast, bool fromFloor);
  void CountTouchedFloors(const Blast& blast);
  /// Tips each stack the blast set falling from a floor that stood until now.
  void TipReleasedStacks();
  /// Bursts every ambient plane among the hits of the last sweep, each once.
  void HitPlanes();

  // Kept between blasts so a blast allocates nothing once they have grown.
  std::vector<platform::RaycastHit> m_hits;
  std::vector<FloorControl*> m_touched;
  /// The touched floors that stood until this blast.
  std::vector<FloorControl*> m_released;
  std::vector<PlaneControl*> m_planes;
};

}  // namespace city
