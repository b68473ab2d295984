/*
 * Ends the fuzz run when a refusal or log line is empty or broken across lines.
 */
#include "refusal_check.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/log/log.hpp"

namespace fuzz {

void CheckOneLine(std::string_view what, std::string_view message) {
  if (!message.empty() && message.find_first_of("\r\n") == std::string_view::npos) return;
  // Goes straight to stderr, since logging from here would re-enter the sink. The views carry
  // explicit lengths because they need not end in NUL.
  std::fprintf(stderr, "%.*s: a refusal that is not one clear line: '%.*s'\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(message.size()), message.data());
  std::abort();
}

void WatchLog() {
  platform::Log::SetEchoToStderr(false);
  platform::Log::SetSink([](platform::Log::Level, std::string_view line) { CheckOneLine("log line", line); });
}

}  // namespace fuzz
