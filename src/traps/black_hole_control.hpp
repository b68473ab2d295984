#pragma once
// The finger-led black hole: pressing on the city opens a hole where the finger points. It follows the
// finger while the finger stays down, grows, draws in the loose debris in front of it and swirls
// it, and blasts at its centre at a fixed period; when the finger lifts it collapses, flinging
// its debris outward. It has no cooldown: the next press opens a new hole at once.

#include <array>

#include "base/controller.hpp"
#include "traps/debris_hold.hpp"
#include "traps/trap_frame.hpp"

namespace traps {

class BlackHoleControl final : public base::Controller<BlackHoleControl, TrapFrame> {
 public:
  BlackHoleControl()
      : Controller("BlackHoleControl", TrapUse{.summaryAmount = 30.0f,
                                               .achievement = progress::AchievementId::kBlackHoleUses,
                                               .aimed = false,
                                               .overlay = false,
                                               .cooldown = false}) {}

  /// The press that opened the hole is still held.
  bool _Working = false;
  /// The one hole, placed in the scene; hidden while idle.
  platform::GameObject* _FX = nullptr;
  /// Current radius of the hole.
  float _Radius = 0.0f;
  /// Radius and disc scale at the moment the hole opens.
  float _ScaleBegin = 0.0f;
  /// The radius the hole grows to.
  float _RadiusMax = 0.0f;
  /// Length of the catching sweep, straight ahead (+Z) from the hole.
  float _ForwardRange = 0.0f;
  /// Growth of the radius per frame.
  float _ScaleSpeed = 0.0f;
  /// Force of each blast.
  float _ExplodeForce = 0.0f;
  /// Pull toward the centre given to debris as it is caught (an acceleration over one physics step).
  float _SuctionForce = 0.0f;
  /// Push away from the centre given to the debris the hole flings when it collapses (the same).
  float _PushForce = 0.0f;
  /// Spin of the swirl, degrees per frame.
  float _RotateSpeed = 0.0f;
  /// Period of the blasts, seconds.
  float _HitDamageRate = 0.0f;
  /// Following rate: the share of the way to the finger covered in a frame is this times the frame time.
  float _MoveSpeed = 0.0f;
  /// Two looping sounds played together on the hole.
  std::array<int, 2> _LoopAudio{};
  /// Their stop handles.
  std::array<int, 2> _IdAudioOff{};
  /// Sound of a blast.
  int _ExplosionAudio = 0;
  /// Percent chance that a blast plays its sound.
  int _ExplosionAudioRate = 0;

  /// The debris the hole holds.
  [[nodiscard]] const DebrisHold& GetHold() const { return m_hold; }
  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  bool Launch(const platform::RaycastHit& hit) override;
  void Think() override;
  void HideObjects() override;
  void OnStart() override;

 private:
  /// Where the finger's ray meets the city; off the city, the ray's point as far from the camera
  /// as the city centre.
  platform::Vec3 PointUnderFinger();
  /// Moves the hole part of the way to the city point under the finger.
  void FollowFinger();
  /// Collapses the hole, flinging what it holds.
  void End();
  /// One frame of the open hole: growth, spin, catching and strays.
  void Swallow();
  /// Blasts at the hole every period, the last one just after it has collapsed.
  platform::Sequence CheckHitDamage();

  DebrisHold m_hold;
};

}  // namespace traps
