#pragma once
// The game's own advertisements for the banner: every trap and map a player can buy, each with
// a line that says where to get it, in the colour of its family, in the language in use.

#include <vector>

#include "content/map_settings.hpp"
#include "content/shop_settings.hpp"
#include "platform/services/ad_service.hpp"

namespace content {

/// One house advertisement per trap of `shop` and per map of `maps`, the traps first, in bar order.
[[nodiscard]] std::vector<platform::HouseAd> HouseAds(const ShopSettings& shop, const std::vector<MapSettings>& maps);

}  // namespace content
