#pragma once
// The frame of the traps whose parent bomb bursts into child bombs shortly before it reaches the
// tapped point: the children set out from the parent turned like it (give or take a random
// angle), fly off along their heading markers, turn to face the way they fly, and go off where
// they strike. Every burst relaunches every child, including any still flying.
//
// Child bombs are copies of one template whose first child is the heading marker.

#include <string>
#include <vector>

#include "city/effect_id.hpp"
#include "traps/trap_frame.hpp"

namespace traps {

class BurstTrap : public TrapFrame {
 public:
  /// The parent bomb, with a rigid body.
  platform::GameObject* _ParentBomb = nullptr;
  /// Resource path of the child bomb template.
  std::string _BombPath;
  /// The child bombs, sized by the designer and filled with copies of the template at start.
  std::vector<platform::GameObject*> _Bombs;
  /// Each child bomb's heading marker (its first child): the bomb sets out toward it.
  std::vector<platform::GameObject*> _Directions;
  /// The tapped point.
  platform::Vec3 _Target{0.0f};
  /// The parent bursts when it is this close to the target or closer.
  float _DistanceSplit = 0.0f;
  /// Largest random deviation of each Euler angle of a child from the parent's, degrees.
  float _AngleSplit = 0.0f;
  /// Lowest launch speed of a child bomb.
  float _ChildSpeedMin = 0.0f;
  /// Highest launch speed of a child bomb.
  float _ChildSpeedMax = 0.0f;
  /// A child goes off when what lies ahead of it is this close or closer.
  float _HitDistance = 0.0f;
  /// Radius of one child's blast.
  float _ExplodeRadius = 0.0f;
  /// Force of one child's blast.
  float _ExplodeForce = 0.0f;
  /// The look of one child's blast.
  city::EffectId _BlastEffect = city::EffectId::kTrapBlast;
  /// Sound of one child's blast.
  int _ExplosionAudio = 0;
  /// Sound of the burst.
  int _SplitAudio = 0;

  /// Walks the burst's designer values; each trap adds its own after them.
  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  BurstTrap(std::string_view name, const TrapUse& use) : TrapFrame(name, use) {}
  BurstTrap(const BurstTrap&) = default;

  /// Makes the child bombs, then takes the frame's start.
  void OnStart() override;
  /// Hides every child bomb.
  void HideObjects() override;
  /// Whether the parent is within the burst distance of the target.
  [[nodiscard]] bool ParentNearTarget() const;
  /// Bursts the parent: every child sets out from it.
  void Split();
  /// The flying children's work of one frame: each faces its way and goes off where it strikes.
  void FlyBombs();
};

}  // namespace traps
