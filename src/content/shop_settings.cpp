/*
 * Turns the parsed shop data into ShopSettings, checking each number against its range as it is
 * read. A trap's slot is nothing but its position: the family's index is the type and the index
 * within the family is the id. SlotOf searches by that rule, and ReadShopSettings also calls it on
 * the half-filled settings to find a controller named twice.
 */
#include "content/shop_settings.hpp"

#include "content/assets.hpp"
#include "traps/trap_names.hpp"

namespace content {
namespace {

constexpr int kMostGold = 1000000;
constexpr int kMostTrials = 99;
constexpr std::size_t kMostMaps = 64;

TrapSettings ReadTrap(const FieldReader& field) {
  TrapSettings trap;
  trap.name = field.Field("name").String();
  trap.cooldown = field.Field("cooldown").Float(0.0f, 600.0f);
  trap.price = field.Field("price").Int(0, kMostGold);
  trap.trialNumber = field.Field("trialNumber").Int(1, kMostTrials);
  trap.owned = field.Field("owned").Bool();
  trap.controller = field.Field("controller").String();
  // ResetOrderOf answers with the size of the name list when the name is not in it.
  if (traps::ResetOrderOf(trap.controller) == traps::kTrapNames.size()) {
    field.Field("controller").Fail("the class name of one of the game's traps");
  }
  return trap;
}

}  // namespace

ShopSettings ReadShopSettings(const FieldReader& root) {
  ShopSettings shop;
  // Equal bounds demand exactly five families, and the same holds for the traps in each. The check
  // of trap (0, 0) below relies on this when it indexes without testing for empty lists.
  const std::vector<FieldReader> families = root.Field("families").Items(kTrapFamilies, kTrapFamilies);
  for (const FieldReader& family : families) {
    // The family joins `shop` before its traps are read, so the duplicate search also covers
    // earlier traps of this same family.
    FamilySettings& out = shop.families.emplace_back();
    out.name = family.Field("name").String();
    for (const FieldReader& trap : family.Field("traps").Items(kTrapsPerFamily, kTrapsPerFamily)) {
      // The trap is kept aside until the search is done; pushed first, it would find itself and be
      // refused.
      const TrapSettings read = ReadTrap(trap);
      // One controller answers one slot: a second slot of the same name would stay empty.
      if (SlotOf(shop, read.controller)) trap.Field("controller").Fail("a controller no other slot names");
      out.traps.push_back(read);
    }
  }
  // A new player must have something to play at once: the bar arms trap (0, 0) on every map.
  if (!shop.families[0].traps[0].owned) {
    families[0].Field("traps").Items(kTrapsPerFamily, kTrapsPerFamily)[0].Field("owned").Fail("true: trap (0, 0) is owned from the start");
  }
  const std::vector<FieldReader> maps = root.Field("maps").Items(1, kMostMaps);
  for (const FieldReader& map : maps) {
    shop.maps.push_back({map.Field("price").Int(0, kMostGold), map.Field("owned").Bool()});
  }
  if (!shop.maps[0].owned) maps[0].Field("owned").Fail("true: map 0 is owned from the start");
  shop.goldOffer = root.Field("goldOffer").Int(1, kMostGold);
  shop.glowRotateSpeed = root.Field("glowRotateSpeed").Float(-360.0f, 360.0f);
  shop.hintSeconds = root.Field("hintSeconds").Float(0.1f, 60.0f);
  for (const FieldReader& hint : root.Field("hints").Items(0, kTrapFamilies * kTrapsPerFamily)) {
    // Given the fixed sizes above, a type and id from 0 to 4 name an existing trap.
    shop.hints.push_back({hint.Field("type").Int(0, kTrapFamilies - 1), hint.Field("id").Int(0, kTrapsPerFamily - 1)});
  }
  return shop;
}

std::optional<TrapSlot> SlotOf(const ShopSettings& shop, std::string_view controller) {
  for (std::size_t type = 0; type < shop.families.size(); ++type) {
    const std::vector<TrapSettings>& family = shop.families[type].traps;
    for (std::size_t id = 0; id < family.size(); ++id) {
      // The third trap of the second family gives {1, 2}.
      if (family[id].controller == controller) return TrapSlot{static_cast<int>(type), static_cast<int>(id)};
    }
  }
  return std::nullopt;
}

ShopSettings LoadShopSettings() { return ReadShopSettings(LoadDataFile(AssetPath("shop.json"))); }

}  // namespace content
