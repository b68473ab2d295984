/*
 * Builds the advertisements for the game's own content: one for each trap, family by family, then
 * one for each map. The texts are looked up while the list is built, but a picture is only a
 * function that draws it on demand.
 */
#include "content/house_ads.hpp"

#include "content/string_tables.hpp"
#include "content/ui/ui_kit.hpp"
#include "settings/language.hpp"

namespace content {
namespace {

constexpr platform::Vec4 kCityColor{0.90f, 0.65f, 0.15f, 1.0f};

// Picture `entry`, drawn when the advertisement first shows; none once the scene that owns the
// pictures is gone, as the service outlives it.
std::function<std::shared_ptr<platform::Texture>()> PictureOf(const std::shared_ptr<ui::CardPictures>& pictures,
                                                              std::size_t entry) {
  // An empty function, which must be tested before it is called.
  if (pictures == nullptr) return {};
  return [weak = std::weak_ptr<ui::CardPictures>(pictures), entry]() -> std::shared_ptr<platform::Texture> {
    // Holding the lock's result keeps the pictures alive until Draw returns.
    const std::shared_ptr<ui::CardPictures> alive = weak.lock();
    return alive != nullptr ? alive->Draw(entry) : nullptr;
  };
}

}  // namespace

std::vector<platform::HouseAd> HouseAds(const ShopSettings& shop, const std::vector<MapSettings>& maps,
                                        const std::shared_ptr<ui::CardPictures>& pictures) {
  std::vector<platform::HouseAd> ads;
  for (std::size_t family = 0; family < shop.families.size(); ++family) {
    for (std::size_t id = 0; id < shop.families[family].traps.size(); ++id) {
      const TrapSettings& trap = shop.families[family].traps[id];
      // Without pictures the entry is 0, which PictureOf never uses.
      ads.push_back({settings::Say(TrapNameKey(trap.controller)), settings::Say("ads.trap_line"), ui::FamilyColor(family),
                     settings::Say("ads.trap_action"),
                     PictureOf(pictures, pictures != nullptr ? pictures->TrapEntry(family, id) : 0)});
    }
  }
  for (std::size_t k = 0; k < maps.size(); ++k) {
    // The name key comes from the map's position in `maps`, so the list's order matters.
    ads.push_back({settings::Say(MapNameKey(static_cast<int>(k))), settings::Say("ads.map_line"), kCityColor,
                   settings::Say("ads.map_action"), PictureOf(pictures, pictures != nullptr ? pictures->MapEntry(k) : 0)});
  }
  return ads;
}

}  // namespace content
