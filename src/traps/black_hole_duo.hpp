#pragma once
// The hole pair: a tap opens an entry at the tapped point and an exit just above it. The entry
// draws in the loose debris in front of it; what comes close to its centre passes to the exit
// and flies on the way it was going. While the pair lives, later taps move one hole or the
// other, in turn. The pair closes after a fixed time.

#include <array>

#include "base/controller.hpp"
#include "traps/debris_hold.hpp"
#include "traps/trap_frame.hpp"

namespace traps {

class BlackHoleDuo final : public base::Controller<BlackHoleDuo, TrapFrame> {
 public:
  /// How far above the entry the exit opens.
  static constexpr float kExitAbove = 2.0f;
  /// The exit opens up to this far to either side of the entry along X.
  static constexpr float kExitAside = 2.0f;

  BlackHoleDuo()
      : Controller("BlackHoleDuo",
                   TrapUse{.summaryAmount = 20.0f, .achievement = progress::AchievementId::kBlackHoleUses, .overlay = false}) {}

  /// The entry hole, placed in the scene; hidden while idle.
  platform::GameObject* _FX1 = nullptr;
  /// The exit hole, placed in the scene; hidden while idle.
  platform::GameObject* _FX2 = nullptr;
  /// Which hole the next re-placement moves: false the entry, true the exit; kept from pair to pair.
  bool _SetupFX2 = false;
  /// Radius of the entry's sweep and of both holes' blasts.
  float _Radius = 0.0f;
  /// Debris nearer than this to the entry's centre passes to the exit.
  float _DistanceToTeleport = 0.0f;
  /// Force of each blast.
  float _ExplodeForce = 0.0f;
  /// Pull toward the entry's centre (an acceleration over one physics step).
  float _SuctionForce = 0.0f;
  /// Push along its flight given to debris leaving the exit (the same).
  float _PushForce = 0.0f;
  /// Period of the blasts, seconds.
  float _HitDamageRate = 0.0f;
  /// Life of a pair, seconds.
  float _LifeTime = 0.0f;
  /// Looping sounds of the entry (0) and the exit (1).
  std::array<int, 2> _LoopAudio{};
  /// Their stop handles.
  std::array<int, 2> _IdAudioOff{};
  /// Sound of a blast.
  int _ExplosionAudio = 0;
  /// Percent chance that a blast plays its sound.
  int _ExplosionAudioRate = 0;

  /// The debris the entry draws in.
  [[nodiscard]] const DebrisHold& GetHold() const { return m_hold; }
  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  bool Launch(const platform::RaycastHit& hit) override;
  void Think() override;
  void HideObjects() override;
  void OnStart() override;

 private:
  /// Moves the entry or the exit, in turn, to `point`.
  void SetupPosition(platform::Vec3 point);
  /// Hides `hole`, puts it at `point` and shows it again, so its effects start over.
  static void ShowAt(platform::GameObject& hole, platform::Vec3 point);
  /// Blasts at `hole` every period while it is shown.
  platform::Sequence CheckHitDamage(platform::GameObject* _fx);
  /// Closes the pair at the end of its life.
  platform::Sequence TrapOFF();

  DebrisHold m_hold;
};

}  // namespace traps
