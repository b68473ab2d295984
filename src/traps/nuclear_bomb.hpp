#pragma once
// The nuclear bomb: one bomb dropped from high above the tapped point; on reaching the ground it
// sets off a series of ever wider blasts.

#include <array>
#include <vector>

#include "base/controller.hpp"
#include "platform/render/particle_settings.hpp"
#include "traps/trap_frame.hpp"

namespace platform {
class ParticleEffect;
}

namespace traps {

class NuclearBomb final : public base::Controller<NuclearBomb, TrapFrame> {
 public:
  /// Where the bomb is in its course.
  enum class State { kIdle, kFalling, kDetonated };

  NuclearBomb() : Controller("NuclearBomb", TrapUse{.summaryAmount = 100.0f, .achievement = progress::AchievementId::kBombUses}) {}

  /// The falling bomb (with a rigid body); hidden while idle.
  platform::GameObject* _Bomb = nullptr;
  /// Radius of the first blast.
  float _FirstRadius = 0.0f;
  /// Growth of the radius from one blast to the next.
  float _RadiusPerTime = 0.0f;
  /// The series stops after the first blast whose radius reaches this.
  float _RadiusLimit = 0.0f;
  /// Wait before each blast, seconds.
  float _PerTime = 0.0f;
  /// Force of every blast.
  float _ExplodeForce = 0.0f;
  /// The bomb detonates when the ground below is this close or closer.
  float _HitDistance = 0.0f;
  /// The explosion effect.
  platform::GameObject* _FX = nullptr;
  /// The part of the effect that runs along the street (a child of `_FX`), or null.
  platform::GameObject* _GroundFX = nullptr;
  /// The ring that runs out flat round the burst itself (a child of `_FX`), or null.
  platform::GameObject* _ShockFX = nullptr;
  /// Screen height (GL's -1 to 1) the cloud's top is kept at or under, as the camera shows it
  /// when the bomb goes off: what rises is sized to that; the rings and the dust that run out
  /// flat keep their own size.
  float _CloudScreenTop = 1.0f;
  /// Largest size of the effect, times its own.
  float _LargestLook = 1.0f;
  /// Largest sway of the camera's jolt at detonation, world units.
  float _ShakeAmplitude = 0.0f;
  /// Seconds the jolt takes to die away.
  float _ShakeTime = 0.0f;
  /// Drop height above the tapped point.
  float _LimitY = 0.0f;
  /// Sounds played together at detonation.
  std::array<int, 2> _ExplosionAudio{};
  /// Sound of the falling bomb.
  int _DropAudio = 0;
  /// Stop handle of the falling sound.
  int _IdAudioOff = 0;

  /// Where the bomb is in its course.
  [[nodiscard]] State GetState() const { return m_state; }
  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  bool Launch(const platform::RaycastHit& hit) override;
  void Think() override;
  void HideObjects() override;
  void OnStart() override;
  void OnReset() override { m_state = State::kIdle; }

 private:
  void Detonate();
  /// Sizes every layer of the effect to the view, about `at`.
  void FitEffect(platform::Vec3 at);
  /// Blast number `_count` of the series, then the next one.
  platform::Sequence Explode(int _count);

  State m_state = State::kIdle;
  /// One layer of the effect with its look at the effect's own size.
  struct Look {
    /// The layer's effect.
    platform::ParticleEffect* layer = nullptr;
    /// Its look at the effect's own size.
    platform::ParticleSettings settings;
    /// Whether it rises, and so is fitted to the picture.
    bool rises = true;
  };
  /// Every layer of the effect.
  std::vector<Look> m_looks;
  /// How high the effect's cloud tops out above where it starts, at its own size.
  float m_rise = 0.0f;
};

}  // namespace traps
