#pragma once
// The black hole: a tap on the city opens a hole at the tapped point. It grows to full size,
// draws in the loose debris in front of it and carries it round in its swirl, blasts the city
// at its centre at a fixed period, and at the end of its life flings what it holds outward and
// vanishes. Several holes live at once, from a pool of copies of one template.

#include <vector>

#include "base/controller.hpp"
#include "traps/debris_hold.hpp"
#include "traps/trap_frame.hpp"

namespace traps {

class BlackHole final : public base::Controller<BlackHole, TrapFrame> {
 public:
  /// Resource path of the holes' template.
  static constexpr const char* kHolePath = "Traps/Black Hole";

  BlackHole() : Controller("BlackHole", TrapUse{.summaryAmount = 15.0f, .achievement = progress::AchievementId::kBlackHoleUses}) {}

  /// The pool of holes; its length is the pool's size, filled with copies at start.
  std::vector<platform::GameObject*> _FX;
  /// Each hole's current radius; 0 when it opens.
  std::vector<float> _Radius;
  /// The radius a hole grows to.
  float _RadiusMax = 0.0f;
  /// Length of the catching sweep, straight ahead (+Z) from the hole.
  float _ForwardRange = 0.0f;
  /// Growth of the radius per frame.
  float _ScaleSpeed = 0.0f;
  /// Force of each blast.
  float _ExplodeForce = 0.0f;
  /// Pull toward the centre given to caught debris (an acceleration over one physics step).
  float _SuctionForce = 0.0f;
  /// Push away from the centre given to the debris a hole flings at its end (the same).
  float _PushForce = 0.0f;
  /// Life of one hole, seconds.
  float _LifeTime = 0.0f;
  /// Spin of the swirl, degrees per frame.
  float _RotateSpeed = 0.0f;
  /// Period of the blasts, seconds.
  float _HitDamageRate = 0.0f;
  /// Each hole's looping sound.
  int _LoopAudio = 0;
  /// Sound of a blast.
  int _ExplosionAudio = 0;
  /// Percent chance that a blast plays its sound.
  int _ExplosionAudioRate = 0;
  /// Stop handle of each hole's looping sound.
  std::vector<int> _IdAudioOff;

  /// The debris hole `i` holds.
  [[nodiscard]] const DebrisHold& GetHold(std::size_t i) const { return m_holds[i]; }
  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  bool Launch(const platform::RaycastHit& hit) override;
  void Think() override;
  void HideObjects() override;
  void OnStart() override;

 private:
  /// Fills the pool with hidden copies of the hole template.
  void CreatePooling();
  /// One frame of open hole `i`: growth, spin, catching and strays.
  void Swallow(std::size_t i);
  /// Blasts at hole `i` every period while it is open, and once after it has gone.
  platform::Sequence CheckHitDamage(std::size_t _id);
  /// Flings what hole `i` holds and closes it at the end of its life.
  platform::Sequence LifeTime(platform::GameObject* _obj, std::size_t _id);

  std::vector<DebrisHold> m_holds;
};

}  // namespace traps
