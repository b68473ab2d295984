#include "content/ui/map_list_ui.hpp"

#include "content/ui/ui_kit.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"
#include "progress/maps_ui.hpp"

namespace content::ui {

progress::MapsUI& BuildMapList(platform::GameObject& canvas, const std::vector<MapCard>& cards,
                               const std::shared_ptr<CardPictures>& pictures) {
  platform::GameObject& root = canvas.CreateChild("Maps UI");
  root.AddComponent<platform::UiRect>().Stretch();
  platform::GameObject& panel = AddOverlay(root, "Panel", kPanelColor).GetGameObject();
  platform::GameObject& holder = panel.CreateChild("Cards");
  holder.AddComponent<platform::UiRect>().Stretch();
  const auto count = static_cast<int>(cards.size());
  for (int k = 0; k < count; ++k) AddMapCard(holder, cards[static_cast<std::size_t>(k)], k, count, pictures);
  AddText(panel, "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 100.0f}, Key("maps.title"), 64.0f);
  // Top left: the gold counter keeps the top-right corner over every screen.
  platform::Button& close = AddButton(panel, "Close", {0.0f, 1.0f}, {40.0f, -40.0f}, {100.0f, 100.0f}, kCardColor, "X");
  panel.SetActive(false);
  auto& list = root.AddComponent<progress::MapsUI>();
  list._Maps.resize(cards.size());
  close.onClick.AddListener([&list] { list.Close(); });
  return list;
}

}  // namespace content::ui
