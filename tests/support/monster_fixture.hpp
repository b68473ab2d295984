#pragma once
// A monster of the game built by its own builder into the trap game, over a long street slab
// around the city centre seen from high above, stepped at a fixed 20 frames a second, with a
// silent sound player whose sound 0 is the monster's loop and sound 1 its tick.

#include <cmath>
#include <string_view>

#include "platform/physics/box_collider.hpp"
#include "platform/render/animator.hpp"
#include "support/built_trap_fixture.hpp"
#include "support/trap_sounds.hpp"

namespace test_support {

template <class T>
class MonsterGame {
 public:
  /// The fixed frame time of the tests.
  static constexpr float kStep = 0.05f;
  /// The city centre the monsters pick their side by.
  static constexpr float kCentreX = -50.0f;
  /// The fixture's slot for the monster.
  static constexpr int kType = 4;
  static constexpr int kId = 1;

  BuiltTrap<T> built;
  TrapGame& t = built.t;
  T& monster = built.trap;
  TrapSounds sounds{t, 2};

  MonsterGame(std::string_view name, content::TrapBuilder build) : built(name, build, kType, kId, platform::Vec3(0.0f)) {
    platform::GameObject& street = t.world.GetActiveScene().CreateObject("Street");
    street.SetLayer(TrapGame::kGroundLayer);
    street.SetPosition({kCentreX, -0.5f, 0.0f});
    street.AddComponent<platform::BoxCollider>(platform::Vec3(400.0f, 1.0f, 60.0f));
    t.camera.GetGameObject().SetPosition({kCentreX, 150.0f, 0.0f});
    monster._LoopAudio = 0;
    monster._ExplosionAudio = 1;
    monster._ExplosionAudioRate = 100;
    built.Start();
  }

  /// Runs `frames` fixed frames.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) t.world.Step(kStep);
  }
  /// Game time now.
  [[nodiscard]] double Now() const { return t.Now(); }
  /// Taps the street at `point` (its y ignored) in the next frame and runs that frame; its time.
  double Tap(platform::Vec3 point) {
    t.script.Tap(t.input.GetFrame() + 1, t.ScreenOf({point.x, 0.0f, point.z}));
    Step();
    return Now();
  }
  /// The model.
  [[nodiscard]] platform::GameObject& Model() const { return *monster._Model; }
  /// The model's heading: degrees of yaw in (-180, 180].
  [[nodiscard]] float Yaw() const {
    const platform::Vec3 f = Model().GetForward();
    return std::atan2(f.x, f.z) * 57.29578f;
  }
  /// The animation state playing.
  [[nodiscard]] const std::string& State() const { return monster._Anim->GetCurrentStateName(); }
};

}  // namespace test_support
