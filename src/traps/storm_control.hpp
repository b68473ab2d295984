#pragma once
// The thunderstorm: once started, it strikes random points of its box with lightning at random
// pauses, each bolt blasting its point a short delay after it strikes, while thunder without a
// bolt rolls at other random moments.

#include <vector>

#include "base/controller.hpp"
#include "traps/weather_trap.hpp"

namespace traps {

class StormControl final : public base::Controller<StormControl, WeatherTrap> {
 public:
  /// Resource path of a bolt of the pool.
  static constexpr const char* kBoltPath = "Traps/Lightning FX";

  StormControl() : Controller("StormControl") {}

  /// The bolt pool, copies of kBoltPath made before the first frame (its size is set by the
  /// builder); a bolt is free while the effect of its first child is not playing.
  std::vector<platform::GameObject*> _LightningFX;
  /// Where each bolt struck.
  std::vector<platform::Vec3> _ExplodePosition;
  /// Delay from a bolt's strike to its blast, seconds.
  float _DelayExplode = 0.0f;
  /// Largest random tilt of a bolt about the x and z axes, degrees.
  float _AngleRandom = 0.0f;
  /// Radius of a bolt's blast.
  float _ExplodeRadius = 0.0f;
  /// Force of a bolt's blast.
  float _PushForce = 0.0f;
  /// A bolt striking.
  int _LightAudio = 0;
  /// A bolt's blast.
  int _ExplosionAudio = 0;
  /// Thunder without a bolt.
  int _FakeLightAudio = 0;

  /// Whether bolt `i` is free to strike.
  [[nodiscard]] bool IsBoltFree(std::size_t i) const;
  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  void OnStart() override;
  void StartLoops() override;
  void HideObjects() override;

 private:
  /// Fills the bolt pool with hidden copies under the trap.
  void CreatePooling();
  /// After a random pause, a bolt strikes a random point of the box; again while the storm lasts.
  platform::Sequence ActiveLightning();
  /// After a random pause, thunder rolls at a random point of the box; again while the storm lasts.
  platform::Sequence FakeLightAudio();
  /// Bolt `_id`'s blast, its delay after the strike.
  platform::Sequence DelayExplode(std::size_t _id);
};

}  // namespace traps
