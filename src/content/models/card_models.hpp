#pragma once
// What each card shows: a trap's card its own model (its bomb, plane, funnel, hole or monster)
// at the angle it reads best from, a map's card the stand-in boxes of its city as the level's
// camera sees it. The two traps that are only light and dust (the quake and the lightning) get
// a small model of their own: a cracked slab, a bolt from a cloud.

#include <memory>
#include <string>
#include <vector>

#include "content/city_layout.hpp"
#include "content/shop_settings.hpp"
#include "content/ui/card_pictures.hpp"

namespace content {

/// The model and view of the trap whose controller class is `controller` (a plain box for a
/// name no trap has).
ui::CardPictures::Pose TrapIconPose(const std::string& controller);

/// The pictures of every trap of `shop` and every city of `cities`, posed under `studio`.
std::shared_ptr<ui::CardPictures> MakeCardPictures(platform::GameObject& studio, const ShopSettings& shop,
                                                   const std::vector<CityLayout>& cities);

}  // namespace content
