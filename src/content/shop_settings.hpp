#pragma once
// What the designer sets for the shop and the trap bar (assets/shop.json): per trap its name,
// cooldown, price, trial size and first-run ownership; per map its price and ownership; the
// gold offer; and which traps show the one-time hint.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/data_file.hpp"

namespace content {

/// One trap.
struct TrapSettings {
  /// Shown on its buttons.
  std::string name;
  /// Seconds before it can fire again.
  float cooldown = 0.0f;
  /// Price in gold.
  int price = 0;
  /// Uses granted by one trial.
  int trialNumber = 1;
  /// Owned on a first run.
  bool owned = false;
  /// The controller that answers this slot (one of traps::kTrapNames).
  std::string controller;
};

/// One trap family: a tab of the bar and of the shop.
struct FamilySettings {
  /// Shown on its tabs.
  std::string name;
  /// Its traps, in id order.
  std::vector<TrapSettings> traps;
};

/// One map in the shop.
struct MapPriceSettings {
  /// Price in gold.
  int price = 0;
  /// Owned on a first run.
  bool owned = false;
};

/// A trap that shows the one-time hint when first picked.
struct HintSettings {
  /// The trap's family.
  int type = 0;
  /// The trap within its family.
  int id = 0;
};

/// Everything shop.json holds.
struct ShopSettings {
  /// The five families, in tab order.
  std::vector<FamilySettings> families;
  /// The maps, in map order.
  std::vector<MapPriceSettings> maps;
  /// Gold paid by the advertisement offer.
  int goldOffer = 0;
  /// Turn of the shop's glows, degrees per frame.
  float glowRotateSpeed = 0.0f;
  /// Seconds the one-time hint stays up.
  float hintSeconds = 0.0f;
  /// The traps with a one-time hint.
  std::vector<HintSettings> hints;
};

/// Traps per family and families in the game.
inline constexpr int kTrapsPerFamily = 5;
/// See kTrapsPerFamily.
inline constexpr int kTrapFamilies = 5;

/// The slot (family, id) of the trap whose controller is `controller`.
struct TrapSlot {
  /// The trap's family: its tab in the bar.
  int type = 0;
  /// The trap within its family.
  int id = 0;
};

/// The slot `shop` gives the controller `controller`, or none.
std::optional<TrapSlot> SlotOf(const ShopSettings& shop, std::string_view controller);

/// Reads the values of a data file whose root value is `root`.
ShopSettings ReadShopSettings(const FieldReader& root);
/// Reads assets/shop.json.
ShopSettings LoadShopSettings();

}  // namespace content
