#pragma once
// What every fuzz target checks beyond the sanitizers: whatever refuses an input says why in
// one clear line. A message that is empty or spans lines stops the run as a finding.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

/// The fuzzer's bytes as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
/// Aborts the run, naming `what`, when `message` is empty or holds a line break.
void CheckOneLine(std::string_view what, std::string_view message);
/// Checks every log line with CheckOneLine and keeps the log off standard error; once per run.
void WatchLog();

}  // namespace fuzz
