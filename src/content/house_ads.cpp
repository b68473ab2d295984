#include "content/house_ads.hpp"

#include <array>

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
      ads.push_back({trap.name, "Unleash it: in the shop now", kFamilyColors[family % kFamilyColors.size()]});
    }
  }
  for (const MapSettings& map : maps) ads.push_back({map.name, "A new city to level", kCityColor});
  return ads;
}

}  // namespace content
