/*
 * Keeps the gold balance in the preference store and animates its changes. The stored balance
 * changes at once in GoldFX, UseGold and IngameGetGold; the running label and the flying coins
 * only illustrate it. A burst takes one free slot and is driven by two parties sharing that slot's
 * step and count: the sequences Gold, DelayGoldFly and Gold2 decide when coins appear and leave,
 * while OnUpdate moves them. OnStart has to make the coins before a burst can fly.
 */
#include "progress/money_fx.hpp"

#include <algorithm>
#include <string>

#include "base/pref_keys.hpp"
#include "platform/core/saturating.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_point.hpp"
#include "settings/audio_control.hpp"

namespace progress {
namespace {

/// A flying coin this near the counter has arrived.
constexpr float kArriveDistance = 5.0f;
/// A popping coin this near its spread position has settled.
constexpr float kSettleDistance = 0.01f;

// Without an audio controller the sound is skipped and the gold change goes on.
void PlaySound(settings::SoundId sound, platform::Vec3 at) {
  if (settings::AudioControl::ins != nullptr) settings::AudioControl::ins->PlayAudio(sound, nullptr, false, at);
}

// Coins fly between canvases (a reward label, the counter), so their points are screen pixels.
platform::Vec3 Point(const platform::GameObject& element) { return platform::Vec3(platform::ScreenPointOf(element), 0.0f); }

void MoveTo(platform::GameObject& element, platform::Vec3 point) { platform::MoveScreenPointTo(element, platform::Vec2(point)); }

}  // namespace

platform::Vec3 MoneyFX::PointOf(const platform::GameObject& element) { return Point(element); }

int MoneyFX::GetBalance() const {
  // A stored balance below nothing (a hand-edited store) is no debt: it reads as no gold.
  return std::max(0, GetWorld().GetSystem<platform::Storage>()->GetPreferences().GetInt(base::keys::kGold));
}

void MoneyFX::SetBalance(int balance) {
  GetWorld().GetSystem<platform::Storage>()->GetPreferences().SetInt(base::keys::kGold, balance);
}

bool MoneyFX::CheckGold(int _need) const { return GetBalance() >= _need; }

void MoneyFX::OnStart() {
  const int balance = GetBalance();
  if (goldText != nullptr) goldText->SetText(std::to_string(balance));
  // A negative count would turn into a huge size in the cast, so it is taken as no coins.
  const std::size_t coins = moneyAmount > 0 ? static_cast<std::size_t>(moneyAmount) : 0;
  for (GoldImage& slot : goldImage) {
    slot.goldImage.assign(coins, nullptr);
    slot.goldPosition.assign(coins, platform::Vec3(0.0f));
    for (platform::GameObject*& coin : slot.goldImage) {
      // Without a template the entries stay null; GoldFX starts no burst in that case, so they are
      // not dereferenced.
      if (goldTemplate == nullptr) continue;
      coin = &GetWorld().Instantiate(*goldTemplate, &GetGameObject());
      coin->SetActive(false);
    }
  }
  goldMainPosition.assign(goldImage.size(), platform::Vec3(0.0f));
  // Equal values keep OnUpdate from running the label at the start; it shows the stored balance
  // straight away.
  oldGold = newGold = static_cast<float>(balance);
}

// Runs `ev` once on every path: at once when there is nothing to credit or no burst can start,
// otherwise when the burst's last coin arrives. The gold is stored before the coins move, so the
// balance does not depend on the animation finishing.
void MoneyFX::GoldFX(platform::Vec3 position, platform::Event<> ev, int amount, int imageAmount) {
  PlaySound(settings::SoundId::kGoldCredited, position);
  if (amount <= 0) {
    ev.Invoke();
    return;
  }
  goldAmount = amount;
  const int balance = GetBalance();
  oldGold = static_cast<float>(balance);
  newGold = static_cast<float>(platform::SaturatingAdd(balance, amount));
  SetBalance(platform::SaturatingAdd(balance, amount));
  for (std::size_t s = 0; s < goldImage.size(); ++s) {
    GoldImage& slot = goldImage[s];
    if (slot.step != CoinStep::kFree) continue;
    // A slot holds only moneyAmount coins, so a larger request is cut: 20 asked with 12 made flies
    // 12.
    const int limit = std::min(imageAmount, moneyAmount);
    if (limit <= 0 || goldTemplate == nullptr) break;
    goldMainPosition[s] = position;
    slot.delay = delayFly;
    slot.goldEvent = std::move(ev);
    slot.step = CoinStep::kSpreading;
    slot.limit = limit;
    slot.count = 0;
    StartSequence(Gold(static_cast<int>(s)));
    return;
  }
  // Every slot is busy (or there is nothing to fly): the gold is credited without coins, and
  // whoever waits for the burst to end carries on now rather than never.
  ev.Invoke();
}

// Leaves the balance alone and does not run `ev` when the gold is short, so work that depends on
// the payment belongs in `ev`. The sound plays either way.
void MoneyFX::UseGold(platform::Event<> ev, int amount) {
  PlaySound(settings::SoundId::kGoldSpent, GetGameObject().GetPosition());
  goldAmount = amount;
  const int balance = GetBalance();
  // The label jumps to the stored balance before it runs, dropping what was left of an earlier
  // run. Spending 50 of 200 at a share of 0.2 shows 190 after the first frame, then 182.
  oldGold = static_cast<float>(balance);
  if (balance < amount) return;
  newGold = static_cast<float>(balance - amount);
  SetBalance(balance - amount);
  ev.Invoke();
}

void MoneyFX::IngameGetGold(platform::Event<> ev, int amount) {
  goldAmount = amount;
  const int balance = GetBalance();
  oldGold = static_cast<float>(balance);
  newGold = static_cast<float>(platform::SaturatingAdd(balance, amount));
  SetBalance(platform::SaturatingAdd(balance, amount));
  ev.Invoke();
}

// Pops the burst's coins one by one, each at the start point with a random spread target. The slot
// reference is held across the waits, here and in the other two sequences, so goldImage must not
// be resized while a burst runs.
platform::Sequence MoneyFX::Gold(int order) {
  GoldImage& slot = goldImage[static_cast<std::size_t>(order)];
  for (;;) {
    co_await platform::Wait(createRatio1);
    platform::GameObject& coin = *slot.goldImage[static_cast<std::size_t>(slot.count)];
    const platform::Vec3 start = goldMainPosition[static_cast<std::size_t>(order)];
    MoveTo(coin, start);
    coin.SetActive(true);
    platform::Random& random = GetWorld().GetRandom();
    const float rx = random.Range(-randomPosition, randomPosition);
    const float ry = random.Range(-randomPosition, randomPosition);
    slot.goldPosition[static_cast<std::size_t>(slot.count)] = {start.x + rx, start.y + ry, 0.0f};
    // The count stops at the last index, not at the limit: with a limit of 3 it ends at 2.
    // OnUpdate's spreading loop therefore includes the coin at `count`.
    if (slot.count >= slot.limit - 1) co_return;
    slot.count += 1;
  }
}

platform::Sequence MoneyFX::DelayGoldFly(int order) {
  GoldImage& slot = goldImage[static_cast<std::size_t>(order)];
  co_await platform::Wait(slot.delay);
  slot.step = CoinStep::kFlying;
  // From here the count means coins released, no longer an index, so it starts again from zero.
  slot.count = 0;
  StartSequence(Gold2(order));
}

// Releases one coin per interval until the count equals the limit: 3 coins at 0.03 seconds leave
// after about 0.03, 0.06 and 0.09 seconds. OnUpdate moves only coins below the count.
platform::Sequence MoneyFX::Gold2(int order) {
  GoldImage& slot = goldImage[static_cast<std::size_t>(order)];
  do {
    co_await platform::Wait(createRatio2);
    slot.count += 1;
  } while (slot.count < slot.limit);
}

void MoneyFX::OnUpdate() {
  if (oldGold != newGold) {
    oldGold += (newGold - oldGold) * platform::Clamp01(plusSpeedCoin);
    if (goldText != nullptr) goldText->SetText(std::to_string(platform::RoundToInt(oldGold)));
  }
  const platform::Vec3 counter = goldRect != nullptr ? Point(*goldRect) : platform::Vec3(0.0f);
  for (std::size_t s = 0; s < goldImage.size(); ++s) {
    GoldImage& slot = goldImage[s];
    if (slot.step == CoinStep::kSpreading) {
      for (int i = 0; i <= slot.count && i < slot.limit; ++i) {
        platform::GameObject& coin = *slot.goldImage[static_cast<std::size_t>(i)];
        // The coin being popped this frame is not out yet; its spread position is last burst's.
        if (!coin.IsActiveSelf()) continue;
        const platform::Vec3 target = slot.goldPosition[static_cast<std::size_t>(i)];
        const platform::Vec3 now = platform::MoveTowards(Point(coin), target, moveSpeed1);
        MoveTo(coin, now);
        // The coin popped last decides when the spread is over. Moving to kWaiting stops this
        // branch from starting a second DelayGoldFly on the next frame.
        if (i + 1 == slot.limit && glm::distance(now, target) < kSettleDistance) {
          slot.step = CoinStep::kWaiting;
          StartSequence(DelayGoldFly(static_cast<int>(s)));
        }
      }
    } else if (slot.step == CoinStep::kFlying) {
      for (int i = 0; i < slot.count && i < slot.limit; ++i) {
        platform::GameObject& coin = *slot.goldImage[static_cast<std::size_t>(i)];
        const platform::Vec3 now = glm::mix(Point(coin), counter, platform::Clamp01(moveSpeed2));
        MoveTo(coin, now);
        // Each frame covers only a share of the way, so a coin nears the counter without landing
        // on it exactly; the distance limit ends the flight. From 100 away at a share of 0.2 it
        // goes 80, 64, 51.2 and is below 5 on the 14th frame.
        if (glm::distance(now, counter) >= kArriveDistance) continue;
        coin.SetActive(false);
        if (i + 1 == slot.limit) {
          // The event is taken out and the slot freed before the call, because the handler may
          // start another GoldFX that takes this very slot. Resetting afterwards would wipe the
          // new burst, and the break keeps this loop off its coins.
          const platform::Event<> done = std::move(slot.goldEvent);
          slot.goldEvent = {};
          slot.step = CoinStep::kFree;
          slot.count = 0;
          done.Invoke();
          break;
        }
      }
    }
  }
}

}  // namespace progress
