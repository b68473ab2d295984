#pragma once
// The in-level trap bar: a tray of five family tabs along the bottom edge, each opening its row
// of trap buttons above the tray, the expand button, the one-time hint and the control panel of
// the steerable traps, in the child order the bar reads.

#include <memory>

#include "content/shop_settings.hpp"
#include "content/ui/card_pictures.hpp"
#include "platform/core/game_object.hpp"

namespace traps {
class SelectTrap;
}

namespace content::ui {

/// Builds the bar under `canvas` with the designer's cooldowns and hints from `shop`, each trap's
/// button showing its picture from `pictures` (none when null).
traps::SelectTrap& BuildTrapBar(platform::GameObject& canvas, const ShopSettings& shop,
                                const std::shared_ptr<CardPictures>& pictures);

}  // namespace content::ui
