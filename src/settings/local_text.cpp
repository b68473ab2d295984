/*
 * Stores a label's key and arguments and writes the text Say makes of them to the Text on the same
 * object, if any.
 */
#include "settings/local_text.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"
#include "settings/language.hpp"

namespace settings {

void LocalText::SetKey(std::string key, std::vector<std::string> args) {
  m_key = std::move(key);
  m_args = std::move(args);
  Refresh();
}

void LocalText::Refresh() const {
  if (auto* label = GetGameObject().GetComponent<platform::Text>()) label->SetText(Say(m_key, m_args));
}

}  // namespace settings
