/*
 * Builds the child objects that panels are assembled from. Each builder creates a child under the
 * given parent, adds a UiRect to place it and, where needed, the Image, Text or Button that shows
 * it. Pinned pieces go through AddRect, while overlays and plain labels stretch over their parent.
 * All captions pass through ShowCaption, which treats table keys and literals differently.
 */
#include "content/ui/ui_kit.hpp"

#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"
#include "settings/language.hpp"

namespace content::ui {

using platform::GameObject;
using platform::Vec2;
using platform::Vec4;

// The constructors leave keyed false, so a string passed without Key is shown exactly as written.
Caption Key(std::string key) {
  Caption caption(std::move(key));
  caption.keyed = true;
  return caption;
}

void ShowCaption(platform::Text& label, Caption caption) {
  if (caption.keyed) {
    settings::SayOn(label, std::move(caption.text));
  } else {
    label.SetText(std::move(caption.text));
  }
}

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

platform::Text& AddLabel(GameObject& parent, std::string name, Caption text, float size, Vec4 color) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.AddComponent<platform::UiRect>().Stretch(4.0f);
  platform::Text& label = object.AddComponent<platform::Text>();
  ShowCaption(label, std::move(text));
  label.SetFontSize(size);
  label.SetColor(color);
  return label;
}

platform::Text& AddText(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Caption text,
                        float fontSize, Vec4 color) {
  platform::Text& label = AddRect(parent, std::move(name), anchor, position, size).AddComponent<platform::Text>();
  ShowCaption(label, std::move(text));
  label.SetFontSize(fontSize);
  label.SetColor(color);
  return label;
}

platform::Button& AddButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Vec4 color,
                            Caption caption) {
  GameObject& object = AddRect(parent, std::move(name), anchor, position, size);
  object.AddComponent<platform::Image>(color);
  platform::Button& button = object.AddComponent<platform::Button>();
  // The font size follows the height: a button 100 units high gets 42. This is the first child
  // made here, so children added later come after it.
  AddLabel(object, "Caption", std::move(caption), size.y * 0.42f);
  return button;
}

GameObject& AddHighlight(GameObject& parent) {
  GameObject& strip = AddRect(parent, "Highlight", {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 10.0f});
  auto& rect = *strip.GetComponent<platform::UiRect>();
  // Anchoring to both top corners makes the strip span the parent, which is why it was placed with
  // a width of 0.
  rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  // The strip ignores the pointer, so presses on it are left to the tab or card it marks.
  strip.AddComponent<platform::Image>(kGoldColor).SetPointerTarget(false);
  return strip;
}

}  // namespace content::ui
