#pragma once
// The tornado: a tap on the city sets a tornado down over the tapped spot. It wanders back and
// forth along the city's X axis, spins, sucks the loose debris beneath it up its funnel and
// carries it, and strikes the floor under it at a fixed period. At the end of its life it drops
// what it carries, stands a moment and vanishes. Several live at once, from a pool of copies of
// one template.

#include <vector>

#include "base/controller.hpp"
#include "traps/debris_hold.hpp"
#include "traps/trap_frame.hpp"

namespace traps {

class TornadoControl final : public base::Controller<TornadoControl, TrapFrame> {
 public:
  /// Resource path of the tornadoes' template.
  static constexpr const char* kTornadoPath = "Traps/Tornado";
  /// How long a tornado stands, empty, between the end of its life and vanishing, seconds.
  static constexpr float kFadeSeconds = 0.8f;

  TornadoControl()
      : Controller("TornadoControl", TrapUse{.summaryAmount = 10.0f, .achievement = progress::AchievementId::kDisasterUses}) {}

  /// The pool of tornadoes; its length is the pool's size, filled with copies at start.
  std::vector<platform::GameObject*> _Tornado;
  /// Per tornado: it moves, spins and catches debris (from its creation to the end of its life).
  std::vector<bool> _Check;
  /// Per tornado: the point it heads for.
  std::vector<platform::Vec3> _NewPosition;
  /// Life of one tornado before it stands and vanishes, seconds.
  float _LifeTime = 0.0f;
  /// Spin of the funnel, degrees per frame.
  float _RotateSpeed = 0.0f;
  /// Travel per frame toward the heading point.
  float _MoveSpeed = 0.0f;
  /// A new heading point lies up to this far along X from the tornado, either way.
  float _DistanceX = 0.0f;
  /// The tornado picks a new heading point when it is this close to its old one.
  float _DistanceToChange = 0.0f;
  /// Radius of the catching sweep, of the strike test and of each strike.
  float _HitRadius = 0.0f;
  /// Period of the strikes, seconds.
  float _HitDamageRate = 0.0f;
  /// Force of each strike.
  float _PushForce = 0.0f;
  /// Caught debris flies toward the tornado at this times the frame time.
  float _SuctionForce = 0.0f;
  /// Height at which a tornado is set down.
  float _HeighStart = 0.0f;
  /// The tornadoes' looping sound.
  int _LoopAudio = 0;
  /// Sound of a strike.
  int _ExplosionAudio = 0;
  /// Percent chance that a strike plays its sound.
  int _ExplosionAudioRate = 0;
  /// Stop handle of the looping sound of the tornado set down last.
  int _IdAudioOff = 0;

  /// The debris tornado `i` carries.
  [[nodiscard]] const DebrisHold& GetHold(std::size_t i) const { return m_holds[i]; }
  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  bool Launch(const platform::RaycastHit& hit) override;
  void Think() override;
  void HideObjects() override;
  void OnStart() override;

 private:
  /// Fills the pool with hidden copies of the tornado template.
  void CreatePooling();
  /// A heading point up to _DistanceX along X from `from`.
  platform::Vec3 NewHeading(platform::Vec3 from);
  /// One frame of active tornado `i`: travel, spin, catching and strays.
  void Whirl(std::size_t i);
  /// Strikes the floor under tornado `i` every period while it is shown, and once after.
  platform::Sequence CheckHitDamage(std::size_t _id);
  /// Drops what tornado `i` carries at the end of its life; it vanishes a moment later.
  platform::Sequence LifeTime(std::size_t _id);

  std::vector<DebrisHold> m_holds;
};

}  // namespace traps
