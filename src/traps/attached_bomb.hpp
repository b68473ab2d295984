#pragma once
// The attached bomb: each tap sticks one bomb onto whatever it lands on, and the detonate button
// sets every stuck bomb off, one after another in the order they were stuck.
//
// It follows the trap frame, except that it has no cooldown and no overlay, that every stuck
// bomb counts as a use of its own, and that its trial use is spent when the bombs are set off,
// however many there are.

#include <string>
#include <vector>

#include "base/controller.hpp"
#include "city/pool.hpp"
#include "traps/trap_frame.hpp"

namespace traps {

class AttachedBomb final : public base::Controller<AttachedBomb, TrapFrame> {
 public:
  AttachedBomb()
      : Controller("AttachedBomb", TrapUse{.summaryAmount = 1.0f,
                                           .achievement = progress::AchievementId::kBombUses,
                                           .trialUse = false,
                                           .overlay = false,
                                           .cooldown = false}) {}

  /// Resource path of the bomb template the pool is copied from.
  std::string _BombPath;
  /// The bomb pool, sized by the designer and filled with copies of the template at start.
  std::vector<platform::GameObject*> _Bombs;
  /// The stuck bombs, in the order they were stuck.
  std::vector<platform::GameObject*> _BombsActive;
  /// The detonate button: shown only while bombs are stuck and not yet set off.
  platform::GameObject* _ActivateButton = nullptr;
  /// True while taps stick bombs; false from setting off until the last bomb has gone off.
  bool _CanAttach = true;
  /// Pause between two blasts when the bombs go off, seconds.
  float _RateActivateBomb = 0.0f;
  /// Radius of one bomb's blast.
  float _ExplodeRadius = 0.0f;
  /// Force of one bomb's blast.
  float _ExplodeForce = 0.0f;
  /// Sound of one bomb's blast.
  int _ExplosionAudio = 0;
  /// Sound a stuck bomb makes while it waits.
  int _LoopAudio = 0;

  /// The detonate button's press: sets the stuck bombs off and spends one trial use.
  void ActivateBombs();
  void Tune(Tuning& tuning) override;
  [[nodiscard]] platform::GameObject* GetFireButton() const override { return _ActivateButton; }
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  /// Sticks one bomb at the tap (it is counted there, one use per bomb).
  bool Launch(const platform::RaycastHit& hit) override;
  /// Keeps every stuck bomb on what it is stuck to.
  void Think() override;
  void HideObjects() override;
  void OnStart() override;
  void OnReset() override { _CanAttach = true; }

 private:
  /// What a stuck bomb rides on.
  struct Hold {
    /// The object the tap landed on; null for none.
    platform::GameObject* carrier = nullptr;
    /// The bomb's place in the carrier's frame.
    platform::Vec3 offset{0.0f};
    /// The bomb's turn in the carrier's frame.
    platform::Quat turn = platform::kIdentity;
    /// Stop handle of the bomb's waiting sound.
    int waiting = 0;
  };

  /// The stuck bombs go off one by one, `_RateActivateBomb` apart.
  platform::Sequence ExplodeALL();
  /// Silences and hides bomb `bomb` and lets go of what it rode on.
  void Withdraw(platform::GameObject& bomb);
  /// The hold of pool bomb `bomb`.
  Hold& HoldOf(const platform::GameObject& bomb);

  city::Pool<> m_pool;
  /// One per pool bomb, in pool order.
  std::vector<Hold> m_holds;
};

}  // namespace traps
