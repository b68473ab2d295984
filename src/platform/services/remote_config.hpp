#pragma once
// Remote configuration on a machine without a configuration service: the values of the flat
// JSON object in "remote_config.json" in the data folder, read when fetched.

#include <map>
#include <optional>
#include <string>

namespace platform {

class Storage;

class RemoteConfig {
 public:
  /// The file the values come from.
  static constexpr const char* kFileName = "remote_config.json";

  /// Values kept in `storage`'s data folder.
  explicit RemoteConfig(Storage& storage) : m_storage(&storage) {}
  /// Reads the file again; a file that is not one flat object gives one error line and no values.
  void Fetch();
  /// The value of `name` as text (numbers and booleans in their JSON form); nullopt when absent.
  [[nodiscard]] std::optional<std::string> GetString(const std::string& name) const;

 private:
  Storage* m_storage;
  std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace platform
