#include "content/ui/map_card_ui.hpp"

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

}  // namespace

std::vector<MapCard> MapCards(const ShopSettings& shop, const std::vector<MapSettings>& maps) {
  std::vector<MapCard> cards;
  for (std::size_t k = 0; k < shop.maps.size() && k < maps.size(); ++k) {
    const platform::Vec3 color = maps[k].palette.empty() ? platform::Vec3(0.6f) : maps[k].palette.front();
    cards.push_back({maps[k].name, color, shop.maps[k].price, MapNameKey(static_cast<int>(k))});
  }
  return cards;
}

platform::GameObject& AddMapCard(platform::GameObject& parent, const MapCard& card, int index, int count) {
  const int rows = (count + kColumns - 1) / kColumns;
  const float x = (static_cast<float>(index % kColumns) - (kColumns - 1) * 0.5f) * (kCardSize.x + kGap);
  const float y = ((static_cast<float>(rows) - 1.0f) * 0.5f - static_cast<float>(index / kColumns)) * (kCardSize.y + kGap);
  platform::GameObject& object = AddRect(parent, card.name, {0.5f, 0.5f}, {x, y}, kCardSize);
  object.AddComponent<platform::Image>(kCardColor);
  object.AddComponent<platform::Button>();
  platform::Image& picture = AddOverlay(object, "Picture", platform::Vec4(card.color, 1.0f), 12.0f);
  picture.SetPointerTarget(false);
  AddLabel(picture.GetGameObject(), "Name", Key(card.nameKey), 44.0f).SetColor({0.05f, 0.05f, 0.08f, 1.0f});
  platform::Image& lock = AddOverlay(object, "Lock", kShadeColor);
  lock.SetPointerTarget(false);
  AddLabel(lock.GetGameObject(), "Mark", Key("shop.locked"), 34.0f).SetAlignment(platform::Text::Align::kTop);
  platform::Text& price = AddLabel(lock.GetGameObject(), "Price", std::to_string(card.price), 40.0f, kGoldColor);
  price.SetAlignment(platform::Text::Align::kBottom);
  platform::GameObject& trial = AddRect(object, "Trial", {1.0f, 1.0f}, {-10.0f, -10.0f}, {200.0f, 56.0f});
  trial.AddComponent<platform::Image>(kGoldColor).SetPointerTarget(false);
  AddLabel(trial, "Text", Key("maps.trial"), 34.0f, {0.1f, 0.06f, 0.0f, 1.0f});
  trial.SetActive(false);
  return object;
}

}  // namespace content::ui
