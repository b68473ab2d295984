#pragma once
// The shop window: page tabs (traps, maps, gold), the traps page with its family tabs and trap
// cards, the maps page, the gold page with its advertisement offer, and a close control.

#include <memory>
#include <vector>

#include "content/shop_settings.hpp"
#include "content/ui/card_pictures.hpp"
#include "content/ui/map_card_ui.hpp"

namespace progress {
class ShopControl;
}

namespace content::ui {

/// Builds the window under `canvas`, closed, with the designer's prices, trial sizes and
/// first-run ownership from `shop`, every card showing its picture from `pictures` (none when null).
progress::ShopControl& BuildShop(platform::GameObject& canvas, const ShopSettings& shop, const std::vector<MapCard>& cards,
                                 const std::shared_ptr<CardPictures>& pictures);

}  // namespace content::ui
