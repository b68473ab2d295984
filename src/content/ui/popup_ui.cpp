/*
 * Builds the purchase prompt as an always-present root with a hidden panel inside, so the
 * progress::Popup component on the root stays reachable while nothing is shown.
 */
#include "content/ui/popup_ui.hpp"

#include "content/ui/ui_kit.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"
#include "progress/popup.hpp"

namespace content::ui {

progress::Popup& BuildPopup(platform::GameObject& canvas) {
  platform::GameObject& root = canvas.CreateChild("Popup");
  root.AddComponent<platform::UiRect>().Stretch();
  platform::GameObject& panel = AddOverlay(root, "Panel", kShadeColor).GetGameObject();
  platform::GameObject& box = AddRect(panel, "Box", {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 520.0f});
  box.AddComponent<platform::Image>(kPanelColor);
  AddButton(box, "Buy", {0.5f, 0.0f}, {-190.0f, 40.0f}, {320.0f, 110.0f}, kActionColor, "");
  AddButton(box, "Trial", {0.5f, 0.0f}, {190.0f, 40.0f}, {320.0f, 110.0f}, kCardColor, Key("popup.watch"));
  // The labels differ only in name, height and font size; their texts start empty.
  const struct {
    const char* name;
    float y;
    float size;
  } labels[] = {{"Title", 190.0f, 56.0f}, {"Price", 90.0f, 72.0f}, {"Trial offer", -10.0f, 44.0f}};
  for (const auto& label : labels) AddText(box, label.name, {0.5f, 0.5f}, {0.0f, label.y}, {760.0f, 90.0f}, "", label.size);
  // Child 3 is the price: Buy and Trial are children 0 and 1, Title is 2. Adding or moving a child
  // above shifts this index.
  box.GetChild(3)->GetComponent<platform::Text>()->SetColor(kGoldColor);
  platform::Button& close = AddButton(box, "Close", {1.0f, 1.0f}, {-16.0f, -16.0f}, {80.0f, 80.0f}, kCardColor, "X");
  // Hides only the panel, leaving the root and its component active.
  close.onClick.AddListener([&panel] { panel.SetActive(false); });
  panel.SetActive(false);
  return root.AddComponent<progress::Popup>();
}

}  // namespace content::ui
