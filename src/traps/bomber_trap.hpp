#pragma once
// What the two bomber traps share: a pool of bomber planes, each sent level from near the camera
// toward the point above the tap, pulled up into a climb once it has dropped its load and
// returned to the pool once it is high enough; and the pools of bombs they drop, each a copy of a
// template made once.
//
// A plane is out from its launch until it is back in the pool; a tap while every plane is out
// does nothing at all (no cooldown, no bookkeeping).

#include <array>
#include <string>
#include <vector>

#include "traps/trap_frame.hpp"

namespace platform {
class Collider;
}

namespace traps {

class PlaneTrap;

class BomberTrap : public TrapFrame {
 public:
  /// The plane pool: entry 0 is placed in the scene, the others are made as copies of it at start.
  std::vector<PlaneTrap*> _Planes;
  /// Per plane: the point above its target, at its flying height (set by the trap).
  std::vector<platform::Vec3> _DropPosition;
  /// [min, max] of a plane's start offset along world X from the camera's anchor.
  std::array<float, 2> _LimitX{};
  /// [min, max] of a plane's start offset along world Y from the camera's anchor.
  std::array<float, 2> _LimitY{};
  /// The plane's launch push (an acceleration over one physics step) and its climbing speed
  /// factor (times the frame time).
  float _ShootForce = 0.0f;
  /// Initial downward speed of a released bomb, times the frame time.
  float _DropSpeed = 0.0f;
  /// Pitch of the climb after the last release, degrees (negative is nose up).
  float _Angle = 0.0f;
  /// How fast a climbing plane turns to that pitch, degrees per second.
  float _RotateSpeed = 0.0f;
  /// A climbing plane above this height goes back to the pool.
  float _HeighToReset = 0.0f;
  /// Engine sound handed to the plane.
  int _FlyAudio = 0;
  /// Sound of a bomb's blast.
  int _ExplosionAudio = 0;

  /// Whether any plane of the pool is out.
  [[nodiscard]] bool CheckPlaneActive() const;
  /// Walks the values both bombers have.
  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  BomberTrap(std::string_view name, const TrapUse& use) : TrapFrame(name, use) {}
  BomberTrap(const BomberTrap&) = default;

  /// Sends the first free plane toward the point above the tap; false when every plane is out.
  bool Launch(const platform::RaycastHit& hit) final;
  /// Fills the plane pool and prepares every plane, then the bomb pools (CreateBombs).
  void OnStart() override;
  /// Returns every plane to the pool.
  void OnReset() override;

  /// Makes the bomber's bomb pools, after the planes.
  virtual void CreateBombs() = 0;
  /// A plane has just set out on a run.
  virtual void OnLaunched(std::size_t /*plane*/) {}
  /// A climbing plane has gone back to the pool above _HeighToReset.
  virtual void OnClimbedAway(std::size_t /*plane*/) {}

  /// Whether plane `i` is on its run or climbing away: out and whole (a wreck flies nothing).
  [[nodiscard]] bool IsFlying(std::size_t i) const;
  /// Turns plane `i` toward the climb's pitch, flies it along its nose, and returns it to the pool
  /// once it is higher than _HeighToReset.
  void Climb(std::size_t i);
  /// Drops `bomb` from just below `plane`, turned like it: shown, heading down at _DropSpeed.
  void Release(platform::GameObject& bomb, const PlaneTrap& plane) const;
  /// Hides `bomb`, at rest, if it has strayed farther than the data's DistanceTrapOFF from the trap.
  void WithdrawIfStrayed(platform::GameObject& bomb) const;
  /// Fills `slots` (its length is the pool's size) with hidden copies of the template at `path`
  /// under the trap; the pool stays empty when there is no such template.
  void FillPool(std::vector<platform::GameObject*>& slots, const std::string& path);
  /// The first hidden copy of `pool`, or null when all are out.
  [[nodiscard]] static platform::GameObject* FirstFree(const std::vector<platform::GameObject*>& pool);
  /// Hides every copy of `pool`, at rest.
  static void HideAll(const std::vector<platform::GameObject*>& pool);
  /// Remaps every entry of `pool` for a copy of the trap.
  static void RemapPool(std::vector<platform::GameObject*>& pool, const platform::CopyMap& map);
  /// The frame time of this frame.
  [[nodiscard]] float FrameTime() const;

 private:
  /// The camera's anchor, where the planes set out from.
  platform::GameObject* m_anchor = nullptr;
};

}  // namespace traps
