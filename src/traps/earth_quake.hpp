#pragma once
// The earthquake: a tap anywhere on the city shakes the whole map for a while. The quake effect
// shows and the ground rumbles, and in bursts at random intervals random blasts go off at random
// points of a box over the city, each burst jolting the camera.

#include <array>

#include "base/controller.hpp"
#include "traps/trap_frame.hpp"

namespace traps {

class EarthQuake final : public base::Controller<EarthQuake, TrapFrame> {
 public:
  EarthQuake()
      : Controller("EarthQuake",
                   TrapUse{.summaryAmount = 20.0f, .achievement = progress::AchievementId::kDisasterUses, .aimed = false}) {}

  /// The quake effect; shown while the quake lasts.
  platform::GameObject* _FX = nullptr;
  /// How long a quake lasts, seconds.
  float _LifeTime = 0.0f;
  /// Shortest wait before a burst, seconds.
  float _RateFrom = 0.0f;
  /// Longest wait before a burst, seconds.
  float _RateTo = 0.0f;
  /// Largest number of blasts in one burst.
  int _AmountMax = 0;
  /// [min, max] world x of a blast point.
  std::array<float, 2> _LimitX{};
  /// [min, max] world y of a blast point.
  std::array<float, 2> _LimitY{};
  /// [min, max] world z of a blast point.
  std::array<float, 2> _LimitZ{};
  /// Radius of every blast.
  float _ExplodeRadius = 0.0f;
  /// Force of every blast.
  float _ExplodeForce = 0.0f;
  /// Sound of the rumble.
  int _LoopAudio = 0;
  /// Sound of every blast.
  int _ExplosionAudio = 0;
  /// Stop handle of the newest rumble.
  int _IdAudioOff = 0;

  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  bool Launch(const platform::RaycastHit& hit) override;
  void HideObjects() override;

 private:
  /// The quake's length: then the effect hides and the rumble stops.
  platform::Sequence LifeTime();
  /// One burst after a random wait, then the next while the quake lasts.
  platform::Sequence DestroyRandomFloor();
};

}  // namespace traps
