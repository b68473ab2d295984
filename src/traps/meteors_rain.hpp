#pragma once
// The meteor rain: a tap sends a parent meteor of random size from the sky box at the city
// centre with a swarm of smaller children flying alongside it. The parent crushes what it passes
// and strikes only the ground, where the series of ever wider blasts goes off; a child bursts on
// the first thing it touches. The children are a pool of copies of one template, made once.

#include <string_view>
#include <vector>

#include "base/controller.hpp"
#include "traps/meteor_frame.hpp"

namespace traps {

class MeteorsRain final : public base::Controller<MeteorsRain, MeteorFrame> {
 public:
  MeteorsRain()
      : Controller("MeteorsRain",
                   TrapUse{.summaryAmount = 100.0f, .achievement = progress::AchievementId::kBlackHoleUses, .aimed = false}) {}

  /// The parent meteor (with a rigid body); hidden while idle.
  platform::GameObject* _MeteorParent = nullptr;
  /// The child meteors; its length is the pool's size, filled with copies at start.
  std::vector<platform::GameObject*> _Meteors;
  /// Resource path of the child meteors' template.
  std::string_view _ChildTemplate;
  /// Smallest random size of the parent.
  float _ScaleFrom = 0.0f;
  /// Largest random size of the parent.
  float _ScaleTo = 0.0f;
  /// The parent's size this launch: its scale, contact radius and carried blast radius.
  float _ExplodeRadiusParent = 0.0f;
  /// Smallest random size of a child.
  float _ChildScaleFrom = 0.0f;
  /// Largest random size of a child.
  float _ChildScaleTo = 0.0f;
  /// Each child's size this launch: its scale and contact radius.
  std::vector<float> _ExplodeRadiusChild;
  /// Width of the band around the parent in which the children are placed.
  float _MaxAxis = 0.0f;

  /// The number of children that fly with the launch just made.
  [[nodiscard]] int GetSwarmSize() const { return m_swarm; }
  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  [[nodiscard]] platform::GameObject& Striker() const override { return *_MeteorParent; }
  bool Launch(const platform::RaycastHit& hit) override;
  void Think() override;
  void OnStart() override;
  void OnReset() override;

 private:
  /// Where child `radius` starts: clear of the parent at `start`, in one of the four quadrants
  /// around it in the x-y plane.
  platform::Vec3 ChildStart(platform::Vec3 start, float radius);

  int m_swarm = 0;
};

}  // namespace traps
