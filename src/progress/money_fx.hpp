#pragma once
// The gold wallet (the preference key "gold") and its counter: the label runs towards a new
// balance a share of the difference each frame, and a credit sends a burst of coins from where
// the reward was shown into the counter. Positions are points of the UI's canvas (z unused).

#include <cstdint>
#include <vector>

#include "base/controller.hpp"
#include "platform/core/event.hpp"
#include "platform/core/math.hpp"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace progress {

/// Where a coin-burst slot is in its animation: free, spreading, waiting, flying, free again.
/// The values are the ones the step has always had, not the running order.
enum class CoinStep : std::uint8_t { kFree = 0, kSpreading = 1, kFlying = 2, kWaiting = 3 };

class MoneyFX final : public base::Controller<MoneyFX> {
 public:
  /// One coin-burst slot.
  struct GoldImage {
    /// The slot's coins, made before the first frame.
    std::vector<platform::GameObject*> goldImage;
    /// Spread position of each coin of the current burst.
    std::vector<platform::Vec3> goldPosition;
    /// Invoked when the last coin of the burst arrives, then cleared.
    platform::Event<> goldEvent;
    /// Spreading: index of the next coin to pop; flying: coins released.
    int count = 0;
    /// Coins in the current burst.
    int limit = 0;
    /// Pause before the flight, seconds.
    float delay = 0.0f;
    /// The slot's step: free, spreading, waiting to fly, flying.
    CoinStep step = CoinStep::kFree;
  };

  /// Pause between the spread of a burst and its flight, seconds.
  float delayFly = 0.1f;
  /// The counter; coins fly to it.
  platform::GameObject* goldRect = nullptr;
  /// The counter's label.
  platform::Text* goldText = nullptr;
  /// Template of one coin image.
  platform::GameObject* goldTemplate = nullptr;
  /// Coins made for each slot: the largest burst.
  int moneyAmount = 0;
  /// Interval between two coins popping out, seconds.
  float createRatio1 = 0.01f;
  /// Interval between two coins starting their flight, seconds.
  float createRatio2 = 0.03f;
  /// The burst slots; the designer gives the count.
  std::vector<GoldImage> goldImage;
  /// Where each slot's current burst started.
  std::vector<platform::Vec3> goldMainPosition;
  /// Step of a popping coin towards its spread position, UI units per frame.
  float moveSpeed1 = 5.0f;
  /// Share of the remaining way a flying coin covers each frame.
  float moveSpeed2 = 0.2f;
  /// Share of the remaining difference the counter covers each frame.
  float plusSpeedCoin = 0.2f;
  /// The value the counter shows (rounded).
  float oldGold = 0.0f;
  /// The value the counter runs to.
  float newGold = 0.0f;
  /// Amount of the last credit or spend.
  int goldAmount = 0;
  /// Half-width of the square around the start point in which coins spread, UI units.
  float randomPosition = 50.0f;

  /// Whether the balance is at least `_need`.
  [[nodiscard]] bool CheckGold(int _need) const;
  /// Credits `amount` with a burst of up to `imageAmount` coins from `position`; `ev` runs when it ends.
  void GoldFX(platform::Vec3 position, platform::Event<> ev, int amount, int imageAmount);
  /// Spends `amount` if the balance allows, then runs `ev`.
  void UseGold(platform::Event<> ev, int amount);
  /// Credits `amount` without sound or coins, then runs `ev`.
  void IngameGetGold(platform::Event<> ev, int amount);
  /// The balance in the preference store.
  [[nodiscard]] int GetBalance() const;
  /// The canvas point of a UI element, as GoldFX takes it.
  static platform::Vec3 PointOf(const platform::GameObject& element);

 protected:
  /// Makes the coins and shows the balance.
  void OnStart() override;
  /// Runs the counter and moves the coins.
  void OnUpdate() override;

 private:
  void SetBalance(int balance);
  platform::Sequence Gold(int order);
  platform::Sequence DelayGoldFly(int order);
  platform::Sequence Gold2(int order);
};

}  // namespace progress
