#pragma once
// A map card, shared by the shop's maps page and the map list: 0 the face (the city's picture
// with the map's name), 1 the lock mark (1 its price label), 2 the trial mark.

#include <memory>
#include <string>
#include <vector>

#include "content/map_settings.hpp"
#include "content/shop_settings.hpp"
#include "content/ui/card_pictures.hpp"

#include "platform/core/game_object.hpp"

namespace content::ui {

/// What a card shows.
struct MapCard {
  /// The map's name (its card's object name).
  std::string name;
  /// Colour of the picture.
  platform::Vec3 color{0.5f};
  /// Price in gold.
  int price = 0;
  /// Key of the name shown on the card.
  std::string nameKey;
};

/// The cards of the maps both files know, in map order: names and colours from the maps, prices
/// from the shop.
std::vector<MapCard> MapCards(const ShopSettings& shop, const std::vector<MapSettings>& maps);

/// Card `index` of `count` in a grid of three columns under `parent`, showing its city's picture
/// from `pictures` (none when null).
platform::GameObject& AddMapCard(platform::GameObject& parent, const MapCard& card, int index, int count,
                                 const std::shared_ptr<CardPictures>& pictures);

}  // namespace content::ui
