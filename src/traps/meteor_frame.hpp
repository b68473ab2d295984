#pragma once
// What both meteor traps share: a tap only triggers them (they need no target); a meteor starts
// at a random point of a box in the sky and flies straight at the city centre, and where it
// strikes it sets off a series of ever wider blasts, each centred on the meteor as it is then.

#include <array>
#include <cstdint>
#include <vector>

#include "traps/city_centre.hpp"
#include "traps/trap_frame.hpp"

namespace platform {
class Collider;
}

namespace traps {

class MeteorFrame : public TrapFrame {
 public:
  /// The point every meteor flies at: the centre of the city.
  static constexpr platform::Vec3 kCityCentre = traps::kCityCentre;

  /// The impact effect.
  platform::GameObject* _FX = nullptr;
  /// [min, max] of the start point's world x.
  std::array<float, 2> _LimitX{};
  /// The start point's height.
  float _LimitY = 0.0f;
  /// [min, max] of the start point's world z.
  std::array<float, 2> _LimitZ{};
  /// The meteors' speed, units per second.
  float _Speed = 0.0f;
  /// Force of every blast.
  float _ExplodeForce = 0.0f;
  /// Radius of the first blast of the series after the strike.
  float _FirstRadius = 0.0f;
  /// Growth of the radius from one blast of the series to the next.
  float _RadiusPerTime = 0.0f;
  /// The series stops after the first blast whose radius reaches this.
  float _RadiusLimit = 0.0f;
  /// Wait before each blast of the series, seconds.
  float _PerTime = 0.0f;
  /// Sound of a meteor in flight.
  int _FlyAudio = 0;
  /// Sound of the strike, stopped when the series' last blast has gone off.
  int _ExplosionAudio = 0;
  /// Stop handles: [0] of the flight sound, [1] of the strike sound.
  std::array<int, 2> _IdAudioOff{};

  /// The unit heading from `start` at the city centre; zero when `start` is (almost) on it.
  [[nodiscard]] static platform::Vec3 HeadingFrom(platform::Vec3 start);
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  using TrapFrame::TrapFrame;

  /// The meteor that strikes and centres the series.
  [[nodiscard]] virtual platform::GameObject& Striker() const = 0;

  /// Lists the values both traps share.
  void TuneFlight(Tuning& tuning);
  /// A start point in the box: x, then z.
  platform::Vec3 DrawStart();
  /// Puts `meteor` at `start`, shows it and sends it along the unit `heading`.
  void Fly(platform::GameObject& meteor, platform::Vec3 start, platform::Vec3 heading) const;
  /// The striker strikes at its position: it hides, the effect and the strike sound start there,
  /// its flight sound stops and the series begins.
  void Strike();
  /// Whether a sphere at `centre` touches anything on `mask`.
  [[nodiscard]] bool Touches(platform::Vec3 centre, float radius, std::uint32_t mask);

  void HideObjects() override;

 private:
  /// Blast number `_count` of the series, then the next one.
  platform::Sequence Explode(int _count);

  // Reused by every overlap test, so a flight allocates nothing once it has grown.
  std::vector<platform::Collider*> m_touching;
};

}  // namespace traps
