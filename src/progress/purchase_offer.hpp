#pragma once
// The one way the player buys a trap or a map, wherever he picks it: the purchase prompt when
// the gold is at hand, the shortfall prompt (leading to the shop's gold page) when it is not,
// each with the trial as the alternative. The shop grants the goods and has them on disk before
// the wallet takes the gold, so no moment of a purchase can cost gold for nothing.

#include <cstdint>
#include <functional>

namespace progress {

/// Something the shop sells.
struct Goods {
  /// A trap or a map.
  enum class Kind : std::uint8_t { kTrap = 0, kMap = 1 };

  /// Trap `id` of family `type`.
  static Goods Trap(int type, int id) { return {Kind::kTrap, type, id}; }
  /// Map `id`.
  static Goods Map(int id) { return {Kind::kMap, 0, id}; }

  /// Which kind of goods.
  Kind kind = Kind::kTrap;
  /// The trap's family; 0 for a map.
  int type = 0;
  /// The trap within its family, or the map.
  int id = 0;
};

/// What the caller of a purchase adds to the shared flow.
struct PurchaseActions {
  /// Runs once the goods are granted and saved and the gold is taken.
  std::function<void()> bought;
  /// Runs when the prompt's trial advertisement is watched to the end.
  std::function<void()> trial;
  /// Runs after the shortfall prompt's button has opened the gold page; none by default.
  std::function<void()> shortfall{};
};

/// Offers `goods` at the shop's price, with its trial, by the gold at hand.
void OfferPurchase(Goods goods, PurchaseActions actions);

}  // namespace progress
