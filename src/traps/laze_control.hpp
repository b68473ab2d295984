#pragma once
// The laser: a beam the player holds on the city. It is switched on where the finger goes down,
// slides after the finger at one height while it is held, burns what lies under it at a fixed
// rate, and goes out when the finger lifts. It has no cooldown and no overlay: every new beam is
// a use, counted even when the finger went down on empty space (the beam then starts where it
// last stood).

#include <optional>

#include "base/controller.hpp"
#include "traps/trap_frame.hpp"

namespace traps {

class LazeControl final : public base::Controller<LazeControl, TrapFrame> {
 public:
  LazeControl()
      : Controller("LazeControl", TrapUse{.summaryAmount = 10.0f, .achievement = progress::AchievementId::kAirStrikeUses,
                                          .overlay = false, .cooldown = false}) {}

  /// The beam's effect: where it stands is where the beam burns; its height never changes.
  platform::GameObject* _LazeFX = nullptr;
  /// True from the finger going down until it is lifted.
  bool _Aiming = false;
  /// Fraction of the remaining way to the finger the beam covers per second.
  float _MoveSpeed = 0.0f;
  /// Radius of each damage tick; the probe below the beam has half this radius.
  float _HitRadius = 0.0f;
  /// Pause between two damage ticks, seconds.
  float _HitDamageRate = 0.0f;
  /// Force of each damage tick.
  float _PushForce = 0.0f;
  /// Chance in percent that a tick that hit something plays the blast sound.
  int _ExplosionAudioRate = 0;
  /// The beam's hum, played while it burns.
  int _LoopAudio = 0;
  /// A tick's blast.
  int _ExplosionAudio = 0;
  /// Stop handle of the hum.
  int _IdAudioOff = 0;

  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  /// A finger down on the city starts a beam there; the beam counts its own use.
  bool Launch(const platform::RaycastHit& hit) override;
  void Think() override;
  void HideObjects() override;

 private:
  /// Switches the beam on, at `point` when the finger's ray found the city.
  void Begin(std::optional<platform::Vec3> point);
  /// Switches the beam off and stops its hum.
  void End();
  /// One damage tick below the beam, then the next while the finger is held.
  platform::Sequence CheckHitDamage();
  /// Where the finger's ray meets the city, if it does.
  [[nodiscard]] std::optional<platform::Vec3> PointerHit() const;

  /// Whether a beam was begun in this frame's tap gate.
  bool m_begunThisFrame = false;
  /// The running chain of damage ticks.
  platform::SequenceHandle m_ticks;
};

}  // namespace traps
