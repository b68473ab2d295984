#pragma once
// Collects the log lines written while it lives and keeps them off standard error.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/log/log.hpp"

namespace test_support {

using platform::Log;

class LogCapture {
 public:
  /// Starts capturing.
  LogCapture() {
    Log::SetEchoToStderr(false);
    m_previous = Log::SetSink([this](Log::Level level, std::string_view line) {
      (level == Log::Level::kError ? m_errors : m_infos).emplace_back(line);
    });
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() {
    Log::SetSink(std::move(m_previous));
    Log::SetEchoToStderr(true);
  }

  /// Error lines so far, oldest first.
  [[nodiscard]] const std::vector<std::string>& Errors() const { return m_errors; }
  /// Info lines so far, oldest first.
  [[nodiscard]] const std::vector<std::string>& Infos() const { return m_infos; }
  /// Forgets the lines captured so far.
  void Clear() {
    m_errors.clear();
    m_infos.clear();
  }

 private:
  Log::Sink m_previous;
  std::vector<std::string> m_errors;
  std::vector<std::string> m_infos;
};

}  // namespace test_support
