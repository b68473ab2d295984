#pragma once
// The hailstorm: once started, it throws volleys of ice balls of random number and size from
// random points of its box along a set heading, at random pauses; each ball bursts on touching
// the city.

#include <vector>

#include "base/controller.hpp"
#include "traps/weather_trap.hpp"

namespace platform {
class Collider;
}

namespace traps {

class SnowStorm final : public base::Controller<SnowStorm, WeatherTrap> {
 public:
  /// Resource path of an ice ball of the pool.
  static constexpr const char* kIceBallPath = "Traps/Ice Ball";

  SnowStorm() : Controller("SnowStorm") {}

  /// The ice ball pool, copies of kIceBallPath made before the first frame (its size is set by
  /// the builder); a ball is free while hidden.
  std::vector<platform::GameObject*> _IceBall;
  /// Each ball's contact radius.
  std::vector<float> _ExplodeRadiusChild;
  /// Most balls in one volley.
  int _AmountMax = 1;
  /// Smallest random scale of a ball.
  float _ChildScaleFrom = 1.0f;
  /// Largest random scale of a ball.
  float _ChildScaleTo = 1.0f;
  /// Contact radius per unit of scale.
  float _ScaleRatio = 0.0f;
  /// One end of the heading: only its z is used, as one end of the random z.
  platform::Vec3 _DirectionFrom{0.0f};
  /// The other end of the heading: its x and y are the heading's, its z the other end of the random z.
  platform::Vec3 _DirectionTo{0.0f};
  /// Slowest random speed of a ball, units per second.
  float _PushForceFrom = 0.0f;
  /// Fastest random speed of a ball, units per second.
  float _PushForceTo = 0.0f;
  /// Force of a ball's burst.
  float _ExplodeForce = 0.0f;
  /// A ball bursting.
  int _ExplosionAudio = 0;

  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  void OnStart() override;
  void StartLoops() override;
  /// Bursts every ball that touches the city.
  void Think() override;
  void HideObjects() override;

 private:
  /// Fills the ice ball pool with hidden copies under the trap.
  void CreatePooling();
  /// After a random pause, one volley; again while the storm lasts.
  platform::Sequence IceBallShoot();
  /// Throws the first free ball, if any, from a random point of the box.
  void Throw();
  /// The heading of a new ball, its z drawn between the two ends.
  [[nodiscard]] platform::Vec3 DrawHeading();

  /// Reused by the contact tests.
  std::vector<platform::Collider*> m_touched;
};

}  // namespace traps
