#include "content/ui/map_card_ui.hpp"

#include "content/ui/card_face.hpp"
#include "content/ui/ui_kit.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"
#include "content/string_tables.hpp"

namespace content::ui {
namespace {

constexpr int kColumns = 3;
constexpr platform::Vec2 kCardSize{480.0f, 300.0f};
constexpr float kGap = 30.0f;
constexpr CardFaceLook kFaceLook{12.0f, 12.0f, 60.0f, 42.0f};

}  // namespace

std::vector<MapCard> MapCards(const ShopSettings& shop, const std::vector<MapSettings>& maps) {
  std::vector<MapCard> cards;
  for (std::size_t k = 0; k < shop.maps.size() && k < maps.size(); ++k) {
    const platform::Vec3 color = maps[k].palette.empty() ? platform::Vec3(0.6f) : maps[k].palette.front();
    cards.push_back({maps[k].name, color, shop.maps[k].price, MapNameKey(static_cast<int>(k))});
  }
  return cards;
}

platform::GameObject& AddMapCard(platform::GameObject& parent, const MapCard& card, int index, int count,
                                 const std::shared_ptr<CardPictures>& pictures) {
  const int rows = (count + kColumns - 1) / kColumns;
  const float x = (static_cast<float>(index % kColumns) - (kColumns - 1) * 0.5f) * (kCardSize.x + kGap);
  const float y = ((static_cast<float>(rows) - 1.0f) * 0.5f - static_cast<float>(index / kColumns)) * (kCardSize.y + kGap);
  platform::GameObject& object = AddRect(parent, card.name, {0.5f, 0.5f}, {x, y}, kCardSize);
  object.AddComponent<platform::Image>(kCardColor);
  object.AddComponent<platform::Button>();
  AddCardFace(object, Key(card.nameKey), platform::Vec4(card.color, 1.0f), kFaceLook, pictures,
              pictures != nullptr ? pictures->MapEntry(static_cast<std::size_t>(index)) : 0);
  // The mark at the top and the price just above the name's strip, both inside the card.
  platform::Image& lock = AddLockShade(object, kFaceLook);
  AddText(lock.GetGameObject(), "Mark", {0.5f, 1.0f}, {0.0f, -24.0f}, {kCardSize.x - 60.0f, 50.0f}, Key("shop.locked"), 36.0f);
  AddText(lock.GetGameObject(), "Price", {0.5f, 0.0f}, {0.0f, 12.0f}, {kCardSize.x - 60.0f, 56.0f}, std::to_string(card.price), 48.0f,
          kGoldColor);
  platform::GameObject& trial = AddRect(object, "Trial", {1.0f, 1.0f}, {-10.0f, -10.0f}, {200.0f, 56.0f});
  trial.AddComponent<platform::Image>(kGoldColor).SetPointerTarget(false);
  AddLabel(trial, "Text", Key("maps.trial"), 34.0f, {0.1f, 0.06f, 0.0f, 1.0f});
  trial.SetActive(false);
  return object;
}

}  // namespace content::ui
