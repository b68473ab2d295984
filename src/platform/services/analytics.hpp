#pragma once
// Analytics on a machine without an analytics service: every event, with its parameters in the
// order given, is appended as one JSON line to "analytics.jsonl" in the data folder.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/system.hpp"

namespace platform {

class Clock;
class Storage;

/// One parameter value of an event.
using AnalyticsValue = std::variant<std::int64_t, double, std::string>;
/// An event's parameters, in order.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics final : public System {
 public:
  /// The file the events go to.
  static constexpr const char* kFileName = "analytics.jsonl";
  /// Lines kept; the oldest go first once the file holds this many.
  static constexpr std::size_t kMaxLines = 20000;

  /// Events kept in `storage`, stamped with `clock`'s wall clock.
  Analytics(Storage& storage, const Clock& clock);
  /// Appends `name` with `parameters`; empty names are refused with an error line.
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {});
  /// Number of events in the file.
  [[nodiscard]] std::size_t GetEventCount() const { return m_lines.size(); }

 private:
  Storage* m_storage;
  const Clock* m_clock;
  std::vector<std::string> m_lines;
};

}  // namespace platform
