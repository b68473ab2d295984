#include "settings/language.hpp"

#include <algorithm>

#include "base/pref_keys.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/world.hpp"
#include "platform/device/device.hpp"
#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/ui/text.hpp"
#include "settings/local_text.hpp"
#include "settings/setting_values.hpp"

namespace settings {
namespace {

void RefreshLabels(platform::Scene& scene) {
  std::vector<LocalText*> labels;
  for (std::size_t i = 0; i < scene.GetRootCount(); ++i) scene.GetRoot(i)->GetComponentsInChildren(labels, true);
  for (const LocalText* label : labels) label->Refresh();
}

}  // namespace

void Language::Awake() {
  auto* storage = GetWorld().GetSystem<platform::Storage>();
  if (storage == nullptr) {
    RefreshLabels(GetGameObject().GetScene());
    return;
  }
  const auto* device = GetWorld().GetSystem<platform::Device>();
  const std::vector<std::string> preferred = device != nullptr ? device->GetPreferredLanguages() : std::vector<std::string>{};
  platform::Preferences& prefs = storage->GetPreferences();
  m_code = ReadLanguage(prefs, _Table, preferred);
  // The first start keeps the system's choice; a stored code of a table that failed to load is
  // left alone, so the player's choice returns with the table.
  if (!prefs.HasKey(base::keys::kLanguage)) prefs.SetString(base::keys::kLanguage, m_code);
  // A scene built before its language controller came to life shows keys on the labels that
  // stay hidden (and so uncreated) until they are first shown.
  RefreshLabels(GetGameObject().GetScene());
}

void Language::SetLanguage(const std::string& code) {
  if (!_Table.Has(code)) {
    platform::Log::Error("no texts for language '" + code + "'; keeping '" + m_code + "'");
    return;
  }
  m_code = code;
  if (auto* storage = GetWorld().GetSystem<platform::Storage>()) storage->GetPreferences().SetString(base::keys::kLanguage, m_code);
  RefreshLabels(GetWorld().GetActiveScene());
  RefreshLabels(GetWorld().GetPersistentScene());
  onChanged.Invoke();
}

void Language::ChangeLanguage(int _number) {
  const std::vector<std::string>& codes = _Table.GetCodes();
  if (codes.empty()) return;
  // Languages have no order a player would step along to an end: the row goes round.
  const auto count = static_cast<int>(codes.size());
  const auto at = static_cast<int>(std::find(codes.begin(), codes.end(), m_code) - codes.begin());
  SetLanguage(codes[static_cast<std::size_t>((((at + _number) % count) + count) % count)]);
}

std::string Say(const std::string& key, const std::vector<std::string>& args) {
  return FormatText(Language::ins != nullptr ? Language::ins->Text(key) : key, args);
}

void SayOn(platform::Text& label, std::string key, std::vector<std::string> args) {
  platform::GameObject& object = label.GetGameObject();
  if (auto* local = object.GetComponent<LocalText>()) {
    local->SetKey(std::move(key), std::move(args));
  } else {
    // Labelled now as well: a label built hidden is created only when it is first shown.
    object.AddComponent<LocalText>(std::move(key), std::move(args)).Refresh();
  }
}

}  // namespace settings
