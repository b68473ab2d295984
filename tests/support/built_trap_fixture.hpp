#pragma once
// A trap of the game built into the small trap game by its own builder, from its record in the
// shipped traps.json, with the trap templates and a camera anchor (where the traps that fly in
// from the player's side set out). A test changes what it needs, then starts the level.

#include <string_view>

#include "content/models/trap_models.hpp"
#include "content/scenes/trap_builders.hpp"
#include "content/trap_tuning.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/image.hpp"
#include "support/trap_fixture.hpp"
#include "traps/select_trap.hpp"
#include "traps/trap_frame.hpp"

namespace test_support {

template <class T>
class BuiltTrap {
 public:
  /// Frame time of the fine steps, the game's own frame rate.
  static constexpr float kFineFrame = 1.0f / 60.0f;

  TrapGame t;
  /// The camera's anchor: the camera looks straight down, so its local +Y is world +Z and its
  /// local +Z world -Y.
  platform::GameObject& anchor = t.camera.GetGameObject().CreateChild("Anchor");
  T& trap;

  /// Builds trap `name` with `build` on the fixture's slot (`type`, `id`), its anchor at `anchorLocal`
  /// from the camera; nothing strays out of range within 500 of the trap or the city centre.
  BuiltTrap(std::string_view name, content::TrapBuilder build, int type, int id, platform::Vec3 anchorLocal)
      : trap(Build(t, name, build)) {
    t.data.DistanceTrapOFF = 500.0f;
    anchor.SetLocalPosition(anchorLocal);
    trap._Type = type;
    trap._ID = id;
  }

  /// The level starts (the trap's pools are made in this first frame), and the trap is put on
  /// trial and armed.
  void Start() {
    t.Step();
    t.game.bar.ResetALL();
    t.game.shop.TrialTrap(trap._Type, trap._ID);
    t.game.bar.Select(trap._Type, trap._ID);
  }

  /// Runs `frames` frames of the game's own frame rate.
  void StepFine(int frames = 1) {
    for (int i = 0; i < frames; ++i) t.world.Step(kFineFrame);
  }
  /// Presses the pointer on ground point `point` and runs that frame only, at the game's rate.
  void PressGround(platform::Vec3 point) {
    t.script.Tap(t.input.GetFrame() + 1, t.ScreenOf({point.x, 0.0f, point.z}));
    StepFine();
  }

  /// The trap's entries in the bar.
  traps::SelectUI& Bar() { return t.game.bar._UI[static_cast<std::size_t>(trap._Type)]; }
  /// Whether the trap's cooldown overlay shows.
  bool OverlayShown() { return Bar().cooldownImage[static_cast<std::size_t>(trap._ID)]->GetGameObject().IsActiveSelf(); }
  /// Trial uses left.
  int& TrialsLeft() { return t.game.shop._Infor[static_cast<std::size_t>(trap._Type)].remaining[static_cast<std::size_t>(trap._ID)]; }
  /// Trap use points of the level.
  [[nodiscard]] float UsePoints() const { return t.game.summary._Amount[3]; }

 private:
  static T& Build(TrapGame& game, std::string_view name, content::TrapBuilder build) {
    content::RegisterTrapModels(game.world.GetResources());
    content::TrapTuning record = content::LoadTrapTuning().For(name);
    return static_cast<T&>(content::BuildTunedTrap(game.world.GetActiveScene(), build, record));
  }
};

}  // namespace test_support
