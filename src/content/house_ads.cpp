#include "content/house_ads.hpp"

#include <array>

#include "content/string_tables.hpp"
#include "settings/language.hpp"

namespace content {
namespace {

// One picture colour per trap family, in tab order, and one for the cities.
constexpr std::array<platform::Vec4, kTrapFamilies> kFamilyColors{{
    {0.85f, 0.35f, 0.15f, 1.0f},
    {0.25f, 0.55f, 0.85f, 1.0f},
    {0.45f, 0.35f, 0.80f, 1.0f},
    {0.30f, 0.65f, 0.30f, 1.0f},
    {0.15f, 0.20f, 0.45f, 1.0f},
}};
constexpr platform::Vec4 kCityColor{0.90f, 0.65f, 0.15f, 1.0f};

}  // namespace

std::vector<platform::HouseAd> HouseAds(const ShopSettings& shop, const std::vector<MapSettings>& maps) {
  std::vector<platform::HouseAd> ads;
  for (std::size_t family = 0; family < shop.families.size(); ++family) {
    for (const TrapSettings& trap : shop.families[family].traps) {
      ads.push_back({settings::Say(TrapNameKey(trap.controller)), settings::Say("ads.trap_line"),
                     kFamilyColors[family % kFamilyColors.size()]});
    }
  }
  for (std::size_t k = 0; k < maps.size(); ++k) {
    ads.push_back({settings::Say(MapNameKey(static_cast<int>(k))), settings::Say("ads.map_line"), kCityColor});
  }
  return ads;
}

}  // namespace content
