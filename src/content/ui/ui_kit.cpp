#include "content/ui/ui_kit.hpp"

#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"

namespace content::ui {

using platform::GameObject;
using platform::Vec2;
using platform::Vec4;

GameObject& AddRect(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.AddComponent<platform::UiRect>().Place(anchor, position, size);
  return object;
}

platform::Image& AddOverlay(GameObject& parent, std::string name, Vec4 color, float inset) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.AddComponent<platform::UiRect>().Stretch(inset);
  return object.AddComponent<platform::Image>(color);
}

platform::Text& AddLabel(GameObject& parent, std::string name, std::string text, float size, Vec4 color) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.AddComponent<platform::UiRect>().Stretch(4.0f);
  platform::Text& label = object.AddComponent<platform::Text>(std::move(text));
  label.SetFontSize(size);
  label.SetColor(color);
  return label;
}

platform::Text& AddText(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, std::string text,
                        float fontSize, Vec4 color) {
  platform::Text& label = AddRect(parent, std::move(name), anchor, position, size).AddComponent<platform::Text>(std::move(text));
  label.SetFontSize(fontSize);
  label.SetColor(color);
  return label;
}

platform::Button& AddButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Vec4 color,
                            std::string caption) {
  GameObject& object = AddRect(parent, std::move(name), anchor, position, size);
  object.AddComponent<platform::Image>(color);
  platform::Button& button = object.AddComponent<platform::Button>();
  AddLabel(object, "Caption", std::move(caption), size.y * 0.42f);
  return button;
}

GameObject& AddHighlight(GameObject& parent) {
  GameObject& strip = AddRect(parent, "Highlight", {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 10.0f});
  auto& rect = *strip.GetComponent<platform::UiRect>();
  rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  strip.AddComponent<platform::Image>(kGoldColor).SetPointerTarget(false);
  return strip;
}

}  // namespace content::ui
