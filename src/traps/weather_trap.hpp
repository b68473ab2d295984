#pragma once
// What the two storms share: a tap anywhere on the city starts the storm (the tapped point is not
// aimed at), which then works on its own over a fixed box of the world for its life time, at
// random pauses, while its effect shows and its sound plays. Each storm adds what falls from it.

#include <array>
#include <string_view>

#include "traps/trap_frame.hpp"

namespace traps {

class WeatherTrap : public TrapFrame {
 public:
  /// The storm's effect; the storm is on while it is shown.
  platform::GameObject* _FX = nullptr;
  /// The storm's box along world X: [low, high].
  std::array<float, 2> _LimitX{};
  /// The storm's box along world Y: [low, high].
  std::array<float, 2> _LimitY{};
  /// The storm's box along world Z: [low, high].
  std::array<float, 2> _LimitZ{};
  /// Shortest random pause between two of the storm's strikes, seconds.
  float _RateFrom = 0.0f;
  /// Longest random pause between two of the storm's strikes, seconds.
  float _RateTo = 0.0f;
  /// How long the storm lasts, seconds.
  float _LifeTime = 0.0f;
  /// The storm's own sound, played at the camera while it lasts.
  int _LoopAudio = 0;
  /// Stop handle of the storm's sound.
  int _IdAudioOff = 0;

  /// Whether the storm is on.
  [[nodiscard]] bool IsStorming() const;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  /// A storm with the bookkeeping of a disaster worth 20 points.
  explicit WeatherTrap(std::string_view name)
      : TrapFrame(name, TrapUse{.summaryAmount = 20.0f, .achievement = progress::AchievementId::kDisasterUses}) {}
  WeatherTrap(const WeatherTrap&) = default;

  /// Walks the designer values every storm has.
  void TuneWeather(Tuning& tuning);
  /// Starts the storm, whatever point was tapped.
  bool Launch(const platform::RaycastHit& hit) final;
  /// Starts what the storm sends down, its loops checking IsStorming at the end of each cycle.
  virtual void StartLoops() = 0;
  /// A random point of the box, drawn x, y, z in that order.
  [[nodiscard]] platform::Vec3 RandomPointInBox();
  /// A random pause between _RateFrom and _RateTo, drawn anew each time.
  [[nodiscard]] float RandomPause();
  /// Hides the storm's effect; the storm also hides what it sends down.
  void HideObjects() override;

 private:
  /// Ends the storm after its life time; what is already on its way goes on.
  platform::Sequence LifeTime();
};

}  // namespace traps
