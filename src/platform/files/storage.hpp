#pragma once
// The persistent storage of a world: the preference store and the data folder, reachable from
// any component through World::GetSystem<Storage>(). Saves of one file asked for several times
// in a frame (every destroyed floor moves a mission and an achievement) are written once, at the
// end of that frame; reads see the pending text, so nobody can tell the difference but the disk.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/system.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/prefs/preferences.hpp"

namespace platform {

class Storage final : public System {
 public:
  /// Storage over an opened preference store and a data folder.
  Storage(std::unique_ptr<Preferences> preferences, DataFolder folder);
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;
  /// Writes what is still pending.
  ~Storage() override;

  /// Opens `prefs.db` in the folder; null (with an error line) when the store cannot be opened.
  static std::unique_ptr<Storage> Open(const std::string& folder);

  /// The preference store.
  [[nodiscard]] Preferences& GetPreferences() { return *m_preferences; }
  /// The data folder.
  [[nodiscard]] const DataFolder& GetFolder() const { return m_folder; }

  /// Whether `name` exists, counting a save still pending.
  [[nodiscard]] bool Exists(std::string_view name) const;
  /// The text of `name`, counting a save still pending.
  [[nodiscard]] std::optional<std::string> Read(std::string_view name) const;
  /// Replaces `name` with `text` at the end of the frame (atomically); a later save in the same
  /// frame replaces this one. Unsafe names are refused with an error line.
  bool Save(std::string_view name, std::string text);
  /// Replaces `name` with `text` now (atomically), dropping any pending save of it, for a save
  /// that must be on disk before the caller goes on; false (with an error line) when it failed.
  bool SaveNow(std::string_view name, std::string_view text);
  /// Removes `name` now, dropping any pending save of it.
  bool Delete(std::string_view name);
  /// Moves a bad `name` aside under a fresh name (see DataFolder::KeepAside).
  std::optional<std::string> KeepAside(std::string_view name);
  /// Whether any save waits for the end of the frame.
  [[nodiscard]] bool HasPendingSaves() const { return !m_pending.empty(); }
  /// Writes every pending save now; false when any write failed (each failure logged).
  bool Flush();

  /// Writes the frame's pending saves.
  void EndFrame() override { Flush(); }

 private:
  std::unique_ptr<Preferences> m_preferences;
  DataFolder m_folder;
  std::map<std::string, std::string, std::less<>> m_pending;
};

}  // namespace platform
