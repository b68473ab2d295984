/*
 * Keeps the event log in memory, one JSON text per event, and mirrors it to storage. The
 * constructor takes up the lines already stored, so a new session continues the old log. LogEvent
 * then adds a line, drops the oldest when there are too many and saves the full text again.
 */
#include "platform/services/analytics.hpp"

#include <chrono>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/clock.hpp"
#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"

namespace platform {

Analytics::Analytics(Storage& storage, const Clock& clock) : m_storage(&storage), m_clock(&clock) {
  std::istringstream existing(storage.Read(kFileName).value_or(""));
  for (std::string line; std::getline(existing, line);) {
    if (!line.empty()) m_lines.push_back(std::move(line));
  }
}

void Analytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  if (name.empty()) {
    Log::Error("analytics: an event needs a name");
    return;
  }
  nlohmann::ordered_json line;
  line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(m_clock->GetWallClock().time_since_epoch()).count();
  line["event"] = name;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) {
    // The visitor passes on the held type itself, so a number stays a JSON number and only text is
    // quoted. A key given twice keeps its first place but takes the later value.
    std::visit([&params, &key](const auto& v) { params[key] = v; }, value);
  }
  line["params"] = std::move(params);
  m_lines.push_back(line.dump());
  if (m_lines.size() > kMaxLines) m_lines.erase(m_lines.begin());
  std::string text;
  for (const std::string& l : m_lines) text += l + "\n";
  m_storage->Save(kFileName, std::move(text));
}

}  // namespace platform
