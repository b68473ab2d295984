#pragma once
// The game's own advertisements for the banner and the full-screen advertisements: every trap
// and map a player can buy, each with its card's picture, a line that says where to get it and
// a button that says what to do, in the colour of its family, in the language in use.

#include <memory>
#include <vector>

#include "content/map_settings.hpp"
#include "content/shop_settings.hpp"
#include "content/ui/card_pictures.hpp"
#include "platform/services/ad_service.hpp"

namespace content {

/// One house advertisement per trap of `shop` and per map of `maps`, the traps first, in bar
/// order, each showing its picture from `pictures` while they last (none when null).
[[nodiscard]] std::vector<platform::HouseAd> HouseAds(const ShopSettings& shop, const std::vector<MapSettings>& maps,
                                                      const std::shared_ptr<ui::CardPictures>& pictures);

}  // namespace content
