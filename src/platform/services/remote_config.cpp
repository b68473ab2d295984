/*
 * Turns a flat JSON file into a map from names to texts. Fetch fills the map and GetString only
 * looks into it, so lookups find nothing until Fetch has run.
 */
#include "platform/services/remote_config.hpp"

#include <nlohmann/json.hpp>

#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"

namespace platform {

void RemoteConfig::Fetch() {
  // Cleared first, so a file that is now missing or broken leaves no values from an earlier fetch.
  m_values.clear();
  const std::optional<std::string> text = m_storage->Read(kFileName);
  if (!text.has_value()) return;
  const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  if (!root.is_object()) {
    Log::Error(std::string("remote configuration '") + kFileName + "' is not a JSON object; using no values");
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) {
      m_values[key] = value.get<std::string>();
    } else if (value.is_primitive() && !value.is_null()) {
      // The number 5 becomes "5" and true becomes "true". Nulls, arrays and objects are skipped
      // without a log line.
      m_values[key] = value.dump();
    }
  }
}

std::optional<std::string> RemoteConfig::GetString(const std::string& name) const {
  const auto it = m_values.find(name);
  if (it == m_values.end()) return std::nullopt;
  return it->second;
}

}  // namespace platform
